// The appointment grid: its tiles' looks and names, appointing, and closing.
#include <gtest/gtest.h>

#include "gameDisplay/ManagerWorld.h"
#include "gameDisplay/businessesPanel/BusinessView.h"
#include "gameDisplay/managerInstallerPanel/BusinessView.h"

using gameDisplay::ManagerInstallerPanel;
using gameDisplay::managerInstallerPanel::BusinessView;

namespace {

// Drives the grid as a player would: choose a manager, open, tap a tile. Tile i stands for
// business i of the panel, and the world is started before each test.
class ManagerInstallerPanelTest : public managertest::ManagerWorld {
 protected:
  void SetUp() override { start(); }
  BusinessView& tile(int i) { return *grid->getBusinessViews().at(i); }
  // The manager is set before the grid is shown, so a tap on a tile already has someone to
  // appoint. Tiles take up new names and pictures on this opening, not while the grid is closed.
  void open(int managerIndex) {
    grid->setManager(&manager(managerIndex));
    grid->show();
  }
  void tapTile(int i) { h.tap(tile(i).getButton()); }
};

}  // namespace

TEST_F(ManagerInstallerPanelTest, ANewGameShowsOnlyTheBurgerTileAndLockedTilesIgnoreTaps) {
  hire(0);
  open(0);
  ASSERT_EQ(grid->getBusinessViews().size(), 12u);
  EXPECT_TRUE(tile(0).showsPicture());
  EXPECT_EQ(tile(0).getShownName(), "Burger Com..");
  for (int i = 1; i < 12; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(tile(i).showsPicture());
    EXPECT_EQ(tile(i).getShownName(), "???");
  }
  // A locked tile must neither close the grid nor appoint: business 4 stays without a manager and
  // the hired one keeps an empty business name.
  tapTile(4);
  EXPECT_TRUE(grid->visible());
  EXPECT_EQ(business(4).getManager(), nullptr);
  EXPECT_EQ(manager(0).getBusinessName(), "");
}

TEST_F(ManagerInstallerPanelTest, TilesStandThreeARowWithFiveUnitsBetweenCentredInTheBox) {
  const velora::Rect box = grid->getBox().getBounds(nullptr);
  EXPECT_DOUBLE_EQ(box.width, 260);
  EXPECT_DOUBLE_EQ(box.height, 390);
  EXPECT_DOUBLE_EQ(box.x, (303 - 260) / 2.0);
  EXPECT_DOUBLE_EQ(box.y, (540 - 390) / 2.0);
  // A row is 205 wide: three tiles of 65 and two gaps of 5, which makes the column step 70. The
  // box starts at 21.5, so the first tile stands at 21.5 + 27.5 = 49.
  const double left = box.x + (260 - 205) / 2.0;
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(tile(i).x(), left + (i % 3) * 70);
    // Integer division gives the row: tile 11 is in column 2 and row 3, at x = 49 + 140 = 189 and
    // y = 75 + 48 + 240 = 363.
    EXPECT_DOUBLE_EQ(tile(i).y(), box.y + 48 + (i / 3) * 80);
  }
  EXPECT_DOUBLE_EQ(grid->getTitle().x(), box.x + 30);
  EXPECT_DOUBLE_EQ(grid->getTitle().y(), box.y + 20);
  auto& cancel = grid->getCancelButton();
  // The button's right edge lines up with that of the last tile in the top row, whatever the
  // button's own width.
  EXPECT_DOUBLE_EQ(cancel.x() + cancel.getWidth(), tile(2).x() + BusinessView::WIDTH);
  // On the title's line: the button's band holds the title's middle.
  const velora::Rect title = grid->getTitle().getBounds(nullptr);
  const double titleMiddle = title.y + title.height / 2;
  EXPECT_LT(cancel.y(), titleMiddle);
  EXPECT_GT(cancel.y() + cancel.getHeight(), titleMiddle);
}

TEST(ManagerInstallerTileName, LongNamesKeepTenCharactersAndTwoDots) {
  struct Case {
    const char* name;
    const char* shown;
  };
  // Names of up to 11 characters stay whole, since cutting one of 11 to ten and two dots would
  // make it longer. The nine letters of the second Cyrillic name take 18 bytes, so counting bytes
  // would cut it wrongly.
  const Case cases[] = {
      {"Burger Company", "Burger Com.."},  // 14
      {"Oil Company", "Oil Company"},      // 11: whole
      {"Space Company", "Space Comp.."},   // 13
      {"Robocompanyy", "Robocompan.."},    // 12
      {"Sawmill", "Sawmill"},
      {"", ""},
      {"Стройкомпания", "Стройкомпа.."},  // counted in letters, not bytes
      {"Автозавод", "Автозавод"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BusinessView::shortName(c.name), c.shown);
  }
}

