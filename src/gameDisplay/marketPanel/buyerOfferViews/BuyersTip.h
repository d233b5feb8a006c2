#pragma once
// The tip at the top of the buyers list; reused by every rebuild, so clearing the list keeps it.
#include "engine/ui/stackScroll/StackScrollItem.h"

namespace gameDisplay::marketPanel::buyerOfferViews {

class BuyersTip : public engine::ui::stackScroll::StackScrollItem {
 public:
  static constexpr double HEIGHT = 30;
  static constexpr std::uint32_t COLOR = 0xC0C0C0;

  explicit BuyersTip(double width);

  // Kept for the next rebuild: the list only takes it out.
  void destroy() override {}
};

}  // namespace gameDisplay::marketPanel::buyerOfferViews
