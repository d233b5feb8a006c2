#pragma once
// The base of the rows of the buyers list that carry an offer.
#include "engine/ui/stackScroll/StackScrollItem.h"

namespace gameDisplay::marketPanel::buyerOfferViews {

class OfferView : public engine::ui::stackScroll::StackScrollItem {
 public:
  OfferView(double width, double height) : StackScrollItem(width, height) {}

  // Striped rows help the eye along a long list.
  virtual void changeBack(bool striped) { (void)striped; }
};

}  // namespace gameDisplay::marketPanel::buyerOfferViews
