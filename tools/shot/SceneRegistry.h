#pragma once
// The scenes tycoon-shot can draw, by name.
#include <functional>
#include <string>
#include <vector>

namespace velora {
class Velora;
}

namespace shot {

class SceneRegistry {
 public:
  using Builder = std::function<void(velora::Velora&)>;
  // Adds or replaces a scene.
  static void add(const std::string& name, Builder build);
  // The scene of that name, or an empty function.
  static Builder find(const std::string& name);
  static std::vector<std::string> names();
  // The scene drawn when none is named.
  static const std::string& defaultName();
  static void setDefault(const std::string& name);
};

}  // namespace shot
