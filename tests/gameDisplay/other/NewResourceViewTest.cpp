// A business row's resource amount: the icon over the amount.
#include <gtest/gtest.h>

#include "Main.h"
#include "WidgetFixture.h"
#include "gameDisplay/ResourceTypes.h"
#include "gameDisplay/other/NewResourceView.h"

using gameDisplay::ResourceTypes;
using gameDisplay::other::NewResourceView;

namespace {

class NewResourceViewTest : public widgettest::WidgetFixture {};

}  // namespace

TEST_F(NewResourceViewTest, TheAmountSitsUnderTheIconAndIsWrittenEveryTime) {
  NewResourceView v(40, ResourceTypes::WOOD);
  const velora::Image& icon = v.getIcon();
  // At the art scale, or smaller where the picture is taller than its 13-unit slot.
  EXPECT_LE(icon.scaleX(), Main::scaleFHDtoCD + 1e-12);
  EXPECT_LE(icon.height(), NewResourceView::ICON_HEIGHT + 1e-9);
  EXPECT_NEAR(icon.x() + icon.width() / 2, 20, 1e-9);
  EXPECT_NEAR(icon.y() + icon.height() / 2, 6.5, 1e-9);
  const velora::TextField& t = v.getText();
  EXPECT_DOUBLE_EQ(t.x(), 1);
  EXPECT_DOUBLE_EQ(t.y(), 13);
  EXPECT_DOUBLE_EQ(t.fieldWidth(), 38);
  EXPECT_EQ(t.fontName(), "bangersEcoBM");
  EXPECT_DOUBLE_EQ(t.fontSize(), 10);
  EXPECT_EQ(t.color(), 0x2E2E2Eu);
  EXPECT_NEAR(t.skewX(), -7 * M_PI / 180, 1e-12);
  v.changeNum(2500);
  EXPECT_EQ(t.text(), "2.5K");
  v.changeNum(3);
  EXPECT_EQ(t.text(), "3");
}
