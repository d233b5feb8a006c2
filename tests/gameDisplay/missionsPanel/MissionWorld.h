#pragma once
// The missions' collaborators on a stage driven by a virtual clock, with silent audio.
#include <memory>
#include <string>

#include "../other/WidgetFixture.h"
#include "TextureStorage.h"
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/Settings.h"
#include "engine/SoundPlayer.h"
#include "engine/gameFeatures/animations/ExpansionAndMoving.h"
#include "engine/gameFeatures/notificationDirector/NotificationDirector.h"
#include "engine/gameFeatures/notificationDirector/SimpleNotification.h"
#include "engine/notificationsCenter/NotificationsCenter.h"
#include "engine/ui/PressButtonWithText.h"
#include "gameDisplay/ExpansionTypes.h"
#include "gameDisplay/GameValues.h"
#include "gameDisplay/LevelAndXp.h"
#include "gameDisplay/PlayerInfo.h"
#include "gameDisplay/SettingsKeys.h"
#include "gameDisplay/SoundController.h"
#include "gameDisplay/SoundsNames.h"
#include "gameDisplay/missionsPanel/Mission.h"
#include "platform/SilentAudio.h"
#include "velora/TextField.h"

namespace missiontest {

class MissionWorld : public widgettest::WidgetFixture {
 protected:
  MissionWorld() {
    settings.setValue(gameDisplay::SettingsKeys::SOUND_ENABLED, 1);
    for (const auto& s : gameDisplay::SoundsNames::ALL) player.add(s.file, s.id);
    burst = std::make_shared<engine::gameFeatures::animations::ExpansionAndMoving>(juggler());
    burst->addTexture(TextureStorage::tStar(), gameDisplay::ExpansionTypes::STARS, 0.3);
    banners = std::make_shared<engine::gameFeatures::notificationDirector::NotificationDirector>(
        juggler(), W, H);
    stage().addChild(burst);
    stage().addChild(banners);
  }
  // Rows on the stage go before the counters and the board they listen to.
  ~MissionWorld() override { stage().removeChildren(); }

  // Puts a row on the stage at the top left so taps reach it.
  template <class M>
  M& show(const std::shared_ptr<M>& row) {
    row->setPosition(0, 60);
    stage().addChild(row);
    return *row;
  }
  // A real tap at the centre of the row's Ok button; false when no Ok is shown.
  bool pressOk(const gameDisplay::missionsPanel::Mission& m) {
    auto* ok = m.getOkButton();
    if (!ok) return false;
    const auto b = ok->getBounds(nullptr);
    tap(b.x + b.width / 2, b.y + b.height / 2);
    return true;
  }
  // The description line of every banner posted so far, in order.
  std::vector<std::string> bannerTitles() const {
    std::vector<std::string> out;
    for (int i = 0; i < banners->numChildren(); ++i)
      if (auto* n = dynamic_cast<engine::gameFeatures::notificationDirector::SimpleNotification*>(
              banners->getChildAt(i)))
        out.push_back(n->description().text());
    return out;
  }
  // The ids of the effects played so far, in order.
  std::vector<std::string> soundsPlayed() const {
    std::vector<std::string> out;
    for (const auto& p : audio->effectPlays()) {
      const std::string& path = audio->effectPath(p.effect);
      for (const auto& s : gameDisplay::SoundsNames::ALL)
        if (path.find(s.file) != std::string::npos) out.push_back(s.id);
    }
    return out;
  }
  // Counts each event type a mission sends.
  struct Events {
    int complete = 0, prize = 0, remove = 0, ready = 0;
  };
  void count(gameDisplay::missionsPanel::Mission& m, Events& e) {
    using M = gameDisplay::missionsPanel::Mission;
    m.on(M::COMPLETE, [&e](velora::Event&) { ++e.complete; });
    m.on(M::RECEIVE_PRIZE, [&e](velora::Event&) { ++e.prize; });
    m.on(M::REMOVE_FROM_PANEL, [&e](velora::Event&) { ++e.remove; });
    m.on(M::READY_TO_CREATE, [&e](velora::Event&) { ++e.ready; });
  }
  // Whether a text field under the object shows that text; a list's culling of rows out of view
  // is not counted as hiding when anyVisibility.
  static bool showsText(const velora::DisplayObject& root, const std::string& text,
                        bool anyVisibility = false) {
    if (auto* t = dynamic_cast<const velora::TextField*>(&root))
      return t->text() == text && (anyVisibility || t->visible());
    if (auto* s = dynamic_cast<const velora::Sprite*>(&root)) {
      if (!anyVisibility && !s->visible()) return false;
      for (int i = 0; i < s->numChildren(); ++i)
        if (showsText(*s->getChildAt(i), text, anyVisibility)) return true;
    }
    return false;
  }

  std::shared_ptr<platform::SilentAudio> audio = std::make_shared<platform::SilentAudio>();
  engine::Settings settings;
  engine::SoundPlayer player{audio};
  gameDisplay::SoundController sounds{player, settings};
  engine::Informator board;
  engine::Counter money{0};
  engine::Counter stars{0};
  gameDisplay::LevelAndXp level{gameDisplay::GameValues::getXpForLevels(9)};
  gameDisplay::PlayerInfo playerInfo{"Player", "Burger shop"};
  engine::notificationsCenter::NotificationsCenter notices;
  std::shared_ptr<engine::gameFeatures::animations::ExpansionAndMoving> burst;
  std::shared_ptr<engine::gameFeatures::notificationDirector::NotificationDirector> banners;
};

}  // namespace missiontest
