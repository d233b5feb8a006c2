// The plank of a star and a number.
#include <gtest/gtest.h>

#include <memory>

#include "AppFonts.h"
#include "Main.h"
#include "WidgetFixture.h"
#include "engine/utils/Destroyer.h"
#include "gameDisplay/other/StarsPlank.h"
#include "velora/Sprite.h"

using gameDisplay::other::StarsPlank;

namespace {

class StarsPlankTest : public widgettest::WidgetFixture {};

}  // namespace

// The plank is never put on the stage, so its whole layout has to be ready when the constructor
// returns.
TEST_F(StarsPlankTest, TwentyFiveShowsTheStarAndTwentyFiveBesideIt) {
  StarsPlank p(25);
  const velora::Image& star = p.getStar();
  const velora::TextField& t = p.getText();
  EXPECT_EQ(t.text(), "25");
  EXPECT_EQ(t.fontName(), AppFonts::MONEY_AND_STARS_FONT);
  EXPECT_DOUBLE_EQ(t.fontSize(), 15);
  EXPECT_EQ(t.color(), 0x3C4852u);
  EXPECT_NEAR(t.skewX(), -8 * M_PI / 180, 1e-12);
  EXPECT_DOUBLE_EQ(star.scaleX(), Main::scaleFHDtoCD * 0.75);
  EXPECT_EQ(star.smoothing(), velora::TextureSmoothing::Trilinear);
  // The text starts 3 units right of the star's scaled width, and the middles of the two share one
  // height. Both are derived from the star's own size, so a different picture would still pass.
  EXPECT_NEAR(t.x(), star.x() + star.width() + 3, 1e-9);
  EXPECT_NEAR(t.y() + t.height() / 2, star.y() + star.height() / 2, 1e-9);
  // Written plainly, never shortened.
  EXPECT_EQ(StarsPlank(12500).getText().text(), "12500");
}

TEST_F(StarsPlankTest, ItIsTornDownWithTheTreeThatHoldsItAndTheStarStays) {
  auto dialog = std::make_shared<velora::Sprite>();
  stage().addChild(dialog);
  auto p = std::make_shared<StarsPlank>(5);
  dialog->addChild(p);
  auto star = StarsPlank::starTexture();
  EXPECT_EQ(p->getStar().texture(), StarsPlank(1).getStar().texture());  // shared

  // Destroying the dialog has to reach the plank inside it. The pointer p keeps the plank alive so
  // that its emptied state can be looked at afterwards.
  engine::utils::Destroyer::destroySprite(dialog.get());
  EXPECT_EQ(p->parent(), nullptr);
  EXPECT_EQ(p->numChildren(), 0);
  EXPECT_FALSE(star->disposed());
  // A plank made after the teardown still gets the same picture, which would be unusable if the
  // first plank had disposed of it.
  EXPECT_EQ(StarsPlank(7).getStar().texture(), star);
}
