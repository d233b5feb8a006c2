/*
 * Keeps a buyer's requirements as five parallel lists and turns a good, a quantity and a unit cost
 * into an offer by the first requirement that fits, so where two overlap, the one added earlier
 * sets the price.
 */
#include "gameDisplay/marketPanel/Buyer.h"

#include "engine/utils/Rounding.h"
#include "gameDisplay/ResourceTypes.h"
#include "velora/PictureCache.h"
#include "velora/Random.h"
#include "velora/Texture.h"

namespace gameDisplay::marketPanel {

Buyer::Buyer(std::string name, std::string iconAsset, std::uint32_t color)
    : name_(std::move(name)), iconAsset_(std::move(iconAsset)), color_(color) {}

void Buyer::addRequirement(const std::string& resType, double minCoefCost, double maxCoefCost,
                           double minNum, double maxNum) {
  aResourcesTypes_.push_back(resType);
  aMinCoefCosts_.push_back(minCoefCost);
  aMaxCoefCosts_.push_back(maxCoefCost);
  aMinNums_.push_back(minNum);
  aMaxNums_.push_back(maxNum);
}

std::optional<Offer> Buyer::getOffer(const std::string& resType, double num,
                                     double unitCost) const {
  for (std::size_t i = 0; i < aResourcesTypes_.size(); ++i) {
    const bool good = aResourcesTypes_[i] == resType || aResourcesTypes_[i] == ResourceTypes::ANY;
    const bool aboveMin = num > aMinNums_[i];
    const bool belowMax = aMaxNums_[i] == UMLIMITED || num < aMaxNums_[i];
    if (!good || !aboveMin || !belowMax) continue;
    // With coefficients 0.5 to 1.5 and a draw of 0.25, c is 0.75, so 100 units at a cost of 2 are
    // priced at 150.
    const double c =
        aMinCoefCosts_[i] + velora::Random::next() * (aMaxCoefCosts_[i] - aMinCoefCosts_[i]);
    // The offer names the good asked for, even when the requirement said ANY.
    return Offer(resType, engine::utils::nearest(num * unitCost * c), num);
  }
  return std::nullopt;
}

std::shared_ptr<velora::Texture> Buyer::getIconTexture() {
  return velora::PictureCache::get(iconAsset_);
}

}  // namespace gameDisplay::marketPanel
