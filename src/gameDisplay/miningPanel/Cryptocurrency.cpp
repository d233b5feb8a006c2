#include "gameDisplay/miningPanel/Cryptocurrency.h"

#include <cmath>

#include "engine/storageSystem/SavedNumbers.h"
#include "velora/Random.h"

namespace gameDisplay::miningPanel {

Cryptocurrency::Cryptocurrency(std::string img, std::string name, std::uint32_t color,
                               std::int64_t nameColor)
    : img_(std::move(img)),
      name_(std::move(name)),
      color_(color),
      nameColor_(nameColor < 0 ? color : static_cast<std::uint32_t>(nameColor)) {}

void Cryptocurrency::update() {
  const bool down = velora::Random::next() < 0.5;
  const double factor = 1 + STEP * velora::Random::next();
  cost_ = down ? cost_ / factor : cost_ * factor;
  // The added unit keeps the price from ever sinking towards zero.
  cost_ += 1;
  aCosts_.push_back(cost_);
  while (static_cast<int>(aCosts_.size()) > MAX_SAVED_COSTS) aCosts_.pop_front();
  dispatchEventWith(UPDATED);
}

platform::StoreValue Cryptocurrency::getDataArray() const {
  return platform::StoreValue(platform::StoreList{cost_});
}

void Cryptocurrency::setDataArray(const platform::StoreValue& array) {
  const auto* list = array.list();
  if (!list || list->empty()) return;
  const double* cost = engine::storageSystem::amountAt(*list, 0);
  // A damaged price would stick at NaN or below zero for good: keep the current one.
  if (cost && engine::storageSystem::accepted(*cost > 0)) cost_ = *cost;
}

}  // namespace gameDisplay::miningPanel
