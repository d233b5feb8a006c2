#pragma once
// The states of a boost; each is also the type of the event that announces entering it.
#include <string>

namespace gameDisplay {

class ActivatorStates {
 public:
  static inline const std::string READY_TO_ACTIVATE = "readyToActivate";
  static inline const std::string ACTIVATED = "activated";
  static inline const std::string LOADING = "loading";
};

}  // namespace gameDisplay