TEST_F(ManagerInstallerPanelTest, ABusinessUnlockedWhileClosedShowsItsPictureAndNameAtTheNextOpen) {
  // A 14-character name, given while the business is still locked.
  business(1).changeName("Timber Kingdom");
  open(0);
  // The new name must not leak out while the business is locked.
  EXPECT_EQ(tile(1).getShownName(), "???");
  grid->hide();
  unlock(1);
  EXPECT_FALSE(tile(1).showsPicture());  // nothing changes while the grid is closed
  open(0);
  EXPECT_TRUE(tile(1).showsPicture());
  // The name given before the unlock was kept, and it is shortened here to its first ten
  // characters, "Timber Kin", plus the dots.
  EXPECT_EQ(tile(1).getShownName(), "Timber Kin..");
}

TEST_F(ManagerInstallerPanelTest, ARenamedBusinessShowsItsNewNameAtTheNextOpen) {
  unlock(1);
  open(0);
  EXPECT_EQ(tile(1).getShownName(), "Lumber-mill");
  // Closed and opened again because the tile takes up the new name on opening.
  grid->hide();
  business(1).changeName("Wood & Co");
  open(0);
  EXPECT_EQ(tile(1).getShownName(), "Wood & Co");
  // Back to the default title, read the same way.
  grid->hide();
  business(1).setDefaultName();
  open(0);
  EXPECT_EQ(tile(1).getShownName(), "Lumber-mill");
}

TEST_F(ManagerInstallerPanelTest,
       MovingAManagerEmptiesItsOldBusinessAndDismissesTheNewOnesManager) {
  unlock(1);
  hire(0);
  hire(1);
  open(0);
  tapTile(0);
  EXPECT_FALSE(grid->visible());
  open(1);
  tapTile(1);
  // Both appointments must hold before the move, or the checks after it would prove nothing.
  ASSERT_EQ(business(0).getManager(), &manager(0));
  ASSERT_EQ(business(1).getManager(), &manager(1));

  open(0);
  tapTile(1);
  EXPECT_FALSE(grid->visible());
  // A manager serves one business at a time, so the old one must be left empty. The manager who is
  // replaced loses the business name too, which keeps both sides of the link in agreement.
  EXPECT_EQ(business(0).getManager(), nullptr);
  EXPECT_EQ(business(1).getManager(), &manager(0));
  EXPECT_EQ(manager(0).getBusinessName(), business(1).getName());
  EXPECT_EQ(manager(1).getBusinessName(), "");
}

TEST_F(ManagerInstallerPanelTest, AppointingToTheSameBusinessAgainKeepsTheManagerThere) {
  hire(0);
  open(0);
  tapTile(0);
  open(0);
  EXPECT_TRUE(grid->visible());
  // Tapping the tile of the business already held must not end with the manager taken away and not
  // put back.
  tapTile(0);
  EXPECT_FALSE(grid->visible());
  EXPECT_EQ(business(0).getManager(), &manager(0));
  EXPECT_EQ(manager(0).getBusinessName(), "Burger Company");
}

TEST_F(ManagerInstallerPanelTest, CancelClosesWithoutChangingAnyBusiness) {
  hire(0);
  open(0);
  h.tap(grid->getCancelButton());
  EXPECT_FALSE(grid->visible());
  // All businesses are checked, so a cancel that appoints to the wrong one is noticed as well.
  for (auto* b : panel->getBusinesses()) EXPECT_EQ(b->getManager(), nullptr);
  EXPECT_EQ(manager(0).getBusinessName(), "");
}

TEST_F(ManagerInstallerPanelTest, TheGridKeepsTouchesFromTheListUnderIt) {
  open(0);
  // The burger row's tap area lies under the grid.
  const velora::Rect r = panel->getBusinessView(0)->middleAreaBounds();
  const velora::Point p{r.x + r.width / 2, r.y + r.height / 2};
  // Production must be idle first, otherwise the check after the tap could not tell whether the
  // row was reached.
  ASSERT_FALSE(business(0).isProductionStarted());
  h.tap(p);
  EXPECT_FALSE(business(0).isProductionStarted());
  EXPECT_TRUE(grid->visible());
  // The same taps reach the row once the grid is closed.
  grid->hide();
  // Tapping the very same point now starts production, which shows that the point was right and
  // that the grid had held the first tap back.
  h.tap(p);
  EXPECT_TRUE(business(0).isProductionStarted());
}
