#pragma once
// The best-price item: once bought, each good's best-paying offer is lit from the next set on.
#include <functional>
#include <string>

#include "gameDisplay/marketPanel/unicalPanel/UnicalBasis.h"

namespace engine {
class Counter;
class Informator;
}  // namespace engine

namespace gameDisplay::marketPanel::unicalPanel {

class BestPrice : public UnicalBasis {
 public:
  using PlaySound = std::function<void(const std::string&)>;
  static constexpr const char* ID = "bestPriceId";

  BestPrice(double width, int price, engine::Counter& stars, PlaySound playSound,
            engine::Informator& informator);

  void onStart() override;
  platform::StoreValue getDataArray() const override;
  void setDataArray(const platform::StoreValue& array) override;

  bool isBought() const { return isBought_; }

 protected:
  void onButtonTouch() override;

 private:
  int price_;
  engine::Counter& stars_;
  PlaySound playSound_;
  engine::Informator& informator_;
  bool isBought_ = false;
};

}  // namespace gameDisplay::marketPanel::unicalPanel
