#include "gameDisplay/LevelAndXp.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/storageSystem/SavedNumbers.h"
#include "engine/utils/Rounding.h"

namespace gameDisplay {

using engine::storageSystem::Data;

namespace {

int clampToInt(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace

LevelAndXp::LevelAndXp(const std::vector<int>& xpPerLevel) {
  aNeedXp_.reserve(xpPerLevel.size() + 1);
  std::int64_t sum = 0;
  aNeedXp_.push_back(0);
  for (int amount : xpPerLevel) {
    sum += amount;
    aNeedXp_.push_back(clampToInt(sum));
  }
}

int LevelAndXp::threshold(int index) const {
  // A table shorter than the level can only come from a degenerate constructor argument.
  const int last = static_cast<int>(aNeedXp_.size()) - 1;
  return aNeedXp_[std::clamp(index, 0, last)];
}

bool LevelAndXp::raiseLevel() {
  bool rose = false;
  while (level_ + 1 < static_cast<int>(aNeedXp_.size()) && xp_ >= aNeedXp_[level_]) {
    ++level_;
    rose = true;
  }
  return rose;
}

void LevelAndXp::addXp(int amount) {
  if (amount == 0) return;
  xp_ = clampToInt(static_cast<std::int64_t>(xp_) + amount);
  const bool rose = raiseLevel();
  dispatchEventWith(XP_CHANGED);
  if (rose) dispatchEventWith(LEVEL_CHANGED);
}

int LevelAndXp::getNeedXp() const { return threshold(level_); }

double LevelAndXp::getLevelPercent() const {
  const double from = threshold(level_ - 1);
  const double to = threshold(level_);
  if (to <= from) return 100;
  return std::min(100.0, (xp_ - from) / (to - from) * 100);
}

void LevelAndXp::onStore(Data& data) { data.putNumber("xp", xp_); }

void LevelAndXp::onRestore(const Data& data) {
  // Experience is never below 0, so the experience still needed can never overflow; a count
  // past the int range is only cut to it.
  const double* saved = data.findNumber("xp");
  if (saved) engine::storageSystem::accepted(engine::storageSystem::isAmount(*saved));
  xp_ = saved ? std::max(0, engine::utils::toIntSafe(*saved)) : 0;
  level_ = 1;
  raiseLevel();
}

}  // namespace gameDisplay
