/*
 * Holds one person's capital and the size of its last change, in dollars and in percent. Capital
 * moves either by random steps or by a value given from outside, and both ways end in
 * recordChange(), which compares the new capital with the one before. Only the capital is saved
 * and restored.
 */
#include "gameDisplay/topRichestBusinessmans/Businessman.h"

#include <cmath>
#include <limits>

#include "engine/storageSystem/SavedNumbers.h"
#include "engine/utils/LargeNumbers.h"
#include "velora/Random.h"

namespace gameDisplay::topRichestBusinessmans {

Businessman::Businessman(std::string id, std::string name, std::string companyName, double capital,
                         double luck, double maxIncrement, double maxDecrement, bool isPlayer)
    : id_(std::move(id)),
      name_(std::move(name)),
      companyName_(std::move(companyName)),
      capital_(capital),
      luck_(luck),
      maxIncrement_(maxIncrement),
      maxDecrement_(maxDecrement),
      lastDollarIncrement_(std::numeric_limits<double>::quiet_NaN()),
      lastPercentIncrement_(std::numeric_limits<double>::quiet_NaN()),
      isPlayer_(isPlayer) {}

void Businessman::change(const std::string& name, const std::string& companyName) {
  name_ = name;
  companyName_ = companyName;
  dispatchEventWith(CHANGED);
}

// Each step records its own change, and the last call overwrites that with the change over all
// steps. From 100 to 110 to 99 it leaves -1 dollar and -1 percent.
void Businessman::updateCapitalByCoef(int steps) {
  const double before = capital_;
  for (int i = 0; i < steps; ++i) updateCapital();
  recordChange(before);
}

void Businessman::updateCapital() {
  static const double cap = engine::utils::LargeNumbers::getN("H");
  const double before = capital_;
  double change;
  // The first draw picks the direction, the second the size. With luck 65 and a maximum rise of
  // 35, draws of 0.4 and 0.5 lift 1000 by 17.5 percent to 1175; with a maximum fall of 20, draws
  // of 0.8 and 0.5 lower it to 900.
  if (100 * velora::Random::next() <= luck_)
    change = capital_ * (velora::Random::next() * maxIncrement_) / 100;
  else
    change = -capital_ * (velora::Random::next() * maxDecrement_) / 100;
  capital_ += change;
  // The cap is applied before the change is recorded, so the increment shows what was really
  // gained.
  if (capital_ > cap) capital_ = cap;
  recordChange(before);
}

void Businessman::updateCapitalByNewValue(double capital) {
  const double before = capital_;
  capital_ = capital;
  recordChange(before);
}

void Businessman::recordChange(double before) {
  lastDollarIncrement_ = capital_ - before;
  // Going from 200 to 250 gives 50 dollars and 25 percent; a start of zero is split off to avoid
  // dividing by it.
  if (before != 0) {
    lastPercentIncrement_ = lastDollarIncrement_ / before * 100;
  } else {
    // No percent exists from nothing; a rise from nothing reads as a doubling, no change as 0.
    lastPercentIncrement_ = lastDollarIncrement_ > 0 ? 100 : lastDollarIncrement_ < 0 ? -100 : 0;
  }
}

platform::StoreValue Businessman::getDataArray() const { return platform::StoreList{capital_}; }

// Unusable data leaves the capital as constructed. Restoring is not a change: the increments stay
// untouched and no event is sent.
void Businessman::setDataArray(const platform::StoreValue& array) {
  const auto* list = array.list();
  if (!list || list->empty()) return;
  if (const double* n = engine::storageSystem::amountAt(*list, 0)) capital_ = *n;
}

}  // namespace gameDisplay::topRichestBusinessmans
