#include "shot/SceneRegistry.h"

#include <map>

#include "shot/ControlsSheet.h"
#include "shot/FontSheet.h"
#include "shot/PictureSheet.h"
#include "Main.h"
#include "velora/TestScene.h"

namespace shot {

namespace {
struct Table {
  std::map<std::string, SceneRegistry::Builder> scenes{
      {"game", [](velora::Velora& v) { Main::start(v); }},
      {"test", [](velora::Velora& v) { velora::TestScene::build(v); }},
      {"controls", ControlsSheet::build},
      {"fonts", FontSheet::build},
      {"pictures", PictureSheet::build},
      {"picturesLarge", PictureSheet::buildLargePictures},
      {"iconsLarge", PictureSheet::buildLargeIcons}};
  std::string defaultName = "game";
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
