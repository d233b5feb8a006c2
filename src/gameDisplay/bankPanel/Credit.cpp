/*
 * Runs one loan through two phases on a one-second timer. First the progress climbs to 100 over
 * the tariff's term; after that each tick tries to take an instalment from the money counter until
 * the debt is gone. Paying in full can end either phase early, and both ways finish in complete().
 */
#include "gameDisplay/bankPanel/Credit.h"

#include <cmath>
#include <iterator>

#include "AppStrings.h"
#include "engine/Counter.h"
#include "engine/storageSystem/SavedNumbers.h"
#include "engine/utils/NumberText.h"
#include "engine/utils/Rounding.h"

namespace gameDisplay::bankPanel {

using engine::utils::nearest;
using engine::utils::nearestTenth;

namespace {

// NaN fails the comparison, so it becomes 0 just as negative and infinite amounts do.
double amountOrZero(double x) { return x >= 0 && std::isfinite(x) ? x : 0; }

}  // namespace

// The initialisers build on one another in the order the fields are declared: the term is read
// from tariff_ because the parameter has been moved from, and startCost_ copies the cleaned debt_.
Credit::Credit(engine::Counter& moneyCounter, Tariff tariff, double obtainCost, double debt)
    : moneyCounter_(moneyCounter),
      tariff_(std::move(tariff)),
      timeInMin_(tariff_.getTime()),
      obtainCost_(amountOrZero(obtainCost)),
      debt_(amountOrZero(debt)),
      startCost_(debt_),
      remainingTime_(timeInMin_),
      secTimer_(1000) {
  secTimer_.addEventListener(velora::Timer::TIMER, this, &Credit::onTick);
}

Credit::~Credit() { destroy(); }

void Credit::start() {
  if (completed_) return;
  if (progress_ >= 100) {
    progress_ = 100;
    isFineTime_ = true;
    // A loan restored after its term shows no time left rather than the whole term.
    remainingTime_ = 0;
  }
  secTimer_.start();
}

void Credit::destroy() {
  secTimer_.stop();
  secTimer_.removeEventListener(velora::Timer::TIMER, this, &Credit::onTick);
}

void Credit::onTick() {
  if (!isFineTime_) {
    // For a 5-minute term a tick adds 1 / 300 * 100 = 0.333; after 30 ticks the progress is 10 and
    // 4.5 minutes remain.
    progress_ += 1 / (timeInMin_ * 60) * 100;
    if (progress_ >= 100) {
      progress_ = 100;
      isFineTime_ = true;
    }
    remainingTime_ = (100 - progress_) / 100 * timeInMin_;
    dispatchEventWith(CHANGED);
    return;
  }
  // A repayment sum of 12000 gives 120 a second. When the money is short the debt stays as it is
  // and the next tick tries again.
  const double instalment = startCost_ * INSTALMENT_SHARE;
  if (!moneyCounter_.getSome(instalment)) return;
  debt_ -= instalment;
  // A hundred subtractions of 1 % often miss 0 by a rounding error; what is left then is dust,
  // not a 101st instalment.
  if (debt_ > 0 && debt_ <= instalment * 1e-6) debt_ = 0;
  dispatchEventWith(CHANGED);
  if (debt_ <= 0) complete();
}

bool Credit::repayAll() {
  if (completed_ || !moneyCounter_.getSome(debt_)) return false;
  debt_ = 0;
  dispatchEventWith(CHANGED);
  complete();
  return true;
}

void Credit::complete() {
  // Set before COMPLETE goes out, so a listener that calls start or repayAll again gets nowhere.
  completed_ = true;
  secTimer_.stop();
  dispatchEventWith(COMPLETE);
}

std::string Credit::getTimeText(double minutes) {
  if (minutes > 1)
    return engine::utils::numberText(nearestTenth(minutes)) + " " + AppStrings::min.toString();
  return engine::utils::numberText(nearest(minutes * 60)) + " " + AppStrings::sec.toString();
}

platform::StoreValue Credit::getDataArray() const {
  return platform::StoreList{obtainCost_, debt_, startCost_, progress_};
}

void Credit::setDataArray(const platform::StoreValue& array) {
  const auto* list = array.list();
  if (!list) return;
  // Must keep the order getDataArray writes, since the figures are matched by position alone.
  double* fields[] = {&obtainCost_, &debt_, &startCost_, &progress_};
  for (std::size_t i = 0; i < std::size(fields); ++i)
    if (const double* n = engine::storageSystem::amountAt(*list, i)) *fields[i] = *n;
  // No loan owes more than its repayment sum; a lost sum would make every instalment 0.
  if (startCost_ < debt_) startCost_ = debt_;
  dispatchEventWith(CHANGED);
}

}  // namespace gameDisplay::bankPanel
