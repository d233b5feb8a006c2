// The star-shop items: prices in stars, what each purchase changes, and their saved arrays.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../MarketWorld.h"
#include "BuildSettings.h"
#include "gameDisplay/InformatorNames.h"
#include "gameDisplay/marketPanel/unicalPanel/BestPrice.h"
#include "gameDisplay/marketPanel/unicalPanel/HandBonus.h"
#include "gameDisplay/marketPanel/unicalPanel/OldMusic.h"
#include "gameDisplay/marketPanel/unicalPanel/RateGame.h"
#include "platform/RecordingUrlOpener.h"
#include "platform/Url.h"

using gameDisplay::InformatorNames;
using platform::StoreList;
using platform::StoreValue;
namespace unical = gameDisplay::marketPanel::unicalPanel;

namespace {

// Puts one star-shop item at a time on the stage and buys through real taps. The items share the
// stars counter and the board, so a value published by one item is still there when a test creates
// the next.
class StarShopItemsTest : public markettest::MarketWorld {
 protected:
  // The item has to be on the stage before tapCentre is used, because the tap point comes from its
  // bounds there.
  template <class T, class... A>
  std::shared_ptr<T> item(A&&... args) {
    auto i = std::make_shared<T>(std::forward<A>(args)...);
    stage().addChild(i);
    return i;
  }
  // The bounds are taken in stage coordinates, so the tap lands on the centre however deeply the
  // button is nested.
  void tapCentre(const velora::DisplayObject& o) {
    const velora::Rect b = o.getBounds(&stage());
    tap(b.x + b.width / 2, b.y + b.height / 2);
  }
  int cash() const { return effects(gameDisplay::SoundsNames::CASH_REGISTER); }
  // The callback captures the fixture, so it must not be called after the test has ended.
  unical::HandBonus::PlaySound sound() {
    return [this](const std::string& n) { sounds.playSound(n); };
  }
};

}  // namespace

// Each purchase adds half a second and raises the next price by two stars. The four cost 10 + 12 +
// 14 + 16 = 52, which leaves 8 of 60; the time goes from 0.5 to 2.5 and the fifth purchase would
// cost 18.
TEST_F(StarShopItemsTest, TapPowerBoughtFourTimesCostsFiftyTwoStarsForTwoAndAHalfSeconds) {
  auto hand = item<unical::HandBonus>(243, 10, stars, sound(), board);
  hand->onStart();
  EXPECT_DOUBLE_EQ(board.getNumber(InformatorNames::CLICK_TIME), 0.5);
  EXPECT_NE(hand->getDescription().text().find("Current click power: 0.5 sec."), std::string::npos);
  stars.setNumber(60);
  for (int i = 0; i < 4; ++i) tapCentre(hand->getButton());
  EXPECT_DOUBLE_EQ(stars.getNumber(), 8);
  EXPECT_DOUBLE_EQ(hand->getClickTime(), 2.5);
  EXPECT_EQ(hand->getStarCost(), 18);
  EXPECT_EQ(hand->getPrice()->getText().text(), "18");
  EXPECT_DOUBLE_EQ(board.getNumber(InformatorNames::CLICK_TIME), 2.5);
  EXPECT_NE(hand->getDescription().text().find("2.5 sec."), std::string::npos);
  EXPECT_EQ(cash(), 4);

  tapCentre(hand->getButton());  // 8 stars do not cover 18: nothing at all
  EXPECT_DOUBLE_EQ(stars.getNumber(), 8);
  EXPECT_DOUBLE_EQ(hand->getClickTime(), 2.5);
  EXPECT_EQ(cash(), 4);
  // The array holds the time first and the price of the next purchase second.
  EXPECT_TRUE(hand->getDataArray().sameAs(StoreValue(StoreList{2.5, 18})));
}

