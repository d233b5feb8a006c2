#pragma once
// The tile of one good a shop sells: its icon, units per second and the price tag.
#include <cstdint>
#include <memory>
#include <string>

#include "velora/Quad.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::businessesPanel::stores::resourcesStore {

class ResourceRect : public velora::Sprite {
 public:
  static constexpr double WIDTH = 54;
  static constexpr double HEIGHT = 65;
  // Prices from this one up are written short and without cents.
  static constexpr double SHORT_PRICE = 999;

  ResourceRect(const std::string& resourceType, std::uint32_t color);

  void change(double unitsPerSecond, double unitPrice);
  double getWidth() const { return WIDTH; }

  const velora::TextField& amountText() const { return *tfAmount_; }
  const velora::TextField& priceText() const { return *tfPrice_; }
  const velora::TextField& centsText() const { return *tfCents_; }
  bool centsShown() const { return tfCents_->visible(); }

 private:
  std::string type_;
  std::shared_ptr<velora::TextField> tfAmount_, tfPrice_, tfCents_;
  std::shared_ptr<velora::Quad> centsLine_;
  std::shared_ptr<velora::Sprite> tag_;
  double tagWidth_ = 0;
};

}  // namespace gameDisplay::businessesPanel::stores::resourcesStore
