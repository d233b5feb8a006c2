#pragma once
// The ids of the two boosts; also their keys in the saved record.
#include <string>

namespace gameDisplay {

class ActivatorIds {
 public:
  static inline const std::string PROFIT_ACTIVATOR = "profitActivator";
  static inline const std::string SPEED_ACTIVATOR = "speedActivator";
};

}  // namespace gameDisplay
