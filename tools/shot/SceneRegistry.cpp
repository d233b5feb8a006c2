#include "shot/SceneRegistry.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Main.h"
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/storageSystem/Data.h"
#include "gameDisplay/BankPanel.h"
#include "gameDisplay/GameDisplay.h"
#include "gameDisplay/InformatorNames.h"
#include "gameDisplay/MiningPanel.h"
#include "gameDisplay/ResourceStorage.h"
#include "gameDisplay/ResourceTypes.h"
#include "gameDisplay/VorbisPanel.h"
#include "shot/AdsSheet.h"
#include "shot/BusinessCardScene.h"
#include "shot/BusinessesScene.h"
#include "shot/ConsentScene.h"
#include "shot/ControlsSheet.h"
#include "shot/FilmsScene.h"
#include "shot/FontSheet.h"
#include "shot/FrameScene.h"
#include "shot/MainPanelScene.h"
#include "shot/ManagersScene.h"
#include "shot/MissionsScene.h"
#include "shot/PictureSheet.h"
#include "shot/PyramidScene.h"
#include "shot/SettingsScene.h"
#include "shot/StoryScene.h"
#include "shot/WidgetSheet.h"
#include "velora/Clock.h"
#include "velora/TestScene.h"
#include "velora/Timer.h"

namespace shot {

namespace {

// Starts the game and, once its screen is built, sets it up for the picture.
void startGameThen(velora::Velora& v, std::function<void(gameDisplay::GameDisplay&)> setUp) {
  Main::start(v);
  static std::unique_ptr<velora::Timer> poll;
  poll = std::make_unique<velora::Timer>(300, 0);
  poll->on(velora::Timer::TIMER, [setUp = std::move(setUp)](velora::Event&) {
    auto* game = gameDisplay::GameDisplay::instance;
    if (!game || !game->isCreated()) return;
    poll->stop();
    setUp(*game);
  });
  poll->start();
}

struct Table {
  Table() {
    // Every issue out and the magazine open on issue k; --tap the story away first.
    for (int k = 1; k <= gameDisplay::VorbisPanel::ISSUES; ++k)
      scenes["vorbisIssue" + std::to_string(k)] = [k](velora::Velora& v) {
        startGameThen(v, [k](gameDisplay::GameDisplay& game) {
          auto& vorbis = *game.getVorbisPanel();
          vorbis.onStop();
          engine::storageSystem::Data allOut("n5");
          allOut.putNumber("journalVersion", gameDisplay::VorbisPanel::ISSUES - 1);
          vorbis.onRestore(allOut);
          vorbis.onStart();
          vorbis.goToCover(k - 1);
          vorbis.show();
        });
      };
  }
  std::map<std::string, SceneRegistry::Builder> scenes{
      {"game", [](velora::Velora& v) { Main::start(v); }},
      // The framework's own sheet, laid out on a canvas of its own.
      {"test",
       [](velora::Velora& v) {
         v.stage().setStageSize(540, 960);
         velora::TestScene::build(v);
       }},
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
      {"missions", MissionsScene::build},
      // The game as it starts; --tap the magazine button, then the strip's buttons.
      {"vorbis", [](velora::Velora& v) { Main::start(v); }},
      {"missionsAdditional", MissionsScene::buildAdditional},
      {"pyramid", PyramidScene::build},
      {"films", FilmsScene::buildStudio},
      {"filmCreator", FilmsScene::buildCreator},
      {"pictures", PictureSheet::build},
      {"picturesLarge", PictureSheet::buildLargePictures},
      {"iconsLarge", PictureSheet::buildLargeIcons},
      {"upgradePictures", PictureSheet::buildUpgradePictures},
      {"settings", SettingsScene::buildSettings},
      {"story", StoryScene::buildSpeech},
      {"storyBonus", StoryScene::buildBonus},
      {"gifts", SettingsScene::buildGifts},
      {"widgets", WidgetSheet::build},
      // The game with a stock of goods; --wait past a second for the offers, then --tap the
      // market button and the tabs.
      {"market",
       [](velora::Velora& v) {
         startGameThen(v, [](gameDisplay::GameDisplay& game) {
           using RT = gameDisplay::ResourceTypes;
           auto& stock = *game.getResourceStorage();
           stock.addResource(RT::WOOD, 640);
           stock.addResource(RT::TIMBER, 85);
           stock.addResource(RT::METAL, 12.5);
         });
       }},
      // The game with an income and two loans taken; --tap the bank button to open the page.
      {"bank",
       [](velora::Velora& v) {
         startGameThen(v, [](gameDisplay::GameDisplay& game) {
           game.getInformator()->changeValue(gameDisplay::InformatorNames::PROFIT_IN_SEC, 180);
           auto& bank = *game.getBankPanel();
           bank.getBank().refreshOffers();
           bank.getBank().takeCredit(2);
           bank.getBank().takeCredit(0);
         });
       }},
      // The crypto exchange opened, with money, one coin bought and the prices walking; --wait
      // some seconds so the monitors fill.
      {"mining", [](velora::Velora& v) {
         startGameThen(v, [](gameDisplay::GameDisplay& game) {
           game.getMoney()->setNumber(2.4e6);
           auto& mining = *game.getMiningPanel();
           mining.getContract(1).touch();
           mining.show();
         });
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
