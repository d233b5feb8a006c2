#pragma once
// The resource kind ids used everywhere in the game.

namespace gameDisplay {

class ResourceTypes {
 public:
  // A wildcard in buyers' requirements: any good.
  static constexpr const char* ANY = "anyResourceType";
  // Money as a business input or profit kind; never kept in the stock.
  static constexpr const char* MONEY = "moneyResourceType";
  static constexpr const char* WOOD = "woodResourceType";
  static constexpr const char* METAL = "metalResourceType";
  static constexpr const char* TIMBER = "timberResourceType";
  static constexpr const char* PROCESSOR = "processorResourceType";
  static constexpr const char* SMARTPHONE = "smartphoneResourceType";
  static constexpr const char* CAR = "carResourceType";
  static constexpr const char* OIL = "oilResourceType";
  static constexpr const char* PROPERTY = "propertyResourceType";
};

}  // namespace gameDisplay
