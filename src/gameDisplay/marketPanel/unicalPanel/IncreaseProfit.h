#pragma once
// The profit item: every purchase raises the profit of each business open at that moment by
// ten percent, for good; it can be bought again and again at the same price.
#include <functional>
#include <string>

#include "gameDisplay/marketPanel/unicalPanel/UnicalBasis.h"

namespace engine {
class Counter;
}

namespace gameDisplay {
class BusinessesPanel;
}

namespace gameDisplay::marketPanel::unicalPanel {

class IncreaseProfit : public UnicalBasis {
 public:
  using PlaySound = std::function<void(const std::string&)>;
  static constexpr double PERCENT = 10;

  IncreaseProfit(double width, int price, engine::Counter& stars, PlaySound playSound,
                 BusinessesPanel* businessesPanel);

 protected:
  void onButtonTouch() override;

 private:
  int price_;
  engine::Counter& stars_;
  PlaySound playSound_;
  BusinessesPanel* businessesPanel_;
};

}  // namespace gameDisplay::marketPanel::unicalPanel
