#include <gtest/gtest.h>

#include "AppFonts.h"
#include "gameDisplay/businessControlPanel/AttributeView.h"
#include "gameDisplay/other/WidgetFixture.h"

namespace {

using gameDisplay::businessControlPanel::AttributeView;

class AttributeViewTest : public widgettest::WidgetFixture {};

TEST_F(AttributeViewTest, LeaderFillsTheRoomBetweenTitleAndValue) {
  AttributeView row(130, "Profit", AppFonts::MAIN_FONT, 8, 0x8A8F99);
  const double titleW = row.titleText().width();
  ASSERT_GT(titleW, 0);
  for (const char* value : {"23 P", "1.23 K P", ""}) {
    SCOPED_TRACE(value);
    row.changeValue(value);
    const double valueW = row.valueText().text().empty() ? 0 : row.valueText().width();
    EXPECT_DOUBLE_EQ(row.leader().width(), 130 - titleW - valueW - 6);
    // The value ends at the row's right edge.
    EXPECT_DOUBLE_EQ(row.valueText().x() + valueW, 130);
  }
  // A value too long for the row leaves no leader rather than a negative one.
  row.changeValue("999,999,999,999,999,999,999 P");
  EXPECT_DOUBLE_EQ(row.leader().width(), 0);
}

TEST_F(AttributeViewTest, FormatChangeKeepsTheColourUnlessGiven) {
  AttributeView row(130, "Time", AppFonts::MAIN_FONT, 8, 0x8A8F99);
  row.changeValue("3 sec");
  row.changeValueTextFormat(AppFonts::TIME_FONT, 11);
  EXPECT_EQ(row.valueText().fontName(), AppFonts::TIME_FONT);
  EXPECT_DOUBLE_EQ(row.valueText().fontSize(), 11);
  EXPECT_EQ(row.valueText().color(), 0x8A8F99u);
  const double before = row.leader().width();
  row.changeValueTextFormat(AppFonts::TIME_FONT, 14, 0x1FA6FF);
  EXPECT_EQ(row.valueText().color(), 0x1FA6FFu);
  // A bigger value leaves less leader.
  EXPECT_LT(row.leader().width(), before);
}

}  // namespace
