/*
 * Works out what a released film earns, plays the three weeks as growing bars and adds the box
 * office to the money counter. changeFilm fixes the takings at once and starts the first bar; the
 * completion of each bar writes its amount and starts the next, and the third calls payout. The
 * paid_ flag ties the two routes to payout together: a film replaced during the show is paid
 * early, and no film is paid twice.
 */
#include "gameDisplay/filmsPanel/distributor/Distributor.h"

#include <cmath>

#include "AppFonts.h"
#include "AppStrings.h"
#include "engine/ui/CanvasExtended.h"
#include "engine/utils/FiniteAmounts.h"
#include "engine/utils/LargeNumbers.h"
#include "engine/utils/NumberText.h"
#include "engine/utils/Rounding.h"
#include "gameDisplay/filmsPanel/distributor/RateColor.h"
#include "velora/Quad.h"

namespace gameDisplay::filmsPanel::distributor {

namespace {
using engine::utils::LargeNumbers;

std::string oneDecimal(double x) {
  return engine::utils::numberText(engine::utils::nearestTenth(x));
}

std::string dollars(double x) { return "$ " + LargeNumbers::getLargeString(x); }
}  // namespace

// Here s is the score, b the budget and a the advertising share. For s = 6.5, b = 300 and a = 10
// the base is 300 * (0.2 + 0.5) = 210. The weeks then take 70, about 53.5 and 45.5, the box office
// is about 169, and maxMoney stays at 4 * 300 = 1200.
Distributor::Takings Distributor::computeTakings(double s, double b, double a) {
  Takings t;
  double base = 0;
  // Must be tested first: comparisons with NaN are false, so such a score would otherwise fall
  // into the highest band.
  if (std::isnan(s))
    base = 0;
  else if (s < 5)
    base = b * s / 5 * 0.2;
  else if (s < 7.5)
    base = b * (0.2 + (s - 5) / 3);
  else
    base = b * (1.2 + 18.8 * (s - 7.5) / 2);
  const double total = base * a / 10;
  t.week1 = total / 3;
  t.week2 = t.week1 * s / 8.5;
  t.week3 = t.week1 * s / 10;
  // Both weeks were multiplied by s, so they are NaN here even though the base is 0.
  if (std::isnan(s)) t.week2 = t.week3 = 0;
  t.boxOffice = engine::utils::finiteSum(engine::utils::finiteSum(t.week1, t.week2), t.week3);
  // maxMoney is the amount that a full bar stands for. Normally the budget fills a quarter of the
  // track; when the first week exceeds four budgets, the scale grows so that this week fills half.
  t.maxMoney = 4 * b;
  if (t.week1 > t.maxMoney) t.maxMoney = 2 * t.week1;
  if (t.week2 > t.week1) t.maxMoney = 2 * t.week2;
  return t;
}

std::string Distributor::profitText(double boxOffice, double budget) {
  // Avoids dividing by zero.
  if (budget == 0) return "x0";
  // The sign is dropped, and payout shows it by colour: 250 on a budget of 100 reads x1.5 in
  // green, 40 on the same budget reads x0.6 in red.
  return "x" + oneDecimal(std::abs(boxOffice - budget) / budget);
}

Distributor::Distributor(velora::Juggler& animClock, engine::Counter& money)
    : clock_(animClock), money_(money) {
  const auto font = AppFonts::NEW_MAIN_FONT;
  auto caption = std::make_shared<velora::TextField>(WIDTH, 16, AppStrings::curFilm.toString(),
                                                     font, 11, 0xFFFFFF);
  addChild(caption);

  auto box = std::make_shared<engine::ui::CanvasExtended>();
  box->beginFill(0x344677);
  box->drawRoundRectangle(0, 0, WIDTH, BOX_HEIGHT, 8);
  box->endFill();
  box->setY(18);
  addChild(box);

  const double x0 = 8, y0 = 22;
  lgBudget_ = std::make_shared<LineGraph>(clock_, WIDTH - 16, 0xFDA900);
  lgBudget_->changeDescr(AppStrings::budget.toString());
  lgBudget_->setPosition(x0, y0);
  lgBudget_->setLineWidth(0.35);
  addChild(lgBudget_);
  // Bar lengths shown before the first film; changeFilm replaces them.
  const double placeholders[3] = {0.45, 0.25, 0.10};
  for (int i = 0; i < 3; ++i) {
    auto lg = std::make_shared<LineGraph>(clock_, WIDTH - 16, 0x00E553);
    lg->changeDescr(AppStrings::weekN.replace(i + 1));
    lg->setPosition(x0, y0 + GRAPH_STEP * (i + 1));
    lg->setLineWidth(placeholders[i]);
    addChild(lg);
    lgWeeks_[i] = lg;
  }
  // The divider under the third week's bar, then the row of results.
  const double barsBottom = y0 + 3 * GRAPH_STEP + LineGraph::HEIGHT;
  divider_ = std::make_shared<velora::Quad>(WIDTH - 16, 1, 0x7898EB);
  divider_->setAlpha(0.5);
  divider_->setPosition(x0, barsBottom + 2);
  addChild(divider_);

  // Box office, score and the review box share the row; the review box keeps its 105 units.
  const double rowY = barsBottom + 5;
  const double feedbackX = WIDTH - x0 - FEEDBACK_WIDTH;
  tvBoxOffice_ =
      std::make_shared<TextAndValue>(BOX_OFFICE_WIDTH, AppStrings::boxOffice.toString(), 15);
  tvBoxOffice_->changeValue("$ 0", 0x15B8FF);
  tvBoxOffice_->setPosition(x0, rowY);
  addChild(tvBoxOffice_);
  tfProfit_ = std::make_shared<velora::TextField>(BOX_OFFICE_WIDTH, 14, "+$ 0", font, 10, 0x00E553);
  // Measured from the value's real position, since TextAndValue moves the value down when its
  // caption needs two lines.
  tfProfit_->setPosition(x0, rowY + tvBoxOffice_->getValue().y() + 17);
  addChild(tfProfit_);
  const double scoreX = x0 + BOX_OFFICE_WIDTH + 2;
  tvRate_ = std::make_shared<TextAndValue>(feedbackX - 4 - scoreX, AppStrings::filmScore.toString(),
                                           23, -2);
  tvRate_->changeValue("0", RateColor::VERY_BAD);
  tvRate_->setPosition(scoreX, rowY);
  addChild(tvRate_);
  pFeedback_ = std::make_shared<FeedBackPanel>(FEEDBACK_WIDTH);
  pFeedback_->setPosition(feedbackX, rowY);
  addChild(pFeedback_);

  auto strip = std::make_shared<velora::Quad>(WIDTH, 14, 0x000000);
  strip->setAlpha(0.3);
  strip->setY(18 + BOX_HEIGHT - 14);
  addChild(strip);
  tfTipReview_ = std::make_shared<velora::TextField>(WIDTH, 14, AppStrings::hereIsTip.toString(),
                                                     font, 8.5, 0xFFFFFF);
  tfTipReview_->setHAlign(velora::HAlign::Center);
  tfTipReview_->setVAlign(velora::VAlign::Center);
  tfTipReview_->setAlpha(0.4);
  tfTipReview_->setY(18 + BOX_HEIGHT - 14);
  addChild(tfTipReview_);
}

Distributor::~Distributor() {
  // Growth completions hold this block; stop them before it goes.
  for (auto& lg : lgWeeks_) lg->setLineWidth(lg->getLineScale());
}

void Distributor::changeFilm(std::shared_ptr<Film> film) {
  if (!film) return;
  // The previous film's takings are fixed since its release: it is paid now, once.
  if (!paid_) payout();
  // Must follow the payout above, which reads the old film through film_.
  film_ = std::move(film);
  paid_ = false;
  const double budget = film_->getBudget();
  takings_ = computeTakings(film_->getFilmScore(), budget, film_->getAdsPercent());
  // Stored before the bars start, because payout reads the amount back from the film.
  film_->setBoxOffice(takings_.boxOffice);

  lgBudget_->setLineWidth(takings_.maxMoney > 0 ? budget / takings_.maxMoney : 0);
  lgBudget_->setLineText(dollars(budget));
  for (auto& lg : lgWeeks_) {
    // Also stops a growth left from the previous film, whose completion would otherwise carry on
    // the old chain.
    lg->setLineWidth(0);
    lg->setLineText("$ 0");
  }
  growWeek(0);

  const double score = film_->getFilmScore();
  tvRate_->changeValue(std::isnan(score) ? "0" : oneDecimal(score), RateColor::getColor(score));
  tvBoxOffice_->changeValue("$ 0");
  pFeedback_->tfThemesValue->setText(oneDecimal(film_->getThemesCoef()) + " /10");
  pFeedback_->tfAllocationValue->setText(oneDecimal(film_->getAttributesCoef()) + " /10");
  tfTipReview_->setText(film_->getTipReview());
}

// Animates week i, counted from 0, and calls itself for the next week on completion. The amount is
// captured by value, so the text matches the bar that grew. At 2.5 seconds a bar, the payout comes
// after about 7.5 seconds of the clock's time.
void Distributor::growWeek(int i) {
  const double weeks[3] = {takings_.week1, takings_.week2, takings_.week3};
  const double amount = weeks[i];
  // Without budget and takings maxMoney is 0, and the check avoids 0 / 0.
  const double scale = takings_.maxMoney > 0 ? amount / takings_.maxMoney : 0;
  lgWeeks_[i]->setLineWidth(scale, true, [this, i, amount] {
    lgWeeks_[i]->setLineText(dollars(amount));
    if (i < 2)
      growWeek(i + 1);
    else
      payout();
  });
}

void Distributor::payout() {
  // Reached from the last bar or early from changeFilm; the flag is set before anything else, so a
  // second call does nothing.
  if (paid_ || !film_) return;
  paid_ = true;
  const double boxOffice = film_->getBoxOffice();
  const double budget = film_->getBudget();
  tvBoxOffice_->changeValue(LargeNumbers::getLargeString(boxOffice));
  tfProfit_->setText(profitText(boxOffice, budget));
  tfProfit_->setColor(boxOffice - budget >= 0 ? 0x00E553 : 0xFF5252);
  if (boxOffice > 0) money_.addSome(boxOffice);
}

}  // namespace gameDisplay::filmsPanel::distributor
