#pragma once
// The full-screen stand-in for an ad of the desktop's simulated network: a card saying
// "Test advertisement" with a close button; a rewarded one counts down before it rewards and
// can be closed.
#include <functional>
#include <memory>
#include <string>

#include "velora/Quad.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"
#include "velora/Timer.h"

namespace velora {
class Event;
}

namespace platform {

class TestAdvertisement : public velora::Sprite {
 public:
  static constexpr const char* NAME = "testAdvertisement";
  static constexpr const char* CLOSE_NAME = "testAdvertisementClose";
  static constexpr const char* TITLE = "Test advertisement";

  // rewardSeconds is the countdown of a rewarded ad; 0 shows an interstitial.
  TestAdvertisement(double width, double height, int rewardSeconds, const std::string& fontName);
  ~TestAdvertisement() override;

  // Called when the countdown ends (rewarded ads only), and on a tap on the close button
  // while it may be closed.
  std::function<void()> onReward;
  std::function<void()> onClose;

  // Starts the countdown of a rewarded ad.
  void start();
  bool isClosable() const { return closable_; }
  velora::DisplayObject& closeButton() { return *closeButton_; }
  const velora::TextField& message() const { return *message_; }

 private:
  void onTick();
  void onCountdownEnd();
  void onCloseTouch(velora::Event& e);
  void setClosable(bool value);
  void showSecondsLeft();

  int rewardSeconds_;
  bool closable_;
  std::shared_ptr<velora::TextField> message_;
  std::shared_ptr<velora::Sprite> closeButton_;
  std::shared_ptr<velora::Quad> closeBack_;
  velora::Timer countdown_;
};

}  // namespace platform
