// A resource amount on one line: its text, its icon and where alignment puts them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Main.h"
#include "WidgetFixture.h"
#include "gameDisplay/ResourceIcons.h"
#include "gameDisplay/ResourceTypes.h"
#include "gameDisplay/other/ResourceNumView.h"

using gameDisplay::ResourceTypes;
using gameDisplay::other::ResourceNumView;

namespace {

class ResourceNumViewTest : public widgettest::WidgetFixture {};

}  // namespace

// Money is written with spaces around the number, as in "$ 1.5 K", while goods use the tight form
// "2.5M". Amounts below a thousand stay whole. The red given here is ignored.
TEST_F(ResourceNumViewTest, MoneyShowsADollarSignAndNoIconInDarkGreyWhateverColourIsGiven) {
  ResourceNumView v(ResourceTypes::MONEY, 50, 16, 1, true, 0, 0xFF0000);
  v.changeNum(1500);
  EXPECT_EQ(v.getText().text(), "$ 1.5 K");
  EXPECT_EQ(v.getText().color(), 0x2E2E2Eu);
  EXPECT_EQ(v.getIcon(), nullptr);
  v.changeNum(999);
  EXPECT_EQ(v.getText().text(), "$ 999");
}

TEST_F(ResourceNumViewTest, AGoodShowsItsIconAndTheAmountInTheGivenLook) {
  ResourceNumView v(ResourceTypes::WOOD, 60, 20, 1.5, false, -8, 0xAA3300, 10);
  v.changeNum(2500000);
  EXPECT_EQ(v.getText().text(), "2.5M");
  EXPECT_EQ(v.getText().color(), 0xAA3300u);
  EXPECT_EQ(v.getText().fontName(), "bangersEcoBM");
  EXPECT_DOUBLE_EQ(v.getText().fontSize(), 10);
  // The skew is given in degrees and held in radians.
  EXPECT_NEAR(v.getText().skewX(), -8 * M_PI / 180, 1e-12);
  ASSERT_NE(v.getIcon(), nullptr);
  EXPECT_EQ(v.getIcon()->texture(),
            gameDisplay::ResourceIcons::getIconTexture(ResourceTypes::WOOD));
  // The given scale of 1.5 multiplies the common art scale and does not replace it.
  EXPECT_DOUBLE_EQ(v.getIcon()->scaleX(), Main::scaleFHDtoCD * 1.5);
  EXPECT_EQ(v.getIcon()->smoothing(), velora::TextureSmoothing::Trilinear);
  // Vertically centred in the line.
  EXPECT_NEAR(v.getIcon()->y() + v.getIcon()->height() / 2, 10, 1e-9);
  EXPECT_DOUBLE_EQ(v.getHeight(), 20);
}

TEST_F(ResourceNumViewTest, TheAlignmentPlacesIconGapAndTextInTheWidth) {
  struct Case {
    const char* align;
    double share;  // of the free room left of the content
  };
  const Case cases[] = {
      {ResourceNumView::LEFT, 0}, {ResourceNumView::CENTER, 0.5}, {ResourceNumView::RIGHT, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.align);
    ResourceNumView v(ResourceTypes::METAL, 100);
    v.changeNum(42);
    // Aligned after the amount is set, so the call has to move content that is already there.
    v.changeAlign(c.align);
    const double iconW = v.getIcon()->width();
    const double textW = v.getText().width();
    // The free room is what the icon, a gap of 3 and the text leave over. If they took 40 of the
    // 100, the icon would start at 0, 30 or 60 for left, centre and right.
    const double free = 100 - (iconW + 3 + textW);
    EXPECT_NEAR(v.getIcon()->x(), free * c.share, 1e-9);
    EXPECT_NEAR(v.getText().x(), v.getIcon()->x() + iconW + 3, 1e-9);
    EXPECT_DOUBLE_EQ(v.getWidth(), 100);

    ResourceNumView money(ResourceTypes::MONEY, 100);
    money.changeNum(42);
    money.changeAlign(c.align);
    // With no icon there is no gap either, so the text alone is placed in the width.
    EXPECT_NEAR(money.getText().x(), (100 - money.getText().width()) * c.share, 1e-9);
  }
}

TEST_F(ResourceNumViewTest, AutosizeMakesTheWidthFollowTheContent) {
  ResourceNumView v(ResourceTypes::OIL, 50);
  v.changeAlign(ResourceNumView::LEFT);
  // From here on the width of 50 given to the constructor no longer applies, and each new amount
  // sets the width again.
  v.changeAutosize(true);
  v.changeNum(7);
  const double small = v.getWidth();
  EXPECT_NEAR(small, v.getIcon()->width() + 3 + v.getText().width(), 1e-9);
  // Six digits are wider than one, shortened or not, so the width has to grow.
  v.changeNum(123456);
  EXPECT_GT(v.getWidth(), small);
  EXPECT_NEAR(v.getWidth(), v.getIcon()->width() + 3 + v.getText().width(), 1e-9);
  EXPECT_DOUBLE_EQ(v.getVisibleWidth(), v.getWidth());
  EXPECT_DOUBLE_EQ(v.getIcon()->x(), 0);

  ResourceNumView money(ResourceTypes::MONEY, 50);
  money.changeAutosize(true);
  money.changeNum(7);
  // For money the width is just the text, with neither icon nor gap added.
  EXPECT_NEAR(money.getWidth(), money.getText().width(), 1e-9);
}

TEST_F(ResourceNumViewTest, DestroyTakesItOffButKeepsTheSharedIcon) {
  auto v = std::make_shared<ResourceNumView>(ResourceTypes::CAR);
  stage().addChild(v);
  // The texture is held by the test before the view goes, so its state can still be read
  // afterwards. Other views of the same resource draw from it, which is why destroy() must not
  // dispose of it.
  auto icon = gameDisplay::ResourceIcons::getIconTexture(ResourceTypes::CAR);
  v->destroy();
  EXPECT_EQ(v->parent(), nullptr);
  EXPECT_FALSE(icon->disposed());
}
