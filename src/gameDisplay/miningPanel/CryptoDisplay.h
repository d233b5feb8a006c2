#pragma once
// The price monitor of one coin: bars of its last prices, the buy-price line of its contract,
// its name and rate.
#include <array>
#include <memory>

#include "velora/Quad.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::miningPanel {

class Cryptocurrency;
class CryptoContract;

class CryptoDisplay : public velora::Sprite {
 public:
  static constexpr double WIDTH = 111;
  static constexpr double HEIGHT = 23.7;
  static constexpr int BARS = 20;
  // The lowest and highest price of the history stand at these shares of the height.
  static constexpr double LOW = 0.1;
  static constexpr double HIGH = 0.9;
  // The name and the rate, right of the graph.
  static constexpr double LABELS_WIDTH = 62;

  // Both must outlive the monitor; it follows the coin for the whole run.
  CryptoDisplay(double width, double height, Cryptocurrency& cryptocurrency,
                CryptoContract& contract);
  ~CryptoDisplay() override;

  double getGraphHeight() const { return height_; }
  double getBarHeight(int k) const { return aLines_[k]->quadHeight(); }
  bool isBuyLineVisible() const { return buyLine_->visible(); }
  // Above the monitor's bottom.
  double getBuyLineHeight() const { return height_ - buyLine_->y(); }
  const velora::TextField& getRateText() const { return *tfRate_; }

 private:
  void onUpdate();
  // The height of a price among the history's min and max.
  double heightOf(double price, double min, double max) const;

  Cryptocurrency& cryptocurrency_;
  CryptoContract& contract_;
  double width_, height_;
  std::array<std::shared_ptr<velora::Quad>, BARS> aLines_;
  std::shared_ptr<velora::Quad> buyLine_;
  std::shared_ptr<velora::TextField> tfRate_;
};

}  // namespace gameDisplay::miningPanel
