#pragma once
// The resource kind ids used everywhere in the game.
#include <algorithm>
#include <array>
#include <string_view>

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

  // The goods a stock can hold.
  static constexpr std::array<std::string_view, 8> GOODS = {WOOD,       METAL, TIMBER, PROCESSOR,
                                                            SMARTPHONE, CAR,   OIL,    PROPERTY};
  static bool isGood(std::string_view type) {
    return std::find(GOODS.begin(), GOODS.end(), type) != GOODS.end();
  }
};

}  // namespace gameDisplay
