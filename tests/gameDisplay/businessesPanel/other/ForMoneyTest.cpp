/*
 * Checks the price label with its leading word: how an amount becomes text, and how the label's
 * width follows from that text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gameDisplay/businessesPanel/other/ForMoney.h"
#include "gameDisplay/other/WidgetFixture.h"

namespace {

using gameDisplay::businessesPanel::other::ForMoney;

class ForMoneyTest : public widgettest::WidgetFixture {};

TEST_F(ForMoneyTest, PriceIsWholeBelowAMillionAndCutWithALetterAbove) {
  struct Case {
    double amount;
    const char* text;
  };
  // Amounts are cut, not rounded, so a price just short of a million stays at 999,999. Above that
  // three digits are kept at most: 1.2389 billion gives 1.23 and 45.67 trillion gives 45.6.
  const Case cases[] = {
      {38, "$ 38"},           {0, "$ 0"},
      {1234.99, "$ 1,234"},   {999999.9, "$ 999,999"},
      {1.5e6, "$ 1.5 M"},     {1.2389e9, "$ 1.23 B"},
      {45.67e12, "$ 45.6 T"},
  };
  auto price = std::make_shared<ForMoney>(48, 15);
  for (const auto& c : cases) {
    price->changeNum(c.amount);
    EXPECT_EQ(price->priceText().text(), c.text) << c.amount;
  }
}

TEST_F(ForMoneyTest, PriceFollowsForAndGrowsWithItsText) {
  auto price = std::make_shared<ForMoney>(48, 15);
  EXPECT_EQ(price->forText().text(), "for");
  price->changeNum(38);
  EXPECT_DOUBLE_EQ(price->priceText().x(), price->forText().width() + ForMoney::GAP);
  const double narrow = price->contentWidth();
  price->changeNum(123456);
  EXPECT_GT(price->contentWidth(), narrow);
  // The content ends where the price text ends, so its width must be measured again after a change
  // of amount.
  EXPECT_DOUBLE_EQ(price->contentWidth(), price->priceText().x() + price->priceText().width());
}

}  // namespace
