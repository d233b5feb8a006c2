#pragma once
// One loan tariff of the bank: its rate, its term and its two colours.
#include <cstdint>
#include <string>
#include <vector>

namespace gameDisplay::bankPanel {

class Tariff {
 public:
  // The colours are kept in the order given: the offer card runs from the first to the second.
  Tariff(std::string key, std::string name, double loanRate, double timeInMin,
         std::vector<std::uint32_t> colors);

  const std::string& getKey() const { return key_; }
  const std::string& getName() const { return name_; }
  // Percent per five minutes of term.
  double getLoanRate() const { return loanRate_; }
  // The term in minutes.
  double getTime() const { return timeInMin_; }
  const std::vector<std::uint32_t>& getColors() const { return aColors_; }

  // What a loan of obtainCost costs to repay: a whole number.
  double getRepaymentSum(double obtainCost) const;

 private:
  std::string key_;
  std::string name_;
  double loanRate_;
  double timeInMin_;
  std::vector<std::uint32_t> aColors_;
};

}  // namespace gameDisplay::bankPanel
