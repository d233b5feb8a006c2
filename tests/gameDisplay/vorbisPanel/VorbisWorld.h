#pragma once
// The magazine's collaborators on a stage with a virtual clock: silent sounds, the ranking of a
// new game with scripted chance, and the general notices.
#include <deque>
#include <memory>
#include <string>

#include "../other/WidgetFixture.h"
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/Settings.h"
#include "engine/SoundPlayer.h"
#include "engine/notificationsCenter/NotificationsCenter.h"
#include "gameDisplay/MoneyStatistics.h"
#include "gameDisplay/PlayerInfo.h"
#include "gameDisplay/SettingsKeys.h"
#include "gameDisplay/SoundController.h"
#include "gameDisplay/SoundsNames.h"
#include "gameDisplay/topRichestBusinessmans/TopRichestBusinessmans.h"
#include "platform/SilentAudio.h"
#include "velora/Random.h"

namespace vorbistest {

class VorbisWorld : public widgettest::WidgetFixture {
 protected:
  VorbisWorld() {
    settings.setValue(gameDisplay::SettingsKeys::SOUND_ENABLED, 1);
    for (const auto& s : gameDisplay::SoundsNames::ALL) player.add(s.file, s.id);
    velora::Random::setSource([this] {
      if (script.empty()) return fallback;
      const double r = script.front();
      script.pop_front();
      return r;
    });
  }
  ~VorbisWorld() override {
    stage().removeChildren();
    velora::Random::setSource(nullptr);
  }

  void tapOn(const velora::DisplayObject& o) {
    const auto b = o.getBounds(nullptr);
    tap(b.x + b.width / 2, b.y + b.height / 2);
  }
  void minutes(int n) {
    for (int i = 0; i < n; ++i) clock.advance(60000);
  }
  // Random draws: the script first, then the fallback (0: every rival step changes nothing).
  std::deque<double> script;
  double fallback = 0;
  std::shared_ptr<platform::SilentAudio> audio = std::make_shared<platform::SilentAudio>();
  engine::Settings settings;
  engine::SoundPlayer player{audio};
  gameDisplay::SoundController sounds{player, settings};
  engine::Counter money{500};
  engine::Informator board;
  gameDisplay::MoneyStatistics stats{money};
  gameDisplay::PlayerInfo playerInfo{"Player", "My Company"};
  gameDisplay::topRichestBusinessmans::TopRichestBusinessmans top{stats, board, playerInfo};
  engine::notificationsCenter::NotificationsCenter notices;
};

}  // namespace vorbistest
