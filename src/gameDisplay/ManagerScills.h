#pragma once
// The two kinds of a manager's skill.
#include <string>

namespace gameDisplay {

class ManagerScills {
 public:
  static inline const std::string PROFIT_SCILL = "profitScill";
  static inline const std::string SPEED_SCILL = "speedScill";
};

}  // namespace gameDisplay
