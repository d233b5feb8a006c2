/*
 * Plays the two upgrade banners on the fixture's stage and checks their timelines by advancing
 * time in steps that add up. In the super banner's run the background is up at 0.5 s, the title at
 * 0.7 s, the speed line at 0.85 s and the stars line at 1.05 s; the stars fly off just after 2.5 s
 * and the banner then clears itself. Both banners report flights into one list, so its size and
 * order show which banner fired and how often.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gameDisplay/businessesPanel/other/MegaUpgradeAnim.h"
#include "gameDisplay/businessesPanel/other/SuperUpgradeAnim.h"
#include "gameDisplay/other/WidgetFixture.h"

namespace {

using gameDisplay::businessesPanel::other::MegaUpgradeAnim;
using gameDisplay::businessesPanel::other::SuperUpgradeAnim;
using gameDisplay::businessesPanel::other::UpgradeBanner;

class UpgradeBannerTest : public widgettest::WidgetFixture {
 protected:
  static constexpr double PW = 70, PH = 85;
  struct Flight {
    int stars;
    velora::Point from;
  };

  UpgradeBannerTest() {
    // The callback holds the fixture's this pointer, so it must not be called once the fixture is
    // gone.
    auto fly = [this](int n, velora::Point from) { flights.push_back({n, from}); };
    superAnim = std::make_shared<SuperUpgradeAnim>(PW, PH, fly);
    megaAnim = std::make_shared<MegaUpgradeAnim>(PW, PH, fly);
    for (auto& b : {std::static_pointer_cast<UpgradeBanner>(superAnim),
                    std::static_pointer_cast<UpgradeBanner>(megaAnim)}) {
      // A position away from the stage's origin lets the flight check tell stage coordinates from
      // the banner's own.
      b->setPosition(10, 100);
      stage().addChild(b);
    }
  }

  std::shared_ptr<SuperUpgradeAnim> superAnim;
  std::shared_ptr<MegaUpgradeAnim> megaAnim;
  std::vector<Flight> flights;
};

TEST_F(UpgradeBannerTest, SuperBannerRisesShowsItsFiguresAndSendsTheStars) {
  superAnim->play(1, 5);
  const auto& b = *superAnim;
  EXPECT_TRUE(b.isPlay());
  EXPECT_NE(b.mask(), nullptr);
  // The background starts a full panel height, 85, below its final place and rises to 0.
  EXPECT_DOUBLE_EQ(b.back().y(), PH);
  EXPECT_DOUBLE_EQ(b.back().alpha(), 0);
  EXPECT_DOUBLE_EQ(b.back().quadHeight(), 1.1 * PH);
  EXPECT_EQ(b.back().vertexColor(0), 0xFFC033u);
  EXPECT_EQ(b.back().vertexColor(3), 0xFFAD2Bu);
  EXPECT_EQ(b.titleText().text(), "SUPER\nUPGRADE");
  EXPECT_EQ(b.speedPercentText().text(), "+5%");
  EXPECT_EQ(b.starsText().text(), "+1");

  seconds(0.5);
  EXPECT_NEAR(b.back().y(), 0, 1e-9);
  EXPECT_NEAR(b.back().alpha(), UpgradeBanner::BACK_ALPHA, 1e-9);
  EXPECT_DOUBLE_EQ(b.titleLayout().alpha(), 0);
  EXPECT_NEAR(b.titleLayout().y(), 40, 1e-6);
  seconds(0.2);
  EXPECT_NEAR(b.titleLayout().alpha(), 1, 1e-9);
  EXPECT_NEAR(b.titleLayout().y(), 30, 1e-9);
  EXPECT_NEAR(b.speedLayout().y(), 52, 1e-6);
  seconds(0.15);
  EXPECT_NEAR(b.speedLayout().y(), 42, 1e-9);
  EXPECT_NEAR(b.speedLayout().alpha(), 1, 1e-9);
  seconds(0.2);
  EXPECT_NEAR(b.starsLayout().y(), 60, 1e-9);
  EXPECT_NEAR(b.starsLayout().alpha(), 1, 1e-9);

  // The title leaves first, then the rest with the flight of the stars.
  seconds(1.45);
  EXPECT_NEAR(b.titleLayout().alpha(), 0, 1e-9);
  EXPECT_NEAR(b.back().alpha(), UpgradeBanner::BACK_ALPHA, 1e-9);
  EXPECT_TRUE(flights.empty());
  // The steps so far add up to 2.5 s, and one more frame carries the clock past the moment of the
  // flight.
  frames(1);
  ASSERT_EQ(flights.size(), 1u);
  EXPECT_EQ(flights[0].stars, 1);
  // The flight starts at stage point (10 + 35, 100 + 51) = (45, 151).
  EXPECT_DOUBLE_EQ(flights[0].from.x, 10 + 0.5 * PW);
  EXPECT_DOUBLE_EQ(flights[0].from.y, 100 + 0.6 * PH);
  seconds(0.2);
  EXPECT_FALSE(b.isPlay());
  EXPECT_EQ(b.numChildren(), 0);
  EXPECT_EQ(b.mask(), nullptr);
}

TEST_F(UpgradeBannerTest, PlayDuringABannerIsIgnoredAndAMegaPlaysBesideIt) {
  superAnim->play(1, 5);
  seconds(1);
  const double titleAlpha = superAnim->titleLayout().alpha();
  superAnim->play(1, 5);
  // A restart would have put the title back to alpha 0 and the background back to y 85.
  EXPECT_DOUBLE_EQ(superAnim->titleLayout().alpha(), titleAlpha);
  EXPECT_NEAR(superAnim->back().y(), 0, 1e-9);

  megaAnim->play(10);
  EXPECT_TRUE(megaAnim->isPlay());
  EXPECT_EQ(megaAnim->titleText().text(), "MEGA\nUPGRADE");
  EXPECT_EQ(megaAnim->speedPercentText().text(), "x2");
  EXPECT_EQ(megaAnim->starsText().text(), "+10");
  EXPECT_EQ(megaAnim->back().vertexColor(2), 0x008AFCu);
  seconds(0.7);
  EXPECT_NEAR(megaAnim->speedLayout().y(), 50, 1e-6);
  seconds(0.15);
  EXPECT_NEAR(megaAnim->speedLayout().y(), 40, 1e-9);

  // One flight for the super banner, one for the mega.
  seconds(2.5);
  // The super banner began 1 s before the mega one, so its flight comes first. A third entry would
  // mean that the ignored call had been played after all.
  ASSERT_EQ(flights.size(), 2u);
  EXPECT_EQ(flights[0].stars, 1);
  EXPECT_EQ(flights[1].stars, 10);
  EXPECT_FALSE(superAnim->isPlay());
  EXPECT_FALSE(megaAnim->isPlay());

  // Free again once it has ended.
  superAnim->play(2, 5);
  seconds(2.7);
  ASSERT_EQ(flights.size(), 3u);
  EXPECT_EQ(flights[2].stars, 2);
}

}  // namespace
