#include "shot/SceneRegistry.h"

#include <map>

#include "shot/ConsentScene.h"
#include "shot/FrameScene.h"
#include "shot/AdsSheet.h"
#include "shot/ControlsSheet.h"
#include "shot/BusinessCardScene.h"
#include "shot/BusinessesScene.h"
#include "shot/FontSheet.h"
#include "shot/ManagersScene.h"
#include "shot/MainPanelScene.h"
#include "shot/PictureSheet.h"
#include "shot/WidgetSheet.h"
#include "shot/SettingsScene.h"
#include "Main.h"
#include "gameDisplay/GameDisplay.h"
#include "gameDisplay/ResourceStorage.h"
#include "gameDisplay/ResourceTypes.h"
#include "velora/Clock.h"
#include "velora/TestScene.h"
#include "velora/Timer.h"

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
      {"managers", ManagersScene::buildCards},
      {"managerGrid", ManagersScene::buildGrid},
      {"businessCard", BusinessCardScene::build},
      {"businesses", BusinessesScene::buildNewGame},
      {"businessesRunning", BusinessesScene::buildRunning},
      {"upgradeAnims", BusinessesScene::buildUpgradeAnims},
      {"shops", BusinessesScene::buildShops},
      {"shopsInList", BusinessesScene::buildShopsInList},
      {"mainPanel", MainPanelScene::build},
      {"pictures", PictureSheet::build},
      {"picturesLarge", PictureSheet::buildLargePictures},
      {"iconsLarge", PictureSheet::buildLargeIcons},
      {"settings", SettingsScene::buildSettings},
      {"gifts", SettingsScene::buildGifts},
      {"widgets", WidgetSheet::build},
      // The game with a stock of goods; --wait past a second for the offers, then --tap the
      // market button and the tabs.
      {"market",
       [](velora::Velora& v) {
         Main::start(v);
         static velora::Timer fill(300, 0);
         fill.removeEventListeners();
         fill.on(velora::Timer::TIMER, [](velora::Event&) {
           auto* game = gameDisplay::GameDisplay::instance;
           if (!game || !game->getResourceStorage()) return;
           fill.stop();
           using RT = gameDisplay::ResourceTypes;
           auto& stock = *game->getResourceStorage();
           stock.addResource(RT::WOOD, 640);
           stock.addResource(RT::TIMBER, 85);
           stock.addResource(RT::METAL, 12.5);
         });
         fill.start();
       }}};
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
