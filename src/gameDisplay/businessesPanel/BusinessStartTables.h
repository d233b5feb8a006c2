#pragma once
// The start values of the twelve businesses, computed once from the game's growth rules.
#include <array>
#include <string>
#include <vector>

namespace gameDisplay::businessesPanel {

class BusinessStartTables {
 public:
  static constexpr int COUNT = 12;

  struct Entry {
    std::string id;
    // Input kinds and amounts per cycle, money first; both empty for a business without inputs.
    std::vector<std::string> costsTypes;
    std::vector<double> costs;
    std::string profitType;
    double profit = 0;  // units of the profit type per cycle, unrounded
    double upgradeCost = 0;
    double time = 0;  // cycle time, seconds
    bool locked = true;
    double unlockCost = 0;
    int unlockStarCost = 0;
    int unlockLevel = 0;
  };

  // The twelve entries in business order.
  static const std::array<Entry, COUNT>& all();
  static const Entry& get(int index) { return all().at(index); }
};

}  // namespace gameDisplay::businessesPanel
