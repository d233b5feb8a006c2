#pragma once
// The ids of the twelve businesses, in business order (the order of the rows and start tables).
#include <array>

namespace gameDisplay {

class BusinessIds {
 public:
  static constexpr const char* BURGER_BUSINESS = "burgerBusiness";
  static constexpr const char* WOOD_BUSINESS = "woodBusiness";
  static constexpr const char* TIMBER_BUSINESS = "timberBusiness";
  static constexpr const char* METAL_BUSINESS = "metalBusiness";
  static constexpr const char* PROCESSOR_BUSINESS = "processorBusiness";
  static constexpr const char* SMARTPHONE_BUSINESS = "smartphoneBusiness";
  static constexpr const char* OIL_BUSINESS = "oilBusiness";
  static constexpr const char* CAR_BUSINESS = "carBusiness";
  // The property business.
  static constexpr const char* RENT_BUSINESS = "rentBusiness";
  static constexpr const char* SPACE_BUSINESS = "spaceBusiness";
  static constexpr const char* ROBOTS_BUSINESS = "robotsBusiness";
  static constexpr const char* FOOTBALL_BUSINESS = "footballBusiness";

  // All twelve, index = business index.
  static constexpr std::array<const char*, 12> ALL = {
      BURGER_BUSINESS,    WOOD_BUSINESS,       TIMBER_BUSINESS, METAL_BUSINESS,
      PROCESSOR_BUSINESS, SMARTPHONE_BUSINESS, OIL_BUSINESS,    CAR_BUSINESS,
      RENT_BUSINESS,      SPACE_BUSINESS,      ROBOTS_BUSINESS, FOOTBALL_BUSINESS};
};

}  // namespace gameDisplay
