// The hidden bunnies: touching them, counting the ones found, and keeping them found.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TextureStorage.h"
#include "engine/Informator.h"
#include "engine/storageSystem/Data.h"
#include "gameDisplay/Bunny.h"
#include "gameDisplay/BunnyCollector.h"
#include "gameDisplay/BunnyIds.h"
#include "gameDisplay/BunnyPlaces.h"
#include "gameDisplay/InformatorNames.h"
#include "support/VeloraHarness.h"
#include "velora/Quad.h"
#include "velora/TextField.h"

using gameDisplay::Bunny;
using gameDisplay::BunnyCollector;
using gameDisplay::BunnyIds;
using gameDisplay::BunnyPlaces;
using gameDisplay::InformatorNames;

namespace {

// One run of the game: five panels with their bunnies on the stage, the collector, the board.
struct GameRun {
  // Panels stand three to a row, so index 4 lands in column 1, row 1, at x 105, y 270. The stage
  // and this run both hold each panel, which is why the destructor has to take them off again.
  explicit GameRun(testsupport::VeloraHarness& h) {
    for (int i = 0; i < 5; ++i) {
      auto p = std::make_shared<velora::Sprite>();
      p->setPosition(10 + (i % 3) * 95, 20 + (i / 3) * 250);
      h.stage().addChild(p);
      panels.push_back(p);
    }
    dimming = std::make_shared<velora::Quad>(90, 200, 0x000000);
    // The dimming goes in before another quad, so it is not the topmost child. A bunny placed
    // straight above the dimming then has a different index from one simply added last.
    panels[2]->addChild(dimming);
    panels[2]->addChild(std::make_shared<velora::Quad>(10, 10));
    description = std::make_shared<velora::TextField>(80, 40, "Climb the pyramid");
    description->setPosition(5, 100);
    panels[3]->addChild(description);
    // The places read the dimming and the description, so both must exist by now. The order
    // matches the panels' indexes, and touch() and the expected lists of ids rely on it.
    bunnies = {BunnyPlaces::onEndLine(*panels[0], board),
               BunnyPlaces::onBankTitle(*panels[1], 90, 40, board),
               BunnyPlaces::onBankPage(*panels[2], 90, 200, *dimming, board),
               BunnyPlaces::onPyramidDescription(*panels[3], *description, board),
               BunnyPlaces::onSettingsPanel(*panels[4], 200, board)};
    // Each announced total is read back from the board and appended, so totals shows how often the
    // count was announced as well as its values. The handler keeps this run's address, so a run
    // must stay where it was built.
    board.on(InformatorNames::TOTAL_TOUCHED_BUNNY, [this](velora::Event&) {
      totals.push_back(board.getNumber(InformatorNames::TOTAL_TOUCHED_BUNNY));
    });
  }
  ~GameRun() {
    // The harness outlives a run. Without this, panels of an earlier run would stay on the stage
    // and could lie under the touches of the next one in the same test.
    for (auto& p : panels) p->removeFromParent();
  }
  // A touch that begins on the bunny's picture.
  void touch(testsupport::VeloraHarness& h, int i) {
    // A fatal assertion leaves this helper alone, not the calling test, and stops a null picture
    // from being dereferenced on the next line.
    ASSERT_NE(bunnies[i]->getImage(), nullptr);
    h.tap(*bunnies[i]->getImage());
  }

  // Members are built in the order declared, and the collector is handed the board, so the board
  // has to come first.
  engine::Informator board;
  BunnyCollector collector{board};
  std::vector<std::shared_ptr<velora::Sprite>> panels;
  std::shared_ptr<velora::Quad> dimming;
  std::shared_ptr<velora::TextField> description;
  std::vector<std::shared_ptr<Bunny>> bunnies;
  std::vector<double> totals;
};

class BunnyTest : public ::testing::Test {
 protected:
  testsupport::VeloraHarness h{303, 540, 303, 540};
};

}  // namespace

TEST_F(BunnyTest, TouchingTheFiveBunniesCountsOneToFiveAndEachGoesForGood) {
  GameRun run(h);
  run.collector.onStart();
  for (auto& b : run.bunnies) EXPECT_FALSE(b->isCollected());
  for (int i = 0; i < 5; ++i) {
    run.touch(h, i);
    EXPECT_TRUE(run.bunnies[i]->isCollected());
    // The bunny stays in its panel, empty.
    EXPECT_EQ(run.bunnies[i]->parent(), run.panels[i].get());
  }
  EXPECT_EQ(run.totals, (std::vector<double>{1, 2, 3, 4, 5}));
  EXPECT_EQ(run.collector.getTouchedBunnies(),
            (std::vector<std::string>{BunnyIds::END_PANEL, BunnyIds::BANK_TITLE_PANEL,
                                      BunnyIds::BANK_PANEL, BunnyIds::PYRAMID_PANEL,
                                      BunnyIds::SETTINGS_PANEL}));
}

TEST_F(BunnyTest, TheStartOfADragCollectsToo) {
  GameRun run(h);
  run.collector.onStart();
  // The bounds are taken before the touch, because a collected bunny is empty and the release
  // below still needs a position.
  const velora::Rect r = run.bunnies[0]->getImage()->getBounds(nullptr);
  h.velora().touchDownAt(r.x + r.width / 2, r.y + r.height / 2);
  // Checked before the finger is lifted: the press alone must collect, without waiting for a
  // completed tap.
  EXPECT_TRUE(run.bunnies[0]->isCollected());
  EXPECT_EQ(run.totals, std::vector<double>{1});
  h.velora().touchUpAt(r.x + 60, r.y + r.height / 2);
}

