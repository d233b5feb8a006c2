#include "shot/SceneRegistry.h"

#include <map>

#include "velora/TestScene.h"

namespace shot {

namespace {
struct Table {
  std::map<std::string, SceneRegistry::Builder> scenes{
      {"test", [](velora::Velora& v) { velora::TestScene::build(v); }}};
  std::string defaultName = "test";
};
Table& table() {
  static Table t;
  return t;
}
}  // namespace

void SceneRegistry::add(const std::string& name, Builder build) {
  table().scenes[name] = std::move(build);
}

SceneRegistry::Builder SceneRegistry::find(const std::string& name) {
  auto it = table().scenes.find(name);
  return it == table().scenes.end() ? Builder{} : it->second;
}

std::vector<std::string> SceneRegistry::names() {
  std::vector<std::string> out;
  for (auto& [n, b] : table().scenes) out.push_back(n);
  return out;
}

const std::string& SceneRegistry::defaultName() { return table().defaultName; }

void SceneRegistry::setDefault(const std::string& name) { table().defaultName = name; }

}  // namespace shot
