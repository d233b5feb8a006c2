/*
 * Holds the terms of one loan offer and derives its repayment sum from them.
 */
#include "gameDisplay/bankPanel/Tariff.h"

#include "engine/utils/Rounding.h"

namespace gameDisplay::bankPanel {

Tariff::Tariff(std::string key, std::string name, double loanRate, double timeInMin,
               std::vector<std::uint32_t> colors)
    : key_(std::move(key)),
      name_(std::move(name)),
      loanRate_(loanRate),
      timeInMin_(timeInMin),
      aColors_(std::move(colors)) {}

double Tariff::getRepaymentSum(double obtainCost) const {
  // A rate of 2 over 10 minutes adds 10 / 5 * 2 = 4 percent, so 1000 is repaid as 1040.
  return engine::utils::nearest(obtainCost * (100 + timeInMin_ / 5 * loanRate_) / 100);
}

}  // namespace gameDisplay::bankPanel
