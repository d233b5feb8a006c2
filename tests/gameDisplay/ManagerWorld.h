/*
 * Builds the world in its constructor but leaves it unstarted, so a test can restore saved state
 * and then call start(). The helpers go through the game's own calls: unlock() and hire() set the
 * balance and then ask the business or manager to open itself. Members are listed in the order
 * they depend on each other, because C++ builds them from top to bottom and destroys them in
 * reverse. The shared animation clock is borrowed for the life of one test and given back at its
 * end.
 */
#pragma once
// A headless game world for hiring and appointing managers: the roster of businesses and
// managers on the stage, the appointment grid above it, and silent sounds that are recorded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AppFontFaces.h"
#include "AppStrings.h"
#include "Main.h"
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/Settings.h"
#include "engine/SoundPlayer.h"
#include "engine/appStringsSystem/AppStringsControl.h"
#include "gameDisplay/Business.h"
#include "gameDisplay/BusinessesPanel.h"
#include "gameDisplay/GameValues.h"
#include "gameDisplay/LevelAndXp.h"
#include "gameDisplay/ManagerInstallerPanel.h"
#include "gameDisplay/Managers.h"
#include "gameDisplay/ResourceStorage.h"
#include "gameDisplay/SettingsKeys.h"
#include "gameDisplay/SoundController.h"
#include "gameDisplay/SoundsNames.h"
#include "gameDisplay/Upgrades.h"
#include "platform/SilentAudio.h"
#include "support/VeloraHarness.h"

namespace managertest {

class ManagerWorld : public ::testing::Test {
 protected:
  // Runs once per test suite, not once per test.
  static void SetUpTestSuite() { AppFontFaces::registerAll(); }

  ManagerWorld() {
    previousClock_ = Main::animClock;
    // Set before the panel and grid are built, so that animations started from here on run on the
    // harness's juggler.
    Main::animClock = &h.velora().juggler();
    settings.setValue(gameDisplay::SettingsKeys::SOUND_ENABLED, 1);
    settings.setValue(gameDisplay::SettingsKeys::MUSIC_ENABLED, 1);
    for (const auto& s : gameDisplay::SoundsNames::ALL) player.add(s.file, s.id);
    panel = std::make_shared<gameDisplay::BusinessesPanel>(303, 443, stock, money, stars, board,
                                                           managers, level, upgrades);
    h.stage().addChild(panel);
    // Added to the stage after the panel, so it lies above the rows and takes touches first. It
    // starts hidden.
    grid = std::make_shared<gameDisplay::ManagerInstallerPanel>(303, 540);
    grid->hide();
    h.stage().addChild(grid);
  }
  ~ManagerWorld() override {
    // The stage lets go of its children first, then the two pointers are dropped while the objects
    // the panel was built with still exist. The clock is put back last but before the harness,
    // whose juggler it points to, is destroyed.
    h.stage().removeChildren();
    grid.reset();
    panel.reset();
    Main::animClock = previousClock_;
  }

  // The game's start: the store (if any) is restored before, the grid completed after.
  void start() {
    managers.onStart();
    panel->start();
    grid->setAdditionalValues(*panel);
  }

  gameDisplay::Business& business(int i) { return *panel->getBusinesses().at(i); }
  gameDisplay::Manager& manager(int i) { return *managers.getManagers().at(i); }
  // Each round adds the full step of the current level, so the level rises by one: from 0 points
  // to 9 takes eight rounds, ending at 2865. The guard ends the loop if the target lies beyond the
  // top level.
  void levelUpTo(int target) {
    const auto xp = gameDisplay::GameValues::getXpForLevels(9);
    for (int guard = 0; guard < 100 && level.getLevel() < target; ++guard)
      level.addXp(xp.at(level.getLevel() - 1));
  }
  // Pays the business's price in full, whatever it asks.
  void unlock(int i) {
    // Raises the level and overwrites money and stars, so a test that needs an exact balance must
    // set it after this call.
    levelUpTo(9);
    money.setNumber(1e300);
    stars.setNumber(1e9);
    business(i).onUnlockTouch();
    ASSERT_FALSE(business(i).isLocked());
  }
  // Hires manager i for its exact price.
  void hire(int i) {
    // Replaces the balance instead of adding to it. A failed ASSERT leaves this helper but not the
    // test that called it.
    money.setNumber(manager(i).getCost());
    manager(i).tryUnlock();
    ASSERT_FALSE(manager(i).isLocked());
  }

  // The effects played so far, by file name.
  std::vector<std::string> sounds() const {
    std::vector<std::string> out;
    for (const auto& p : audio->effectPlays()) {
      const std::string& path = audio->effectPath(p.effect);
      // Without a slash find_last_of() gives npos, and npos + 1 wraps to 0, so the whole path is
      // kept.
      out.push_back(path.substr(path.find_last_of('/') + 1));
    }
    return out;
  }
  // Compares the id by its text and gives an empty string for an unknown one.
  static std::string fileOf(const char* soundId) {
    for (const auto& s : gameDisplay::SoundsNames::ALL)
      if (std::string(s.id) == soundId) return s.file;
    return "";
  }

  void tapAt(const velora::DisplayObject& o) { h.tap(o); }

  // Declared first among the members, so the strings are installed before the others are built and
  // reset after they are gone.
  struct Texts {
    Texts() { engine::appStringsSystem::AppStringsControl::init(AppStrings::aLangs); }
    ~Texts() { engine::appStringsSystem::AppStringsControl::resetForTests(); }
  } texts;
  testsupport::VeloraHarness h{303, 540, 303, 540};
  engine::Counter money{500};
  engine::Counter stars{0};
  gameDisplay::ResourceStorage stock;
  gameDisplay::LevelAndXp level{gameDisplay::GameValues::getXpForLevels(9)};
  engine::Informator board;
  gameDisplay::Managers managers{money, level};
  gameDisplay::Upgrades upgrades{money};
  std::shared_ptr<platform::SilentAudio> audio = std::make_shared<platform::SilentAudio>();
  engine::Settings settings;
  engine::SoundPlayer player{audio};
  gameDisplay::SoundController sound{player, settings};
  std::shared_ptr<gameDisplay::BusinessesPanel> panel;
  std::shared_ptr<gameDisplay::ManagerInstallerPanel> grid;

 private:
  // The clock found on entry, which the destructor restores.
  velora::Juggler* previousClock_ = nullptr;
};

}  // namespace managertest
