#pragma once
// The video speed boost: each rewarded video watched to the end makes every business three
// times faster for 60 seconds. Not saved: a new run starts idle.
#include <functional>
#include <memory>

#include "gameDisplay/businessesPanel/mainPanel/activatorsPanel/ProgressLine.h"
#include "kel/utils/SimplifyTouchListener.h"
#include "velora/Image.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"
#include "velora/Timer.h"

namespace gameDisplay {
class AdsDirector;
}
namespace gameDisplay::marketPanel {
class VideoLoadingPanel;
}

namespace gameDisplay::businessesPanel::mainPanel::activatorsPanel {

class VideoActivator : public velora::Sprite {
 public:
  static constexpr double TICK_MS = 250;
  static constexpr int TICKS = 240;
  static constexpr std::uint32_t FACE_COLOR = 0xFFC12D;
  static constexpr std::uint32_t INK_COLOR = 0x825112;

  // What the boost reaches: the ad director, the loading overlay and the roster's superSpeed.
  struct Links {
    AdsDirector* ads = nullptr;
    marketPanel::VideoLoadingPanel* overlay = nullptr;
    std::function<void(bool on)> superSpeed;
  };

  // Reaches them through the game screen, at each tap (the overlay is built after the list).
  VideoActivator();
  explicit VideoActivator(std::function<Links()> links);
  ~VideoActivator() override;

  bool isBoosting() const { return mDeactivationTimer_.running(); }
  bool isWaitingForVideo() const { return listening_ != nullptr; }
  const velora::TextField& getDescription() const { return *mDescrField_; }
  const ProgressLine& getProgressLine() const { return *mProgressLine_; }
  double getFaceWidth() const { return face_->quadWidth() * face_->scaleX(); }

 private:
  void onTap();
  void stopListening();
  void onVideoComplete();
  void onFailed();
  void onClosed();
  void onTick();
  void onBoostEnd();

  std::function<Links()> resolveLinks_;
  // The director listened to while a video is awaited.
  AdsDirector* listening_ = nullptr;
  std::function<void(bool)> superSpeed_;
  velora::Timer mDeactivationTimer_{TICK_MS, TICKS};
  std::shared_ptr<velora::Image> face_;
  std::shared_ptr<velora::TextField> mDescrField_;
  std::shared_ptr<ProgressLine> mProgressLine_;
  std::unique_ptr<kel::utils::SimplifyTouchListener> mSimplifier_;
};

}  // namespace gameDisplay::businessesPanel::mainPanel::activatorsPanel
