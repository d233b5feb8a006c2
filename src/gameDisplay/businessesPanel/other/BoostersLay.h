#pragma once
// The boost badges of a business row, growing leftwards from the widget's origin.
#include <memory>
#include <vector>

#include "velora/Image.h"
#include "velora/Sprite.h"

namespace gameDisplay::businessesPanel::other {

class BoostersLay : public velora::Sprite {
 public:
  static constexpr double GAP = 2;
  static constexpr double MOVE_TIME = 0.2;
  // A badge coming in drops from this much higher.
  static constexpr double DROP = 15;

  BoostersLay();
  ~BoostersLay() override;
  // The badge goes in at alpha 0 at the end of the list; nothing when it is shown.
  void showProfitBooster();
  void showTimeBooster();
  // The badge leaves at once; the rest close up.
  void hideProfitBooster();
  void hideTimeBooster();

  bool isProfitShown() const { return profit_->parent() == this; }
  bool isTimeShown() const { return time_->parent() == this; }
  const velora::Image& profitBadge() const { return *profit_; }
  const velora::Image& timeBadge() const { return *time_; }
  // How far the shown badges reach left of the widget's origin, at their places; 0 with none.
  double shownWidth() const;
  // The badges shown, in the order they came in.
  const std::vector<std::shared_ptr<velora::Image>>& currentBoosters() const {
    return aCurrentBoosters_;
  }

 private:
  void show(const std::shared_ptr<velora::Image>& badge);
  void hide(const std::shared_ptr<velora::Image>& badge);
  void layout();

  std::shared_ptr<velora::Image> profit_, time_;
  std::vector<std::shared_ptr<velora::Image>> aCurrentBoosters_;
};

}  // namespace gameDisplay::businessesPanel::other
