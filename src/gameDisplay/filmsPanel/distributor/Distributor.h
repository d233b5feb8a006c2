#pragma once
// The current-film block: the film's budget and three weeks of takings, its score and review,
// and the payout of its box office when the third week has been shown.
#include <memory>

#include "engine/Counter.h"
#include "gameDisplay/filmsPanel/Film.h"
#include "gameDisplay/filmsPanel/distributor/FeedBackPanel.h"
#include "gameDisplay/filmsPanel/distributor/LineGraph.h"
#include "gameDisplay/filmsPanel/distributor/TextAndValue.h"
#include "velora/Juggler.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::filmsPanel::distributor {

class Distributor : public velora::Sprite {
 public:
  static constexpr double WIDTH = 230;
  static constexpr double BOX_HEIGHT = 158;
  static constexpr double FEEDBACK_WIDTH = 105;
  static constexpr double BOX_OFFICE_WIDTH = 50;
  // The bars stand this far apart; each one's caption lies beside the end of the one above.
  static constexpr double GRAPH_STEP = 19;

  struct Takings {
    double week1 = 0, week2 = 0, week3 = 0, boxOffice = 0, maxMoney = 0;
  };
  // What a film with that score, budget and advertising share takes in its three weeks.
  static Takings computeTakings(double score, double budget, double adsPercent);
  // "x" and |box office - budget| / budget, one decimal.
  static std::string profitText(double boxOffice, double budget);

  Distributor(velora::Juggler& animClock, engine::Counter& money);
  ~Distributor() override;
  // Releases a rated film. A film still waiting for its payout is paid at once.
  void changeFilm(std::shared_ptr<Film> film);

  const LineGraph& budgetLine() const { return *lgBudget_; }
  const LineGraph& weekLine(int i) const { return *lgWeeks_[static_cast<std::size_t>(i)]; }
  const TextAndValue& boxOfficeValue() const { return *tvBoxOffice_; }
  const TextAndValue& rateValue() const { return *tvRate_; }
  const velora::TextField& profitField() const { return *tfProfit_; }
  const velora::TextField& tipField() const { return *tfTipReview_; }
  const FeedBackPanel& feedback() const { return *pFeedback_; }
  const velora::Quad& divider() const { return *divider_; }

 private:
  void growWeek(int i);
  void payout();
  velora::Juggler& clock_;
  engine::Counter& money_;
  std::shared_ptr<Film> film_;
  bool paid_ = true;
  Takings takings_;
  std::shared_ptr<LineGraph> lgBudget_;
  std::shared_ptr<velora::Quad> divider_;
  std::shared_ptr<LineGraph> lgWeeks_[3];
  std::shared_ptr<TextAndValue> tvBoxOffice_, tvRate_;
  std::shared_ptr<velora::TextField> tfProfit_, tfTipReview_;
  std::shared_ptr<FeedBackPanel> pFeedback_;
};

}  // namespace gameDisplay::filmsPanel::distributor
