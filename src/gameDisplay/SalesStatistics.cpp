#include "gameDisplay/SalesStatistics.h"

#include <cmath>

#include "gameDisplay/InformatorNames.h"
#include "gameDisplay/ResourceTypes.h"

namespace gameDisplay {

using engine::storageSystem::Data;

void SalesStatistics::addDealOfSale(const std::string& resourceType, double amount) {
  if (resourceType != ResourceTypes::WOOD) return;
  soldWood_allTime_ += amount;
  informator_.changeValue(InformatorNames::SOLD_WOOD_FOR_ALL_TIME, soldWood_allTime_);
}

void SalesStatistics::onStore(Data& data) { data.putNumber("soldWood_allTime", soldWood_allTime_); }

void SalesStatistics::onRestore(const Data& data) {
  const double sold = data.getNumber("soldWood_allTime");
  soldWood_allTime_ = std::isnan(sold) ? 0 : sold;
  informator_.changeValue(InformatorNames::SOLD_WOOD_FOR_ALL_TIME, soldWood_allTime_);
}

}  // namespace gameDisplay
