#include "gameDisplay/otherStoreObjects/MoneyAndStars.h"

#include <cmath>

#include "engine/storageSystem/SavedNumbers.h"

namespace gameDisplay::otherStoreObjects {

using engine::storageSystem::Data;

namespace {

// NaN, an infinity or a negative amount (also a missing key) would make every later purchase
// fail, or succeed, for good.
double restored(const Data& data, const char* key, double current) {
  return engine::storageSystem::amountOr(data.getNumber(key), current);
}

}  // namespace

void MoneyAndStars::onStore(Data& data) {
  data.putNumber("money", money_.getNumber());
  data.putNumber("stars", stars_.getNumber());
}

void MoneyAndStars::onRestore(const Data& data) {
  money_.setNumber(restored(data, "money", money_.getNumber()));
  stars_.setNumber(restored(data, "stars", stars_.getNumber()));
}

}  // namespace gameDisplay::otherStoreObjects