TEST_F(BunnyTest, AnIdFoundBeforeChangesNothing) {
  GameRun run(h);
  run.collector.onStart();
  run.touch(h, 1);
  // The id is written straight to the board, as a bunny already collected has no picture left to
  // touch. Neither the announced totals nor the list may grow from it.
  run.board.changeValue(InformatorNames::LAST_TOUCHED_BUNNY, BunnyIds::BANK_TITLE_PANEL);
  EXPECT_EQ(run.totals, std::vector<double>{1});
  EXPECT_EQ(run.collector.getTouchedBunnies().size(), 1u);
}

TEST_F(BunnyTest, AfterARestartTheFoundBunniesAreGoneAndTheNextNewOneCountsThemAll) {
  engine::storageSystem::Data saved("n15");
  {
    // The block ends the first run, which clears its panels from the stage. Only the saved record
    // passes to the second run.
    GameRun first(h);
    first.collector.onStart();
    first.touch(h, 0);
    first.touch(h, 4);
    first.collector.onStore(saved);
  }
  GameRun second(h);
  // The bunnies are built with their panels before the store is restored.
  second.collector.onRestore(saved);
  // The found bunnies are restored before the start, and by the time it has run, bunnies 0 and 4
  // are gone from their panels.
  second.collector.onStart();
  EXPECT_TRUE(second.bunnies[0]->isCollected());
  EXPECT_TRUE(second.bunnies[4]->isCollected());
  for (int i : {1, 2, 3}) EXPECT_FALSE(second.bunnies[i]->isCollected());
  // Restoring announces nothing: the board's total is still 0 although two bunnies are known. The
  // next find gives 2 + 1 = 3, so totals holds a single 3 and no 1 or 2.
  EXPECT_DOUBLE_EQ(second.board.getNumber(InformatorNames::TOTAL_TOUCHED_BUNNY), 0);
  second.touch(h, 2);
  EXPECT_EQ(second.totals, std::vector<double>{3});
}

TEST_F(BunnyTest, OnlyTheGamesBunniesAreRestored) {
  GameRun run(h);
  // The list mixes an unknown word, a real id, a string of 1,048,576 characters, the same id again
  // and a number. One entry must survive: the real id, once.
  engine::storageSystem::Data saved(
      "n15", {BunnyCollector::A_TOUCHED_BUNNIES},
      {platform::StoreList{"x", BunnyIds::BANK_PANEL, std::string(1 << 20, 'W'),
                           BunnyIds::BANK_PANEL, 7.0}});
  run.collector.onRestore(saved);
  EXPECT_EQ(run.collector.getTouchedBunnies(), std::vector<std::string>{BunnyIds::BANK_PANEL});
}

TEST_F(BunnyTest, ARecordWithoutTheListRestoresNoBunnyFound) {
  GameRun run(h);
  engine::storageSystem::Data empty("n15");
  run.collector.onRestore(empty);
  run.collector.onStart();
  for (auto& b : run.bunnies) EXPECT_FALSE(b->isCollected());
  run.touch(h, 3);
  // A count of 1 shows that the missing list was taken as an empty one.
  EXPECT_EQ(run.totals, std::vector<double>{1});
}

TEST_F(BunnyTest, EachPanelPutsItsBunnyInItsPlaceWithItsPicture) {
  GameRun run(h);
  auto& end = *run.bunnies[0];
  EXPECT_DOUBLE_EQ(end.x(), 20);
  EXPECT_DOUBLE_EQ(end.y(), 5);
  auto& title = *run.bunnies[1];
  // The expected values come from the sizes given to the run: a title 90 wide puts the bunny at x
  // 10, and a title 40 high puts its middle at 40 / 2 + 3 = 23.
  EXPECT_DOUBLE_EQ(title.x(), 90 - 80);
  EXPECT_DOUBLE_EQ(title.y() + title.height() / 2, 20 + 3);
  auto& bank = *run.bunnies[2];
  EXPECT_DOUBLE_EQ(bank.x() + bank.width() / 2, 45);
  EXPECT_DOUBLE_EQ(bank.y(), 200 - 95);
  EXPECT_EQ(run.panels[2]->getChildIndex(&bank),
            run.panels[2]->getChildIndex(run.dimming.get()) + 1);
  auto& pyramid = *run.bunnies[3];
  // The bounds are asked for in the panel's own coordinates, the same ones the bunny's x and y
  // use. Stage coordinates would be off by the panel's position.
  const velora::Rect d = run.description->getBounds(run.panels[3].get());
  EXPECT_DOUBLE_EQ(pyramid.x() + pyramid.width() / 2, d.x + d.width / 2);
  EXPECT_DOUBLE_EQ(pyramid.y() + pyramid.height() / 2, d.y + d.height / 2);
  auto& settings = *run.bunnies[4];
  EXPECT_DOUBLE_EQ(settings.x(), 10);
  EXPECT_DOUBLE_EQ(settings.y(), 200 - 69);
  EXPECT_EQ(settings.blendMode(), velora::BlendMode::Add);
  // night, white, night, plain, white
  const char* pictures[] = {"iBunny2", "iBunny3", "iBunny2", "iBunny1", "iBunny3"};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    // Indexes 0 and 2 share one texture, 3 has its own, and 1 and 4 share the third. The names in
    // the array serve just as the failure message.
    EXPECT_EQ(run.bunnies[i]->getImage()->texture(), i == 0 || i == 2 ? TextureStorage::tBunny2()
                                                     : i == 3         ? TextureStorage::tBunny1()
                                                                      : TextureStorage::tBunny3())
        << pictures[i];
  }
}
