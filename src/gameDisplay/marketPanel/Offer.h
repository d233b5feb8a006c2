#pragma once
// One buyer's bid for a good: a whole price for a real quantity.
#include <string>

namespace gameDisplay::marketPanel {

class Offer {
 public:
  Offer(std::string resType, double cost, double num)
      : resType_(std::move(resType)), cost_(cost), num_(num) {}

  const std::string& getResourceType() const { return resType_; }
  // The whole price, in money.
  double getCost() const { return cost_; }
  // The quantity, never rounded.
  double getNum() const { return num_; }
  double getUnitCost() const { return cost_ / num_; }

 private:
  std::string resType_;
  double cost_;
  double num_;
};

}  // namespace gameDisplay::marketPanel
