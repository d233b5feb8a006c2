#pragma once
// The named manager ids; the other eleven managers use the literals "none1" to "none11".
#include <string>

namespace gameDisplay {

class ManagerIds {
 public:
  static inline const std::string ZAMES = "zames";
  static inline const std::string RONALD = "ronald";
  static inline const std::string SMIDT = "smidt";
  static inline const std::string TORPEDA = "torpeda";
};

}  // namespace gameDisplay
