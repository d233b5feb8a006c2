#pragma once
// The rate item: opens the game's page in the outside app store, free, on every tap.
#include "gameDisplay/marketPanel/unicalPanel/UnicalBasis.h"

namespace engine {
class Counter;
}

namespace gameDisplay::marketPanel::unicalPanel {

class RateGame : public UnicalBasis {
 public:
  static constexpr const char* ID = "RateGame";
  static constexpr double SHIFT = 6;

  RateGame(double width, engine::Counter& stars);

  platform::StoreValue getDataArray() const override;
  void setDataArray(const platform::StoreValue& array) override;

 protected:
  void onButtonTouch() override;

 private:
  // Nothing sets it; kept for the saved layout.
  bool isUsed_ = false;
};

}  // namespace gameDisplay::marketPanel::unicalPanel
