#pragma once
// The upgrade price of a business row: "for" and the amount.
#include <memory>

#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::businessesPanel::other {

class ForMoney : public velora::Sprite {
 public:
  static constexpr double GAP = 3;

  // The width does not change the layout: the price grows with its text.
  ForMoney(double width, double height);

  // "$ " + the amount: whole with separators below a million, else three digits and a letter.
  void changeNum(double amount);
  const velora::TextField& forText() const { return *tfFor_; }
  const velora::TextField& priceText() const { return *tfPrice_; }
  // From the left of "for" to the right of the price.
  double contentWidth() const;

 private:
  std::shared_ptr<velora::TextField> tfFor_, tfPrice_;
};

}  // namespace gameDisplay::businessesPanel::other
