#include "gameDisplay/otherStoreObjects/MoneyAndStars.h"

#include <cmath>

#include "engine/storageSystem/SavedNumbers.h"

namespace gameDisplay::otherStoreObjects {

using engine::storageSystem::Data;

void MoneyAndStars::onStore(Data& data) {
  data.putNumber("money", money_.getNumber());
  data.putNumber("stars", stars_.getNumber());
}

void MoneyAndStars::onRestore(const Data& data) {
  // NaN, an infinity or a negative amount (also a missing key) would make every later purchase
  // fail, or succeed, for good: the amount that stands stays.
  using engine::storageSystem::savedAmount;
  money_.setNumber(savedAmount(data, "money", money_.getNumber()));
  stars_.setNumber(savedAmount(data, "stars", stars_.getNumber()));
}

}  // namespace gameDisplay::otherStoreObjects
