#pragma once
// The rate item: opens the game's page in the outside app store, free, on every tap: it
// neither takes nor gives stars.
#include "gameDisplay/marketPanel/unicalPanel/UnicalBasis.h"

namespace gameDisplay::marketPanel::unicalPanel {

class RateGame : public UnicalBasis {
 public:
  static constexpr const char* ID = "RateGame";
  static constexpr double SHIFT = 6;

  explicit RateGame(double width);

  platform::StoreValue getDataArray() const override;
  void setDataArray(const platform::StoreValue& array) override;

 protected:
  void onButtonTouch() override;

 private:
  // Nothing sets it; kept for the saved layout.
  bool isUsed_ = false;
};

}  // namespace gameDisplay::marketPanel::unicalPanel
