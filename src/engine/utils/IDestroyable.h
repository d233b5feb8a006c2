#pragma once

namespace engine::utils {

// A view that tears itself down; it must leave itself detached from its parent.
class IDestroyable {
 public:
  virtual ~IDestroyable() = default;
  virtual void destroy() = 0;
};

}  // namespace engine::utils
