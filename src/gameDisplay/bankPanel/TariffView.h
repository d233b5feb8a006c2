#pragma once
// The offer card of one tariff: what it lends now, its rate and term, and what it costs.
#include <memory>
#include <string>

#include "engine/ui/AnimButton.h"
#include "gameDisplay/bankPanel/PanelItem.h"
#include "gameDisplay/bankPanel/Tariff.h"
#include "velora/TextField.h"

namespace gameDisplay::bankPanel {

class TariffView : public PanelItem {
 public:
  static constexpr const char* TOUCH = "tariffViewTouch";
  static constexpr double HEIGHT = 74;

  TariffView(Tariff tariff, double obtainCost, double width);

  // Sets the offered amount and its repayment sum, and rewrites both.
  void changeObtainCost(double obtainCost);
  const Tariff& getTariff() const { return tariff_; }
  double getObtainCost() const { return obtainCost_; }
  double getCost() const { return cost_; }
  double getWidth() const { return width_; }
  double getHeight() const { return HEIGHT; }
  void destroy() override;

  engine::ui::AnimButton& getButton() { return *button_; }
  const velora::TextField& getObtainText() const { return *tfObtain_; }
  const velora::TextField& getCostText() const { return *tfCost_; }
  const velora::TextField& getRateText() const { return *tfRate_; }
  const velora::TextField& getTimeText() const { return *tfTime_; }

 private:
  Tariff tariff_;
  double obtainCost_ = 0;
  double cost_ = 0;
  double width_;
  std::shared_ptr<engine::ui::AnimButton> button_;
  std::shared_ptr<velora::TextField> tfObtain_, tfCost_, tfRate_, tfTime_;
};

}  // namespace gameDisplay::bankPanel
