/*
 * Finds a cost by comparing the given text with the ids in a fixed table, money included, and
 * returns the first match.
 */
#include "gameDisplay/ResourceCosts.h"

#include "gameDisplay/ResourceTypes.h"

namespace gameDisplay {

double ResourceCosts::getCost(std::string_view type) {
  struct Entry {
    std::string_view type;
    double cost;
  };
  static constexpr Entry table[] = {
      {ResourceTypes::MONEY, MONEY},
      {ResourceTypes::WOOD, WOOD},
      {ResourceTypes::TIMBER, TIMBER},
      {ResourceTypes::METAL, METAL},
      {ResourceTypes::PROCESSOR, PROCESSOR},
      {ResourceTypes::SMARTPHONE, SMARTPHONE},
      {ResourceTypes::OIL, OIL},
      {ResourceTypes::CAR, CAR},
      {ResourceTypes::PROPERTY, PROPERTY},
  };
  for (const Entry& e : table) {
    if (e.type == type) return e.cost;
  }
  // Real costs start at 1, so a negative result can only mean an unknown kind.
  return -1;
}

}  // namespace gameDisplay
