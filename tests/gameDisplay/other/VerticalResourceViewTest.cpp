// The stock cell of the top bar: its amounts, its light and its layout.
#include <gtest/gtest.h>

#include <memory>

#include "AppFonts.h"
#include "Main.h"
#include "WidgetFixture.h"
#include "gameDisplay/ResourceTypes.h"
#include "gameDisplay/other/VerticalResourceView.h"

using gameDisplay::ResourceTypes;
using gameDisplay::other::VerticalResourceView;

namespace {

class VerticalResourceViewTest : public widgettest::WidgetFixture {};

}  // namespace

// A new cell shows an empty text, not a zero. Since an unchanged amount is skipped, the starting
// state must not count as equal to 0, or the first zero would never be written.
TEST_F(VerticalResourceViewTest, AFirstAmountOfZeroShowsZero) {
  VerticalResourceView v(ResourceTypes::WOOD);
  EXPECT_EQ(v.getText().text(), "");
  v.changeNum(0);
  EXPECT_EQ(v.getText().text(), "0");
}

TEST_F(VerticalResourceViewTest, AmountsAreWrittenShortWithoutASpaceAndAnUnchangedOneIsSkipped) {
  VerticalResourceView v(ResourceTypes::TIMBER);
  // Thousands keep one decimal: 12345 is 12.345 thousand and shows as 12.3K. Below a thousand the
  // number is written out in full.
  v.changeNum(12345);
  EXPECT_EQ(v.getText().text(), "12.3K");
  v.changeNum(12345);
  EXPECT_EQ(v.getText().text(), "12.3K");
  v.changeNum(999);
  EXPECT_EQ(v.getText().text(), "999");
  EXPECT_EQ(v.getType(), ResourceTypes::TIMBER);
}

TEST_F(VerticalResourceViewTest, TheLightTurnsTheAmountBlackAndBackToWhite) {
  VerticalResourceView v(ResourceTypes::METAL);
  const velora::TextField& t = v.getText();
  EXPECT_EQ(t.color(), 0xFFFFFFu);
  // The white text is partly see-through, at 150 / 255, about 0.59.
  EXPECT_NEAR(t.alpha(), 150.0 / 255.0, 1e-9);
  v.showLight();
  EXPECT_EQ(t.color(), 0x000000u);
  v.hideLight();
  EXPECT_EQ(t.color(), 0xFFFFFFu);
}

TEST_F(VerticalResourceViewTest, TheCellStacksTheAmountTheShadowAndTheIcon) {
  VerticalResourceView a(ResourceTypes::OIL);
  VerticalResourceView b(ResourceTypes::CAR);
  // The text field is 30 wide, so 15 is the middle line on which the shadow and the icon are
  // centred further down.
  const velora::TextField& t = a.getText();
  EXPECT_DOUBLE_EQ(t.fieldWidth(), 30);
  EXPECT_DOUBLE_EQ(t.fieldHeight(), 18);
  EXPECT_EQ(t.fontName(), AppFonts::TOP_PANEL_RESOURCES_FONT);
  EXPECT_DOUBLE_EQ(t.fontSize(), 11);
  EXPECT_NEAR(t.skewX(), -7 * M_PI / 180, 1e-12);

  const velora::Image& shadow = a.getShadow();
  EXPECT_EQ(shadow.texture(), b.getShadow().texture());  // one picture for all cells
  EXPECT_EQ(shadow.blendMode(), velora::BlendMode::Multiply);
  EXPECT_DOUBLE_EQ(shadow.scaleX(), Main::scaleHDtoCD);
  // Heights are counted from a cell 35 high: the shadow's lower edge is at 35 - 6 = 29.
  EXPECT_NEAR(shadow.y() + shadow.height(), 35 - 6, 1e-9);
  EXPECT_NEAR(shadow.x() + shadow.width() / 2, 15, 1e-9);

  const velora::Image& icon = a.getIcon();
  EXPECT_DOUBLE_EQ(icon.scaleX(), Main::scaleFHDtoCD);
  EXPECT_EQ(icon.smoothing(), velora::TextureSmoothing::Trilinear);
  EXPECT_NEAR(icon.x() + icon.width() / 2, 15, 1e-9);
  // The icon's middle is at 35 - 23 + 10 = 22, so it hangs over the lower part of the text field,
  // which is 18 high. A child with a lower index is drawn first, which is why the order of shadow
  // and icon is checked as well.
  EXPECT_NEAR(icon.y() + icon.height() / 2, 35 - 23 + 10, 1e-9);
  // The shadow lies under the icon.
  EXPECT_LT(a.getChildIndex(&shadow), a.getChildIndex(&icon));
}
