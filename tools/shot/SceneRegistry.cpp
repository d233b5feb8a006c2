#include "shot/SceneRegistry.h"

#include <map>

#include "shot/ConsentScene.h"
#include "shot/FrameScene.h"
#include "shot/AdsSheet.h"
#include "shot/ControlsSheet.h"
#include "shot/BusinessesScene.h"
#include "shot/FontSheet.h"
#include "shot/PictureSheet.h"
#include "shot/WidgetSheet.h"
#include "Main.h"
#include "velora/TestScene.h"

namespace shot {

namespace {
struct Table {
  std::map<std::string, SceneRegistry::Builder> scenes{
      {"game", [](velora::Velora& v) { Main::start(v); }},
      {"test", [](velora::Velora& v) { velora::TestScene::build(v); }},
      {"ads", AdsSheet::build},
      {"controls", ControlsSheet::build},
      {"consent", ConsentScene::build},
      {"fonts", FontSheet::build},
      {"frame", FrameScene::build},
      {"businesses", BusinessesScene::buildNewGame},
      {"businessesRunning", BusinessesScene::buildRunning},
      {"pictures", PictureSheet::build},
      {"picturesLarge", PictureSheet::buildLargePictures},
      {"iconsLarge", PictureSheet::buildLargeIcons},
      {"widgets", WidgetSheet::build}};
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
