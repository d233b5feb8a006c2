/*
 * Feeds one resource tile a row of prices and compares the texts it writes for the amount, the
 * dollars and the cents. Below 999 the cents are rounded to two digits before the dollars are
 * written; from 999 on they are hidden and large prices are shortened. The app strings are set up
 * before the tile is made and reset at the end.
 */
#include <gtest/gtest.h>

#include "AppStrings.h"
#include "engine/appStringsSystem/AppStringsControl.h"
#include "gameDisplay/ResourceTypes.h"
#include "gameDisplay/businessesPanel/stores/resourcesStore/ResourceRect.h"
#include "support/VeloraHarness.h"

namespace {

using gameDisplay::businessesPanel::stores::resourcesStore::ResourceRect;

TEST(ResourceRectTest, PriceTagWritesWholeDollarsAndTwoDigitCentsBelow999) {
  engine::appStringsSystem::AppStringsControl::init(AppStrings::aLangs);
  testsupport::VeloraHarness h{303, 540, 303, 540};
  ResourceRect tile(gameDisplay::ResourceTypes::TIMBER, 0x1E2A3C);
  struct Case {
    double price;
    const char* tag;
    const char* cents;  // nullptr: no cents shown
  };
  const Case cases[] = {
      {12.5, "$ 12", "50"},
      {18.75, "$ 18", "75"},
      {13.04, "$ 13", "04"},
      // Cents that round up to a whole dollar carry into it.
      {12.996, "$ 13", "00"},
      {998.999, "$ 999", "00"},
      {0, "$ 0", "00"},
      {999, "$ 999", nullptr},
      {1000, "$ 1K", nullptr},
      {18000, "$ 18K", nullptr},
  };
  for (const auto& c : cases) {
    tile.change(8016, c.price);
    SCOPED_TRACE(c.price);
    // 8016 is 8.016K and is cut, not rounded, to two decimals; rounding would give 8.02K.
    EXPECT_EQ(tile.amountText().text(), "8.01K");
    EXPECT_EQ(tile.priceText().text(), c.tag);
    EXPECT_EQ(tile.centsShown(), c.cents != nullptr);
    // The cents text is compared only where it is shown, since a hidden one has no expected value.
    if (c.cents) {
      EXPECT_EQ(tile.centsText().text(), c.cents);
    }
  }
  EXPECT_DOUBLE_EQ(tile.getWidth(), 54);
  engine::appStringsSystem::AppStringsControl::resetForTests();
}

}  // namespace
