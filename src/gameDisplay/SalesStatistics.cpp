/*
 * Keeps one running total of wood sold, which a sale raises and a restore replaces. Both paths
 * publish it under the same name, so the value board follows the field.
 */
#include "gameDisplay/SalesStatistics.h"

#include <cmath>

#include "engine/storageSystem/SavedNumbers.h"
#include "engine/utils/FiniteAmounts.h"
#include "gameDisplay/InformatorNames.h"
#include "gameDisplay/ResourceTypes.h"

namespace gameDisplay {

using engine::storageSystem::Data;

void SalesStatistics::addDealOfSale(const std::string& resourceType, double amount) {
  if (resourceType != ResourceTypes::WOOD) return;
  // The sum goes through finiteSum, as the total is kept across games and goes on growing.
  soldWood_allTime_ = engine::utils::finiteSum(soldWood_allTime_, amount);
  informator_.changeValue(InformatorNames::SOLD_WOOD_FOR_ALL_TIME, soldWood_allTime_);
}

void SalesStatistics::onStore(Data& data) { data.putNumber("soldWood_allTime", soldWood_allTime_); }

void SalesStatistics::onRestore(const Data& data) {
  // A bad value counts as none: the total starts from 0, as in a first run.
  soldWood_allTime_ = engine::storageSystem::savedAmount(data, "soldWood_allTime", 0);
  informator_.changeValue(InformatorNames::SOLD_WOOD_FOR_ALL_TIME, soldWood_allTime_);
}

}  // namespace gameDisplay
