#pragma once
// One-shot action run by the script runner when its condition turns true.

namespace engine::scriptRunner {

class Script {
 public:
  virtual ~Script() = default;
  virtual void run() {}
  virtual void destroy() {}
};

}  // namespace engine::scriptRunner
