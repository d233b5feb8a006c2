/*
 * Keeps the scenes in one table that maps a name to a recipe: a builder, an optional set-up for
 * the game screen and a settle time. Nothing is drawn here. Shot::open looks a recipe up, runs its
 * builder on a new framework, then its set-up if there is one, and finally plays the settle time.
 * The table and the default name are shared by all callers and last until the program ends.
 */
#include "shot/SceneRegistry.h"

#include <map>
#include <string>

#include "Main.h"
#include "gameDisplay/VorbisPanel.h"
#include "shot/AdsSheet.h"
#include "shot/BusinessCardScene.h"
#include "shot/BusinessesScene.h"
#include "shot/ConsentScene.h"
#include "shot/ControlsSheet.h"
#include "shot/FilmsScene.h"
#include "shot/FontSheet.h"
#include "shot/FrameScene.h"
#include "shot/GameScenes.h"
#include "shot/MainPanelScene.h"
#include "shot/ManagersScene.h"
#include "shot/MissionsScene.h"
#include "shot/PictureSheet.h"
#include "shot/PyramidScene.h"
#include "shot/SettingsScene.h"
#include "shot/StoryScene.h"
#include "shot/WidgetSheet.h"
#include "velora/Stage.h"
#include "velora/TestScene.h"
#include "velora/Velora.h"

namespace shot {

namespace {

using Scene = SceneRegistry::Scene;

// A scene that is whatever build makes, after settleMs.
Scene drawn(SceneRegistry::Builder build, double settleMs = 0) {
  // The null setUp tells Shot::open that this scene can do without a game screen; with one, a
  // screen that doesn't come up is an error.
  return {std::move(build), nullptr, settleMs};
}

// Entries wrapped in drawn store a function to run later, while those such as
// MissionsScene::main() are called as the table is made and hand back a finished Scene.
struct Table {
  Table() {
    // The map's own initializer has run by now, so these entries join the listed ones. Issues
    // count from 1, giving vorbisIssue1 first, and ISSUES itself is included.
    for (int k = 1; k <= gameDisplay::VorbisPanel::ISSUES; ++k)
      scenes["vorbisIssue" + std::to_string(k)] = GameScenes::vorbisIssue(k);
  }
  std::map<std::string, Scene> scenes{
      // The game as a player first sees it, the mentor's story included.
      {"game", drawn([](velora::Velora& v) { Main::start(v); })},
      // The framework's own sheet, laid out on a canvas of its own.
      {"test", drawn([](velora::Velora& v) {
         v.stage().setStageSize(540, 960);
         velora::TestScene::build(v);
       })},
      {"ads", drawn(AdsSheet::build)},
      {"controls", drawn(ControlsSheet::build)},
      {"consent", drawn(ConsentScene::build)},
      {"fonts", drawn(FontSheet::build)},
      {"frame", drawn(FrameScene::build)},
      {"managers", drawn(ManagersScene::buildCards)},
      {"managerGrid", drawn(ManagersScene::buildGrid)},
      {"businessCard", drawn(BusinessCardScene::build)},
      {"businesses", drawn(BusinessesScene::buildNewGame)},
      {"businessesRunning", drawn(BusinessesScene::buildRunning)},
      {"upgradeAnims", drawn(BusinessesScene::buildUpgradeAnims)},
      {"shops", drawn(BusinessesScene::buildShops)},
      {"shopsInList", drawn(BusinessesScene::buildShopsInList)},
      {"mainPanel", drawn(MainPanelScene::build)},
      {"missions", MissionsScene::main()},
      {"missionsAdditional", MissionsScene::additional()},
      {"vorbis", GameScenes::vorbis()},
      // The cells fall in, then one of each lower row is opened.
      {"pyramid", drawn(PyramidScene::build, PyramidScene::OPENED_MS)},
      {"films", drawn(FilmsScene::buildStudio)},
      {"filmCreator", drawn(FilmsScene::buildCreator)},
      {"pictures", drawn(PictureSheet::build)},
      {"picturesLarge", drawn(PictureSheet::buildLargePictures)},
      {"iconsLarge", drawn(PictureSheet::buildLargeIcons)},
      {"upgradePictures", drawn(PictureSheet::buildUpgradePictures)},
      {"settings", drawn(SettingsScene::buildSettings)},
      {"story", StoryScene::speech()},
      {"storyBonus", StoryScene::bonus()},
      {"gifts", drawn(SettingsScene::buildGifts)},
      {"widgets", drawn(WidgetSheet::build)},
      {"market", GameScenes::market()},
      {"starShopReward", GameScenes::starShopReward()},
      {"bank", GameScenes::bank()},
      {"mining", GameScenes::mining()}};
  std::string defaultName = "game";
};
// Built on first use, so a call to add made while other statics are being initialised still finds
// a complete table.
Table& table() {
  static Table t;
  return t;
}
}  // namespace

void SceneRegistry::add(const std::string& name, Scene scene) {
  table().scenes[name] = std::move(scene);
}

// The pointer stays good while other scenes are added, as a map doesn't move its entries, but
// adding the same name again changes the scene it points to.
const SceneRegistry::Scene* SceneRegistry::find(const std::string& name) {
  auto it = table().scenes.find(name);
  return it == table().scenes.end() ? nullptr : &it->second;
}

// The names come in the map's byte order, not the order of the list above: "businessCard" is
// before "businesses", since a capital C sorts below a small e.
std::vector<std::string> SceneRegistry::names() {
  std::vector<std::string> out;
  for (auto& [n, b] : table().scenes) out.push_back(n);
  return out;
}

const std::string& SceneRegistry::defaultName() { return table().defaultName; }

// The name isn't checked against the table; an unknown one shows up later, when find returns null
// for it.
void SceneRegistry::setDefault(const std::string& name) { table().defaultName = name; }

}  // namespace shot
