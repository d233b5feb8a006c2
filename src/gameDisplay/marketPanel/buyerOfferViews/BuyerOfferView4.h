#pragma once
// One buyer's offer in the buyers list: who, how much for how many, the unit price and Sell.
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/AnimButton.h"
#include "gameDisplay/marketPanel/buyerOfferViews/OfferView.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::marketPanel {
class Buyer;
class Offer;
}  // namespace gameDisplay::marketPanel

namespace gameDisplay::marketPanel::buyerOfferViews {

class BuyerOfferView4 : public OfferView {
 public:
  static constexpr double WIDTH = 255;
  static constexpr double HEIGHT = 50;
  static constexpr std::uint32_t UNIT_PRICE_COLOR = 0x11B849;
  static constexpr double SELL_PRESS_SCALE = 0.92;

  using OnSell = std::function<void(BuyerOfferView4&)>;

  // The buyer's logo texture is shared by all its rows.
  BuyerOfferView4(const Offer& offer, Buyer& buyer, OnSell onSell, double width = WIDTH);

  const std::string& getResourceType() const { return resourceType_; }
  double getResourceNum() const { return num_; }
  double getCost() const { return cost_; }
  double getAverCost() const { return cost_ / num_; }
  void setAverCostLight();
  bool isLit() const { return lightBack_ != nullptr; }
  void changeBack(bool striped) override;
  bool isStriped() const { return stripe_->visible(); }
  void destroy() override;

  engine::ui::AnimButton& getSellButton() { return *sellButton_; }
  const velora::TextField& getPriceText() const { return *tfPrice_; }
  const velora::TextField& getNumText() const { return *tfNum_; }
  const velora::TextField& getUnitPriceText() const { return *tfUnitPrice_; }
  const velora::TextField& getNameText() const { return *tfName_; }

  // The unit price as the row writes it: one decimal below 100, compact from there on.
  static std::string unitPriceText(double unitPrice);

 private:
  std::string resourceType_;
  double cost_, num_;
  OnSell onSell_;
  std::shared_ptr<velora::Sprite> stripe_;
  std::shared_ptr<velora::Quad> lightBack_;
  std::shared_ptr<velora::TextField> tfName_, tfPrice_, tfNum_, tfUnitPrice_;
  std::shared_ptr<engine::ui::AnimButton> sellButton_;
};

}  // namespace gameDisplay::marketPanel::buyerOfferViews
