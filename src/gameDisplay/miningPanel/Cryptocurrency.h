#pragma once
// One made-up coin: its price takes a random step on each update and it keeps the last prices.
#include <cstdint>
#include <deque>
#include <string>

#include "engine/storageSystem/IWithDataArray.h"
#include "velora/Event.h"

namespace gameDisplay::miningPanel {

class Cryptocurrency : public velora::EventDispatcher,
                       public engine::storageSystem::IWithDataArray {
 public:
  static constexpr const char* UPDATED = "updatedCryptocurrency";
  static constexpr double START_COST = 100;
  static constexpr int MAX_SAVED_COSTS = 20;
  // The largest share a single step moves the price by.
  static constexpr double STEP = 0.2;

  // A negative nameColor means the coin's colour.
  Cryptocurrency(std::string img, std::string name, std::uint32_t color,
                 std::int64_t nameColor = -1);

  // One random step of the price, recorded in the history.
  void update();

  double getCost() const { return cost_; }
  // Oldest first, at most getMaxSavedCosts() prices.
  const std::deque<double>& getCosts() const { return aCosts_; }
  int getMaxSavedCosts() const { return MAX_SAVED_COSTS; }
  const std::string& getName() const { return name_; }
  const std::string& getImg() const { return img_; }
  std::uint32_t getColor() const { return color_; }
  std::uint32_t getNameColor() const { return nameColor_; }

  // [price]
  platform::StoreValue getDataArray() const override;
  void setDataArray(const platform::StoreValue& array) override;

 private:
  std::string img_;
  std::string name_;
  std::uint32_t color_;
  std::uint32_t nameColor_;
  double cost_ = START_COST;
  std::deque<double> aCosts_;
};

}  // namespace gameDisplay::miningPanel
