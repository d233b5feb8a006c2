#pragma once
// The upgrade price of a business row: "for" and the amount.
#include <memory>

#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::businessesPanel::other {

class ForMoney : public velora::Sprite {
 public:
  ForMoney(double width, double height);

  // "$ " + the amount, whole below a million.
  void changeNum(double amount);
  const velora::TextField& priceText() const { return *tfPrice_; }
  // From the left of "for" to the right of the price.
  double contentWidth() const;

 private:
  std::shared_ptr<velora::TextField> tfFor_, tfPrice_;
};

}  // namespace gameDisplay::businessesPanel::other
