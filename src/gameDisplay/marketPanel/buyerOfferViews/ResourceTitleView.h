#pragma once
// The title row of one good in the buyers list: the good's icon, centred.
#include <string>

#include "engine/ui/stackScroll/StackScrollItem.h"

namespace gameDisplay::marketPanel::buyerOfferViews {

class ResourceTitleView : public engine::ui::stackScroll::StackScrollItem {
 public:
  static constexpr double WIDTH = 90;
  static constexpr double HEIGHT = 25;

  explicit ResourceTitleView(std::string resType);

  const std::string& getResType() const { return resType_; }

 private:
  std::string resType_;
};

}  // namespace gameDisplay::marketPanel::buyerOfferViews
