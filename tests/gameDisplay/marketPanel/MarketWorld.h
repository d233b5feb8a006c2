/*
 * Builds a working market page for tests out of real collaborators, with silent audio in place of
 * a device. The fixture owns the board, stock, counters, managers and notices, and makePanel hands
 * them to a page and puts it on the stage. They are shared by successive pages, so a test can
 * replace the page and see what carries over. Sounds are checked afterwards through the list of
 * plays that the silent audio keeps.
 */
#pragma once
// The market page's collaborators over silent audio and a stage driven by a virtual clock.
#include <memory>
#include <string>

#include "../other/WidgetFixture.h"
#include "Main.h"
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/Settings.h"
#include "engine/SoundPlayer.h"
#include "engine/notificationsCenter/NotificationsCenter.h"
#include "gameDisplay/CurrentResourceFocus.h"
#include "gameDisplay/GameValues.h"
#include "gameDisplay/LevelAndXp.h"
#include "gameDisplay/Managers.h"
#include "gameDisplay/MarketPanel.h"
#include "gameDisplay/MusicController.h"
#include "gameDisplay/MusicNames.h"
#include "gameDisplay/ResourceStorage.h"
#include "gameDisplay/SalesStatistics.h"
#include "gameDisplay/SettingsKeys.h"
#include "gameDisplay/SoundController.h"
#include "gameDisplay/SoundsNames.h"
#include "platform/SilentAudio.h"

namespace markettest {

class MarketWorld : public widgettest::WidgetFixture {
 protected:
  using SK = gameDisplay::SettingsKeys;

  MarketWorld() {
    // The version is a static value shared by all tests, so it is set back here in case an earlier
    // test left another one.
    Main::versionType = Main::DEBUG;
    settings.setValue(SK::MUSIC_ENABLED, 1);
    settings.setValue(SK::SOUND_ENABLED, 1);
    for (const auto& s : gameDisplay::SoundsNames::ALL) player.add(s.file, s.id);
    for (const auto& t : gameDisplay::MusicNames::START_TRACKS)
      player.add(t.file, t.id, engine::SoundPlayer::MUSIC_TYPE);
  }
  ~MarketWorld() override {
    // The stage belongs to the base class and outlives the members here. The page must leave it
    // and be released first, or it would outlast the collaborators it was given.
    if (panel) panel->removeFromParent();
    panel.reset();
  }

  gameDisplay::MarketPanel& makePanel(const char* version = Main::DEBUG) {
    // The version goes first because the page picks its items by it while being built.
    Main::versionType = version;
    if (panel) panel->removeFromParent();
    panel = std::make_shared<gameDisplay::MarketPanel>(board, stock, money, managers, nullptr, W, H,
                                                       sales, sounds, notices, nullptr, stars,
                                                       nullptr, nullptr, &music, nullptr, focus);
    stage().addChild(panel);
    return *panel;
  }
  int effects(const std::string& id) const {
    int n = 0;
    // A play is known by its path, so it counts when the path contains the file name registered
    // for the id.
    for (const auto& p : audio->effectPlays())
      if (audio->effectPath(p.effect).find(soundFile(id)) != std::string::npos) ++n;
    return n;
  }
  static std::string soundFile(const std::string& id) {
    for (const auto& s : gameDisplay::SoundsNames::ALL)
      if (id == s.id) return s.file;
    return "?";
  }

  // The order of the members matters: each is built from ones above it, such as managers from
  // money and level. The page comes last and so is destroyed first.
  std::shared_ptr<platform::SilentAudio> audio = std::make_shared<platform::SilentAudio>();
  engine::Settings settings;
  engine::SoundPlayer player{audio};
  gameDisplay::MusicController music{player, settings};
  gameDisplay::SoundController sounds{player, settings};
  engine::Informator board;
  gameDisplay::ResourceStorage stock;
  engine::Counter money{0};
  engine::Counter stars{0};
  gameDisplay::LevelAndXp level{gameDisplay::GameValues::getXpForLevels(9)};
  gameDisplay::Managers managers{money, level};
  gameDisplay::SalesStatistics sales{board};
  engine::notificationsCenter::NotificationsCenter notices;
  gameDisplay::CurrentResourceFocus focus;
  std::shared_ptr<gameDisplay::MarketPanel> panel;
};

}  // namespace markettest
