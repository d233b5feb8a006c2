/*
 * Describes scenes of the running game as two callbacks and a settle time in milliseconds. The
 * first callback starts the game through Main::start; the second receives the live GameDisplay,
 * puts its models into the wanted state and opens a page, by a tap on the bottom bar or, for
 * mining, by a direct show(). The reward scene also installs a scripted ad network before the
 * start, and its two callbacks share that network through a captured pointer.
 */
#include "shot/GameScenes.h"

#include <memory>

#include "Main.h"
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/storageSystem/Data.h"
#include "gameDisplay/BankPanel.h"
#include "gameDisplay/BottomPanel.h"
#include "gameDisplay/GameDisplay.h"
#include "gameDisplay/InformatorNames.h"
#include "gameDisplay/MarketPanel.h"
#include "gameDisplay/MiningPanel.h"
#include "gameDisplay/ResourceStorage.h"
#include "gameDisplay/ResourceTypes.h"
#include "gameDisplay/VorbisPanel.h"
#include "gameDisplay/bottomPanel/Button.h"
#include "gameDisplay/marketPanel/unicalPanel/VideoAd.h"
#include "platform/ScriptedAdNetwork.h"
#include "shot/Shot.h"

namespace shot {

namespace {

using gameDisplay::GameDisplay;
using Scene = SceneRegistry::Scene;

// settleMs is 800 unless a scene needs longer, as mining does with 3500.
Scene gameScene(SceneRegistry::GameSetUp setUp, double settleMs = GameScenes::PAGE_OPENS_MS) {
  return {[](velora::Velora& v) { Main::start(v); }, std::move(setUp), settleMs};
}

}  // namespace

// The enum's value is the index in the bar's list, so BANK = 1 takes the second button. The enum
// has to follow the bar's order.
void GameScenes::tapBottomButton(GameDisplay& game, velora::Velora& v, BottomButton button) {
  Shot::tapOn(v, *game.getBottomPanel()->getButtons().at(button));
}

Scene GameScenes::bank() {
  return gameScene([](GameDisplay& game, velora::Velora& v) {
    game.getInformator()->changeValue(gameDisplay::InformatorNames::PROFIT_IN_SEC, 180);
    auto& bank = *game.getBankPanel();
    bank.getBank().refreshOffers();
    // Taken from the higher index down, so index 0 means the same offer whether or not the first
    // call removed its entry.
    bank.getBank().takeCredit(2);
    bank.getBank().takeCredit(0);
    tapBottomButton(game, v, BANK);
  });
}

Scene GameScenes::market() {
  // The buyers' first offers come a second after the start.
  return gameScene([](GameDisplay& game, velora::Velora& v) {
    using RT = gameDisplay::ResourceTypes;
    auto& stock = *game.getResourceStorage();
    stock.addResource(RT::WOOD, 640);
    stock.addResource(RT::TIMBER, 85);
    stock.addResource(RT::METAL, 12.5);
    // Passes the one-second wait with 200 ms to spare before the page is opened.
    velora::Clock::current().advance(1200);
    tapBottomButton(game, v, MARKET);
  });
}

Scene GameScenes::vorbis() {
  return gameScene([](GameDisplay& game, velora::Velora& v) { tapBottomButton(game, v, VORBIS); });
}

// k runs from 1 to VorbisPanel::ISSUES and is not checked here.
Scene GameScenes::vorbisIssue(int k) {
  return gameScene([k](GameDisplay& game, velora::Velora& v) {
    auto& vorbis = *game.getVorbisPanel();
    // The saved state is put in between a stop and a start, as if a game were loaded. Versions
    // count from 0, so ISSUES - 1 means the last issue is out.
    vorbis.onStop();
    engine::storageSystem::Data allOut("n5");
    allOut.putNumber("journalVersion", gameDisplay::VorbisPanel::ISSUES - 1);
    vorbis.onRestore(allOut);
    vorbis.onStart();
    tapBottomButton(game, v, VORBIS);
    vorbis.goToCover(k - 1);
  });
}

Scene GameScenes::mining() {
  // The monitors fill in some seconds; the banner the money brings is in by then.
  constexpr double PRICES_WALK_MS = 3500;
  return gameScene(
      [](GameDisplay& game, velora::Velora&) {
        // Comes before the touch on the contract, which is a purchase and needs the money.
        game.getMoney()->setNumber(2.4e6);
        auto& mining = *game.getMiningPanel();
        mining.getContract(1).touch();
        mining.show();
      },
      PRICES_WALK_MS);
}

Scene GameScenes::starShopReward() {
  // The ad network answers as the scene says: the video loads, plays to its reward and closes.
  // The game holds it from its start; the scene only until it has answered.
  auto network = std::make_shared<std::shared_ptr<platform::ScriptedAdNetwork>>();
  return {[network](velora::Velora& v) {
            *network = std::make_shared<platform::ScriptedAdNetwork>();
            // Must precede Main::start, so that the game gets this network. The factory holds its
            // own copy of the pointer, which is why the reset at the end of the scene doesn't
            // destroy the network.
            platform::AdNetwork::setFactory([n = *network] { return n; });
            Main::start(v);
          },
          [network](GameDisplay& game, velora::Velora& v) {
            // An income, so the video pays money too.
            game.getInformator()->changeValue(gameDisplay::InformatorNames::PROFIT_IN_SEC, 45);
            tapBottomButton(game, v, MARKET);
            auto& market = *game.getMarketPanel();
            Shot::tapOn(v, market.getUnicalButton());
            // The video offer is found by its type, not by a fixed place in the list.
            for (const auto& item : market.getUnicalItems())
              if (auto* video =
                      dynamic_cast<gameDisplay::marketPanel::unicalPanel::VideoAd*>(item.get()))
                Shot::tapOn(v, video->getButton());
            using Kind = platform::AdNetwork::Kind;
            // The outer pointer is the shared slot, the inner one the network. The slot is filled
            // by the first callback, which therefore has to run before this one.
            auto& ads = **network;
            ads.answerLoaded(Kind::RewardedVideo);
            ads.answerOpened(Kind::RewardedVideo);
            ads.answerRewarded(Kind::RewardedVideo);
            ads.answerClosed(Kind::RewardedVideo);
            network->reset();
          },
          PAGE_OPENS_MS};
}

}  // namespace shot
