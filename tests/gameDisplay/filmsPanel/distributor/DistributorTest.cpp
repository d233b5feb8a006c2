/*
 * Checks how a film's score, budget and advertising share become three weeks of takings, and how
 * the Distributor block shows and pays them. The takings, profit text and colours are static
 * calculations tested with plain numbers. The fixture then gives films to a real block and
 * advances its juggler by hand, so bars, texts and the payout can be checked at chosen moments.
 * The box office is known as soon as the film is set, but the money arrives only after the week
 * bars have grown.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../FilmLang.h"
#include "gameDisplay/filmsPanel/distributor/Distributor.h"
#include "gameDisplay/filmsPanel/distributor/RateColor.h"

using namespace gameDisplay::filmsPanel;
using distributor::Distributor;
using distributor::RateColor;

namespace {

TEST(DistributorTakingsTest, BaseCurveAndWeeks) {
  // Base takings for a budget of 1000, before advertising. The low scores earn 40 a point: 4 gives
  // 160, 5 gives 200 and -0.2 gives -8. The curve jumps at 7.5, from about 1033 to 1200.
  const struct {
    double score, ads, base;
  } cases[] = {{5, 10, 200},    {7.5, 10, 1200}, {7.4999, 10, 1033.3}, {4, 10, 160},  {8, 25, 5900},
               {10, 25, 24700}, {8, 0, 0},       {0, 25, 0},           {-0.2, 25, -8}};
  for (const auto& c : cases) {
    const auto t = Distributor::computeTakings(c.score, 1000, c.ads);
    // Week one is a third of the base times ads / 10. For score 8 and 25 percent that is 5900 x
    // 2.5 / 3 = 4916.67.
    EXPECT_NEAR(t.week1 * 3, c.base * c.ads / 10, 0.1) << c.score;
  }
  // A score that is not a number must earn 0 instead of spreading into the money.
  const auto nan = Distributor::computeTakings(std::nan(""), 1000, 25);
  EXPECT_EQ(nan.boxOffice, 0);
}

TEST(DistributorTakingsTest, WorkedExamplesAndTheScale) {
  // Week two is week one x score / 8.5 and week three is week one x score / 10: 4916.67 x 8 / 8.5
  // = 4627.45 and 4916.67 x 0.8 = 3933.33. The scale maximum is twice the best week, here week
  // one.
  const auto eight = Distributor::computeTakings(8, 1000, 25);
  EXPECT_NEAR(eight.week1, 4916.67, 0.01);
  EXPECT_NEAR(eight.week2, 4627.45, 0.01);
  EXPECT_NEAR(eight.week3, 3933.33, 0.01);
  EXPECT_NEAR(eight.boxOffice, 13477.45, 0.01);
  EXPECT_NEAR(eight.maxMoney, 9833.33, 0.01);
  // Profit is the distance from the budget in budgets: (13477.45 - 1000) / 1000 is 12.5 after
  // rounding.
  EXPECT_EQ(Distributor::profitText(eight.boxOffice, 1000), "x12.5");

  // Above 8.5 week two overtakes week one, so the scale follows week two: 2 x 24215.69.
  const auto ten = Distributor::computeTakings(10, 1000, 25);
  EXPECT_NEAR(ten.week2, 24215.69, 0.01);
  EXPECT_NEAR(ten.boxOffice, 65382.35, 0.01);
  EXPECT_NEAR(ten.maxMoney, 48431.37, 0.01);

  const auto even = Distributor::computeTakings(8.5, 1000, 25);
  EXPECT_DOUBLE_EQ(even.week2, even.week1);
  // A loss carries no sign: 400 back from 1000 is x0.6, and nothing back is x1.
  EXPECT_EQ(Distributor::profitText(400, 1000), "x0.6");
  EXPECT_EQ(Distributor::profitText(0, 1000), "x1");
}

TEST(DistributorTakingsTest, ColourBands) {
  // Each band includes its lower bound, at 9, 8, 6 and 5. NaN falls into the lowest band.
  const struct {
    double score;
    std::uint32_t color;
  } cases[] = {
      {9, RateColor::VERY_NICE}, {8.99, RateColor::NICE},     {8, RateColor::NICE},
      {7.99, RateColor::SIMPLE}, {6, RateColor::SIMPLE},      {5.99, RateColor::BAD},
      {5, RateColor::BAD},       {4.99, RateColor::VERY_BAD}, {std::nan(""), RateColor::VERY_BAD}};
  for (const auto& c : cases) EXPECT_EQ(RateColor::getColor(c.score), c.color) << c.score;
}

class DistributorTest : public ::testing::Test {
 protected:
  std::shared_ptr<Film> film(double score, double ads, double budget = 1000) {
    auto f = std::make_shared<Film>();
    f->setFilmScore(score);
    f->setAdsPercent(ads);
    f->setBudget(budget);
    f->setTipReview("Love and Princess - the best combination");
    return f;
  }
  // Advances in steps of a sixtieth of a second, as a running game would, so tweens and delayed
  // calls fire in their order.
  void play(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) clock.advance(1.0 / 60);
  }
  filmTests::FilmLang lang;
  velora::Juggler clock;
  engine::Counter money{0};
  Distributor block{clock, money};
};

TEST_F(DistributorTest, WeeksGrowOneAfterAnotherThenTheBoxOfficeIsPaidOnce) {
  // Before the first film the lines stand at fixed preview lengths, which changeFilm() replaces.
  EXPECT_DOUBLE_EQ(block.budgetLine().getLineScale(), 0.35);
  EXPECT_DOUBLE_EQ(block.weekLine(0).getLineScale(), 0.45);
  auto f = film(8, 25);
  block.changeFilm(f);
  EXPECT_NEAR(f->getBoxOffice(), 13477.45, 0.01);
  EXPECT_EQ(block.rateValue().getValue().text(), "8");
  EXPECT_EQ(block.rateValue().getValue().color(), RateColor::NICE);
  EXPECT_EQ(block.tipField().text(), "Love and Princess - the best combination");
  EXPECT_NEAR(block.budgetLine().getLineScale(), 1000 / 9833.33, 1e-6);
  EXPECT_EQ(block.weekLine(0).getLineScale(), 0);
  // By now the first bar is full at 4916.67 / 9833.33 = 0.5, while the third has not started. The
  // text cuts digits off instead of rounding, so 4916.67 reads 4.91 K.
  play(2.6);
  EXPECT_NEAR(block.weekLine(0).getLineScale(), 0.5, 1e-9);
  EXPECT_EQ(block.weekLine(0).getValueText().text(), "$ 4.91 K");
  EXPECT_EQ(block.weekLine(2).getLineScale(), 0);
  EXPECT_EQ(money.getNumber(), 0);
  play(5);
  EXPECT_NEAR(money.getNumber(), 13477.45, 0.01);
  EXPECT_EQ(block.boxOfficeValue().getValue().text(), "13.4 K");
  EXPECT_EQ(block.profitField().text(), "x12.5");
  EXPECT_EQ(block.profitField().color(), 0x00E553u);
  // Ten more seconds must not bring a second payment.
  play(10);
  EXPECT_NEAR(money.getNumber(), 13477.45, 0.01);
}

// Without advertising the whole budget is lost. The text x1 alone could also mean a gain, so the
// colour tells the two apart.
TEST_F(DistributorTest, NoAdvertisingTakesNothing) {
  block.changeFilm(film(9, 0));
  play(8);
  EXPECT_EQ(money.getNumber(), 0);
  EXPECT_EQ(block.weekLine(1).getLineScale(), 0);
  EXPECT_EQ(block.boxOfficeValue().getValue().text(), "0");
  EXPECT_EQ(block.profitField().text(), "x1");
  EXPECT_EQ(block.profitField().color(), 0xFF5252u);
}

TEST_F(DistributorTest, AReleaseBeforeThePayoutStillPaysTheEarlierFilmOnce) {
  auto first = film(8, 25);
  block.changeFilm(first);
  play(3);
  auto second = film(5, 10);  // 200 in all
  // Setting the next film pays the first one at once, three seconds in, and restarts the bars.
  block.changeFilm(second);
  EXPECT_NEAR(money.getNumber(), 13477.45, 0.01);
  EXPECT_EQ(block.weekLine(0).getLineScale(), 0);
  // This passes the moment at which the first film's own payout was due, so a leftover delayed
  // call would show up as extra money. The second payout falls between 7.4 and 7.6 seconds after
  // its release.
  play(7.4);
  EXPECT_NEAR(money.getNumber(), 13477.45, 0.01);
  play(0.2);
  EXPECT_NEAR(money.getNumber(), 13477.45 + second->getBoxOffice(), 0.01);
  play(10);
  EXPECT_NEAR(money.getNumber(), 13477.45 + second->getBoxOffice(), 0.01);
}

TEST_F(DistributorTest, EveryBarStaysInItsTrack) {
  // A score below 0 takes less than nothing: the bars' scale comes out thousands of times
  // the track (budget) or below 0 (the weeks).
  for (double score : {-0.01, -3.0, 10.0}) {
    SCOPED_TRACE(score);
    block.changeFilm(film(score, 25));
    play(8);
    // The drawn length is checked, not the scale, because the scale itself may leave the range
    // from 0 to 1.
    for (const auto* line :
         {&block.budgetLine(), &block.weekLine(0), &block.weekLine(1), &block.weekLine(2)}) {
      EXPECT_GE(line->getBarLength(), 0);
      EXPECT_LE(line->getBarLength(), line->getTrackLength() + 1e-9);
    }
  }
  // With a track of length 0 the bounds above would hold without proving anything.
  EXPECT_GT(block.budgetLine().getTrackLength(), 0);
}

}  // namespace
