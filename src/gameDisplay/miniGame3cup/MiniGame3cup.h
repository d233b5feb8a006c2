#pragma once
// The three-gifts bonus screen: three closed gifts hold 30, 40 and 50 percent of the money; one
// may be opened, and leaving shows the interstitial the bonus offer loaded.
#include <array>
#include <memory>

#include "gameDisplay/miniGame3cup/GiftView.h"
#include "gameDisplay/other/SimpleTextButton.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace engine {
class Counter;
}

namespace gameDisplay {
class AdsDirector;
}

namespace gameDisplay::miniGame3cup {

class MiniGame3cup : public velora::Sprite {
 public:
  static constexpr double GIFTS_GAP = 10;
  static const std::array<double, 3> VALUES;

  // Both must outlive the screen.
  MiniGame3cup(double width, double height, AdsDirector& adsDirector, engine::Counter& money);
  ~MiniGame3cup() override;

  // A fresh deal, then the screen shows.
  void show();
  void hide();
  // New order of the values, every gift closed, no prize yet.
  void prepare();

  GiftView& getGift(int index) { return *aGifts_[index]; }
  bool isPrizeReceived() const { return prizeReceived_; }
  bool isWaitingForAd() const { return waitingForAd_; }
  const velora::TextField& getAmountText() const { return *tfAmount_; }
  const velora::Sprite& getResultLine() const { return *result_; }
  other::SimpleTextButton& getExitButton() { return *exitButton_; }

 private:
  void onGiftTouch(velora::Event& e);
  void onExit();
  void onInterstitialClosed();

  AdsDirector& adsDirector_;
  engine::Counter& money_;
  std::array<std::shared_ptr<GiftView>, 3> aGifts_;
  std::shared_ptr<velora::Sprite> result_;
  std::shared_ptr<velora::TextField> tfAmount_;
  std::shared_ptr<other::SimpleTextButton> exitButton_;
  bool prizeReceived_ = false;
  bool waitingForAd_ = false;
};

}  // namespace gameDisplay::miniGame3cup
