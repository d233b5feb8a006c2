#pragma once
// The money value of one unit of each resource kind.
#include <string_view>

namespace gameDisplay {

class ResourceCosts {
 public:
  static constexpr double MONEY = 1;
  static constexpr double WOOD = 2;
  static constexpr double TIMBER = 12.5;
  static constexpr double METAL = 25;
  static constexpr double PROCESSOR = 50;
  static constexpr double SMARTPHONE = 500;
  static constexpr double OIL = 2500;
  static constexpr double CAR = 18000;
  static constexpr double PROPERTY = 85000;

  // The value of one unit of the kind; -1 for anything that is no kind ("anyResourceType" too).
  static double getCost(std::string_view type);
};

}  // namespace gameDisplay
