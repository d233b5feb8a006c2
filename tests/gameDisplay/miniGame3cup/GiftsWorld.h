/*
 * Sets up the three-gifts screen, hidden, above a started ad director whose network answers on
 * command. A test loads an interstitial if it wants one, shows the screen, taps gifts or the exit,
 * and then gives the network's answers by hand. The money counter is shared with the screen, so
 * prizes can be read from it directly.
 */
#pragma once
// A started ad director on a scripted network, the money and the three-gifts screen on a stage.
#include <memory>

#include "../other/WidgetFixture.h"
#include "Main.h"
#include "engine/Counter.h"
#include "gameDisplay/AdMobIds.h"
#include "gameDisplay/AdsDirector.h"
#include "gameDisplay/miniGame3cup/MiniGame3cup.h"
#include "platform/ScriptedAdNetwork.h"

namespace giftstest {

using Kind = platform::AdNetwork::Kind;
using Call = platform::ScriptedAdNetwork::Call;

class GiftsWorld : public widgettest::WidgetFixture {
 protected:
  GiftsWorld() {
    Main::versionType = Main::PLAY_MARKET;
    platform::AdNetwork::setFactory([this] {
      network = std::make_shared<platform::ScriptedAdNetwork>();
      return network;
    });
    director = std::make_unique<gameDisplay::AdsDirector>(false);
    director->onStart();
    gifts = std::make_shared<gameDisplay::miniGame3cup::MiniGame3cup>(W, H, *director, money);
    gifts->hide();
    stage().addChild(gifts);
  }
  // The screen is taken off the stage and released before the director, because it was built on a
  // reference to it.
  ~GiftsWorld() override {
    gifts->removeFromParent();
    gifts.reset();
    director.reset();
  }

  // A bonus interstitial loaded and waiting, as the bonus offer leaves it.
  void loadInterstitial() {
    director->loadInterstitial(gameDisplay::AdMobIds::INTERSTITIAL_BONUS_ID, false);
    network->answerLoaded(Kind::Interstitial);
  }
  int shows() const { return network->count(Call::Show, Kind::Interstitial); }
  int loads() const { return network->count(Call::Load, Kind::Interstitial); }
  void tapGift(int i) {
    // Adding the gift's own position to a fixed offset gives a stage point only while the screen
    // sits at the stage's origin.
    auto& g = gifts->getGift(i);
    tap(g.x() + 33, g.y() + 33);
  }
  void tapExit() {
    auto& b = gifts->getExitButton();
    tap(b.x() + b.getWidth() / 2, b.y() + b.getHeight() / 2);
  }

  engine::Counter money{0};
  std::shared_ptr<platform::ScriptedAdNetwork> network;
  std::unique_ptr<gameDisplay::AdsDirector> director;
  std::shared_ptr<gameDisplay::miniGame3cup::MiniGame3cup> gifts;
};

}  // namespace giftstest
