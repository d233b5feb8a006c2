#pragma once
// The top bar's bonus offer: every 1.8 minutes, once a bonus interstitial is loaded, a spinning
// gift is offered for ten seconds; a touch opens the three-gifts game.
#include <functional>
#include <memory>
#include <string>

#include "velora/Image.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"
#include "velora/Timer.h"

namespace gameDisplay {
class AdsDirector;
}
namespace gameDisplay::miniGame3cup {
class MiniGame3cup;
}

namespace gameDisplay::topPanel {

class BonusButton : public velora::Sprite {
 public:
  using PlaySound = std::function<void(const std::string&)>;

  static constexpr double updateTime = 1.8 * 60 * 1000;
  static constexpr int adrenalinTime = 10;
  static constexpr double SPIN_PAUSE = 1.5;
  static constexpr double SPIN_TIME = 0.5;

  // All three must outlive the button.
  BonusButton(AdsDirector& adsDirector, PlaySound playSound, miniGame3cup::MiniGame3cup& gifts);
  ~BonusButton() override;

  void onStart();

  bool isOffering() const { return visible(); }
  // Waiting for an asked-for interstitial.
  bool isLoading() const { return loading_; }
  const velora::TextField& getTimeText() const { return *tfTime_; }
  const velora::Image& getIcon() const { return *icon_; }

 private:
  void onWaitTimer();
  void onLoaded();
  void onFailed();
  void offer();
  void onOfferTick();
  void onTouch(velora::Event& e);
  void endOffer();
  void stopListeningToAds();
  void setTimeLeft(int seconds);

  AdsDirector& adsDirector_;
  PlaySound playSound_;
  miniGame3cup::MiniGame3cup& gifts_;
  std::shared_ptr<velora::Sprite> iconHolder_;
  std::shared_ptr<velora::Image> icon_;
  std::shared_ptr<velora::TextField> tfTime_;
  velora::Timer waitTimer_{updateTime, 0};
  velora::Timer offerTimer_{1000, adrenalinTime};
  bool loading_ = false;
};

}  // namespace gameDisplay::topPanel
