#pragma once
// One of the market's buyers: its name, logo and colour, and what it buys at which prices.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gameDisplay/marketPanel/Offer.h"

namespace velora {
class Texture;
}

namespace gameDisplay::marketPanel {

class Buyer {
 public:
  // As an upper quantity bound: no bound.
  static constexpr double UMLIMITED = -1;
  static constexpr std::uint32_t DEFAULT_COLOR = 0x393939;

  Buyer(std::string name, std::string iconAsset, std::uint32_t color = DEFAULT_COLOR);

  // Good (or ResourceTypes::ANY), price coefficients, and the quantity bounds, both exclusive.
  void addRequirement(const std::string& resType, double minCoefCost, double maxCoefCost,
                      double minNum, double maxNum);

  // The first requirement that takes this good and quantity sets the price with one random
  // coefficient; none when no requirement fits (and then nothing random is drawn).
  std::optional<Offer> getOffer(const std::string& resType, double num, double unitCost) const;

  const std::string& getName() const { return name_; }
  std::uint32_t getColor() const { return color_; }
  const std::string& getIconAsset() const { return iconAsset_; }
  // The logo, made on the first call and shared by every row of this buyer afterwards.
  std::shared_ptr<velora::Texture> getIconTexture();

 private:
  std::string name_;
  std::string iconAsset_;
  std::uint32_t color_;
  std::vector<std::string> aResourcesTypes_;
  std::vector<double> aMinCoefCosts_;
  std::vector<double> aMaxCoefCosts_;
  std::vector<double> aMinNums_;
  std::vector<double> aMaxNums_;
};

}  // namespace gameDisplay::marketPanel
