/*
 * Listens to the stock and turns its changing levels into totals that only grow. The change event
 * carries no kind or amount, so each one compares all goods with the levels seen last and
 * publishes the totals that rose.
 */
#include "gameDisplay/ResourceStatistics.h"

#include "engine/utils/FiniteAmounts.h"
#include "gameDisplay/InformatorNames.h"
#include "gameDisplay/ResourceTypes.h"

namespace gameDisplay {

namespace {

struct Good {
  const char* type;
  const char* name;
};

// A good's position here is also its index in both number arrays of the class.
constexpr std::array<Good, ResourceStatistics::GOODS> kGoods = {{
    {ResourceTypes::WOOD, InformatorNames::WOOD_FOR_ALL_TIME},
    {ResourceTypes::TIMBER, InformatorNames::TIMBER_FOR_ALL_TIME},
    {ResourceTypes::METAL, InformatorNames::METAL_FOR_ALL_TIME},
    {ResourceTypes::PROCESSOR, InformatorNames::PROCESSORS_FOR_ALL_TIME},
    {ResourceTypes::SMARTPHONE, InformatorNames::SMARTPHONES_FOR_ALL_TIME},
    {ResourceTypes::OIL, InformatorNames::OIL_FOR_ALL_TIME},
    {ResourceTypes::CAR, InformatorNames::CARS_FOR_ALL_TIME},
    {ResourceTypes::PROPERTY, InformatorNames::PROPERTY_FOR_ALL_TIME},
}};

}  // namespace

ResourceStatistics::~ResourceStatistics() {
  storage_.removeEventListener(ResourceStorage::RESOURCES_CHANGED, this,
                               &ResourceStatistics::onResourcesChanged);
}

void ResourceStatistics::start() {
  storage_.addEventListener(ResourceStorage::RESOURCES_CHANGED, this,
                            &ResourceStatistics::onResourcesChanged);
}

void ResourceStatistics::onResourcesChanged() {
  for (std::size_t i = 0; i < GOODS; ++i) {
    const double cur = storage_.getResourceInfo(kGoods[i].type);
    // Only a rise counts. Levels 10, 4 and 9 in turn add 10, nothing and 5, for a total of 15.
    if (cur > aPrevResNums_[i]) {
      aAllTimeResNums_[i] = engine::utils::finiteSum(aAllTimeResNums_[i], cur - aPrevResNums_[i]);
      informator_.changeValue(kGoods[i].name, aAllTimeResNums_[i]);
    }
    // Needed after a fall too: without it the later rise from 4 to 9 would be measured from 10 and
    // missed.
    aPrevResNums_[i] = cur;
  }
}

}  // namespace gameDisplay
