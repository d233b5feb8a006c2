#include "gameDisplay/otherStoreObjects/MoneyAndStars.h"

#include <cmath>

namespace gameDisplay::otherStoreObjects {

using engine::storageSystem::Data;

namespace {

// NaN (also a missing key) would make every later purchase fail for good.
double restored(const Data& data, const char* key, double current) {
  const double v = data.getNumber(key);
  return std::isnan(v) ? current : v;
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
