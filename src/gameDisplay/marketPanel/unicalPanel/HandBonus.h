#pragma once
// The tap-power item: each purchase adds half a second to what a tap on a business takes off
// its cycle, and the next one costs two stars more.
#include <functional>
#include <string>

#include "gameDisplay/marketPanel/unicalPanel/UnicalBasis.h"

namespace engine {
class Counter;
class Informator;
}  // namespace engine

namespace gameDisplay::marketPanel::unicalPanel {

class HandBonus : public UnicalBasis {
 public:
  using PlaySound = std::function<void(const std::string&)>;
  static constexpr const char* ID = "HandBonus";
  static constexpr double START_CLICK_TIME = 0.5;
  static constexpr double CLICK_TIME_STEP = 0.5;
  static constexpr int COST_STEP = 2;

  HandBonus(double width, int price, engine::Counter& stars, PlaySound playSound,
            engine::Informator& informator);

  void onStart() override;
  platform::StoreValue getDataArray() const override;
  void setDataArray(const platform::StoreValue& array) override;

  double getClickTime() const { return clickTime_; }
  int getStarCost() const { return starCost_; }

 protected:
  void onButtonTouch() override;

 private:
  void showState();

  engine::Counter& stars_;
  PlaySound playSound_;
  engine::Informator& informator_;
  double clickTime_ = START_CLICK_TIME;
  int starCost_;
};

}  // namespace gameDisplay::marketPanel::unicalPanel
