#pragma once
// What a one-time upgrade does to its business.
#include <string>

namespace gameDisplay {

class UpgradeTypes {
 public:
  static inline const std::string INCREASE_PROFIT = "increaseProfit";
  static inline const std::string DECREASE_TIME = "decreaseTime";
};

}  // namespace gameDisplay
