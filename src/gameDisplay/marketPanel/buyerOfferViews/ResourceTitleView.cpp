/*
 * Builds a title row for one good that shows just its icon, centred across the row.
 */
#include "gameDisplay/marketPanel/buyerOfferViews/ResourceTitleView.h"

#include "gameDisplay/ResourceIcons.h"
#include "velora/Image.h"

namespace gameDisplay::marketPanel::buyerOfferViews {

namespace {
constexpr double kIconSize = 19;
}

ResourceTitleView::ResourceTitleView(std::string resType)
    : StackScrollItem(WIDTH, HEIGHT), resType_(std::move(resType)) {
  // Reads the member, not the parameter, whose text has already been moved away.
  auto icon = std::make_shared<velora::Image>(ResourceIcons::getIconTexture(resType_));
  icon->setScale(kIconSize / icon->height());
  icon->setPosition((WIDTH - icon->width()) / 2, (HEIGHT - kIconSize) / 2 + 1);
  icon->setTouchable(false);
  addChild(icon);
}

}  // namespace gameDisplay::marketPanel::buyerOfferViews
