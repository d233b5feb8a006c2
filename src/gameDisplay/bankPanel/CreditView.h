#pragma once
// The card of one running loan: its figures, its term's progress, and repayment in full by a tap.
#include <memory>

#include "engine/ui/AnimButton.h"
#include "gameDisplay/bankPanel/Credit.h"
#include "gameDisplay/bankPanel/PanelItem.h"
#include "velora/Image.h"
#include "velora/Quad.h"
#include "velora/TextField.h"

namespace gameDisplay::bankPanel {

class CreditView : public PanelItem {
 public:
  static constexpr double HEIGHT = 92;
  static constexpr double BAR_WIDTH = 64;

  // Shows the loan and follows its changes until destroyed.
  CreditView(std::shared_ptr<Credit> credit, double width);
  ~CreditView() override;

  const std::shared_ptr<Credit>& getCredit() const { return credit_; }
  const Tariff& getTariff() const { return credit_->getTariff(); }
  double getWidth() const { return width_; }
  double getHeight() const { return HEIGHT; }
  // Stops following the loan and takes the card apart.
  void destroy() override;

  engine::ui::AnimButton& getButton() { return *button_; }
  const velora::TextField& getObtainText() const { return *tfObtain_; }
  const velora::TextField& getDebtText() const { return *tfDebt_; }
  const velora::TextField& getTimeText() const { return *tfTime_; }
  // The white fill's share of the bar, 0 to 1.
  double getBarFill() const { return barFill_->scaleX(); }
  const velora::Image& getStamp() const { return *stamp_; }

 private:
  void update();
  void onTouch();

  std::shared_ptr<Credit> credit_;
  double width_;
  bool destroyed_ = false;
  std::shared_ptr<engine::ui::AnimButton> button_;
  std::shared_ptr<velora::TextField> tfObtain_, tfDebt_, tfTime_;
  std::shared_ptr<velora::Quad> barFill_;
  std::shared_ptr<velora::Image> stamp_, signature_;
};

}  // namespace gameDisplay::bankPanel
