#pragma once
// Keys of the pictures registered with the fly-to-counter animation.

namespace gameDisplay {

class ExpansionTypes {
 public:
  static constexpr const char* STARS = "stars_ExpansionTypes";
};

}  // namespace gameDisplay