TEST_F(StarShopItemsTest, TapPowerRestoresWhatTheArrayHolds) {
  struct Case {
    const char* name;
    StoreValue array;
    double clickTime;
    int cost;
  };
  const Case cases[] = {
      {"none", StoreValue(), 0.5, 10},
      {"empty", StoreValue(StoreList{}), 0.5, 10},
      {"older save, one element", StoreValue(StoreList{1.5}), 1.5, 10},
      {"both, cost cut to whole", StoreValue(StoreList{2, 14.9}), 2, 14},
      {"damaged", StoreValue(StoreList{"x", true}), 0.5, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new item for each case keeps the figures of one case from passing for the defaults of the
    // next.
    auto hand = item<unical::HandBonus>(243, 10, stars, sound(), board);
    hand->setDataArray(c.array);
    hand->onStart();
    EXPECT_DOUBLE_EQ(hand->getClickTime(), c.clickTime);
    EXPECT_EQ(hand->getStarCost(), c.cost);
    EXPECT_EQ(hand->getPrice()->getText().text(), std::to_string(c.cost));
    // The board still carries the previous case's time, so the damaged case, which follows one of
    // 2 seconds, shows that onStart publishes the default as well.
    EXPECT_DOUBLE_EQ(board.getNumber(InformatorNames::CLICK_TIME), c.clickTime);
  }
}

// Refused at 44 stars, sold at 100 for 45, which leaves 55. The second half of the test checks
// that a restored purchase has the same effect as a fresh one.
TEST_F(StarShopItemsTest, BestPriceSellsOnceAndHidesItsButton) {
  auto best = item<unical::BestPrice>(243, 45, stars, sound(), board);
  stars.setNumber(44);
  tapCentre(best->getButton());
  EXPECT_FALSE(best->isBought());
  EXPECT_DOUBLE_EQ(board.getNumber(InformatorNames::BEST_PRICE_LIGHT), 0);
  EXPECT_EQ(cash(), 0);
  stars.setNumber(100);
  tapCentre(best->getButton());
  EXPECT_TRUE(best->isBought());
  EXPECT_DOUBLE_EQ(stars.getNumber(), 55);
  EXPECT_FALSE(best->getButton().visible());
  EXPECT_DOUBLE_EQ(board.getNumber(InformatorNames::BEST_PRICE_LIGHT), 1);
  EXPECT_EQ(cash(), 1);
  EXPECT_TRUE(best->getDataArray().sameAs(StoreValue(StoreList{true})));

  auto fresh = item<unical::BestPrice>(243, 45, stars, sound(), board);
  // The first item's purchase left a 1 on the board. It is set back to 0 so that whatever appears
  // next can only come from the new item.
  board.changeValue(InformatorNames::BEST_PRICE_LIGHT, 0.0);
  fresh->onStart();  // not bought: publishes nothing
  EXPECT_DOUBLE_EQ(board.getNumber(InformatorNames::BEST_PRICE_LIGHT), 0);
  fresh->setDataArray(StoreValue(StoreList{true}));
  // The saved flag is published by onStart, so the array has to be set before it.
  fresh->onStart();
  EXPECT_DOUBLE_EQ(board.getNumber(InformatorNames::BEST_PRICE_LIGHT), 1);
  EXPECT_FALSE(fresh->getButton().visible());
}

// The music is started first, so that a track is playing whose path can be compared.
TEST_F(StarShopItemsTest, TheMusicPlayerStepsTracksOnlyWhileMusicIsOn) {
  music.onStart();
  auto player = item<unical::OldMusic>(243, 50, stars, &music, sound());
  // The two track buttons sit in a common parent that is hidden as a whole until the player is
  // bought.
  EXPECT_FALSE(player->getPrevButton().parent()->visible());
  const double roomBefore = player->getHeight();
  stars.setNumber(50);
  tapCentre(player->getButton());
  EXPECT_TRUE(player->isBought());
  EXPECT_DOUBLE_EQ(stars.getNumber(), 0);
  EXPECT_FALSE(player->getButton().visible());
  EXPECT_TRUE(player->getPrevButton().parent()->visible());
  EXPECT_DOUBLE_EQ(player->getHeight(), roomBefore);  // the room was kept all along

  // Next and then previous must return to the same track, so the test needs no knowledge of the
  // track list.
  const std::string first = audio->playingMusicPath();
  tapCentre(player->getNextButton());
  const std::string second = audio->playingMusicPath();
  EXPECT_NE(second, first);
  tapCentre(player->getPrevButton());
  EXPECT_EQ(audio->playingMusicPath(), first);

  settings.setValue(SK::MUSIC_ENABLED, 0);
  // Nothing can be heard while the music is off, so the check comes after it is switched on again.
  // Had the tap been taken, another track would now be playing.
  tapCentre(player->getNextButton());
  settings.setValue(SK::MUSIC_ENABLED, 1);
  EXPECT_EQ(audio->playingMusicPath(), first);

  tapCentre(player->getButton());  // hidden and bought: no second purchase
  EXPECT_EQ(cash(), 1);

  auto restored = item<unical::OldMusic>(243, 50, stars, &music, sound());
  // The restored item shows its track buttons as soon as the array is set, with no call of
  // onStart.
  restored->setDataArray(StoreValue(StoreList{true}));
  EXPECT_TRUE(restored->getPrevButton().parent()->visible());
  EXPECT_FALSE(restored->getButton().visible());
}

TEST_F(StarShopItemsTest, TheRateButtonOpensTheStorePageOnEveryTapAndChangesNothing) {
  auto browser = std::make_shared<platform::RecordingUrlOpener>();
  // The opener is shared by the whole program. The recording one keeps each address in a list, so
  // the taps can be counted without a browser opening.
  platform::Url::setOpener(browser);
  auto rate = item<unical::RateGame>(255);
  stars.setNumber(7);
  tapCentre(rate->getButton());
  tapCentre(rate->getButton());
  // Put back before the ASSERT below, which leaves the test at once on failure and would otherwise
  // let the recording opener reach later tests.
  platform::Url::setOpener(nullptr);
  ASSERT_EQ(browser->opened().size(), 2u);
  EXPECT_EQ(browser->opened()[0], BuildSettings::STORE_PAGE_ADDRESS);
  EXPECT_DOUBLE_EQ(stars.getNumber(), 7);
  EXPECT_EQ(rate->getPrice(), nullptr);
  // The item is never bought, so its flag stays false however often the page is opened.
  EXPECT_TRUE(rate->getDataArray().sameAs(StoreValue(StoreList{false})));
}
