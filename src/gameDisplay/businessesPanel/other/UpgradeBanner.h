#pragma once
// The banner that rises over a business picture on a super or mega upgrade, shows the speed
// gain and the stars won, and sends the stars flying.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "velora/Geometry.h"
#include "velora/Image.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::businessesPanel::other {

class UpgradeBanner : public velora::Sprite {
 public:
  // Sends that many stars flying from a stage point to the stars counter.
  using FlyStars = std::function<void(int stars, velora::Point from)>;
  struct Look {
    // Top left, top right, bottom left, bottom right.
    std::array<std::uint32_t, 4> corners;
    std::string title;
    double titleSize;
    std::uint32_t titleShadow;
    double speedSize;
    // Where the speed label's top comes to rest, below the picture's top.
    double speedTop;
    std::uint32_t starsColor;
  };

  // Seconds from the start of a banner.
  static constexpr double RISE_TIME = 0.5;
  static constexpr double FADE_TIME = 0.2;
  static constexpr double TITLE_OUT = 2.3;
  static constexpr double SPEED_IN = 0.7, SPEED_IN_TIME = 0.15;
  static constexpr double STARS_IN = 0.9, STARS_IN_TIME = 0.15;
  static constexpr double ALL_OUT = 2.5;
  static constexpr double END = 2.7;
  static constexpr double BACK_ALPHA = 0.9;
  // The pieces rise this much while they fade in.
  static constexpr double RISE = 10;
  static constexpr double TITLE_MIDDLE = 30;
  static constexpr double STARS_TOP = 60;

  UpgradeBanner(double width, double height, FlyStars flyStars, Look look);

  bool isPlay() const { return isPlay_; }
  const velora::Quad& back() const { return *back_; }
  const velora::Sprite& titleLayout() const { return *title_; }
  const velora::TextField& titleText() const { return *tfTitle_; }
  const velora::Sprite& speedLayout() const { return *speedLayout_; }
  const velora::TextField& speedPercentText() const { return *tfSpeedPercent_; }
  const velora::Sprite& starsLayout() const { return *starsLayout_; }
  const velora::TextField& starsText() const { return *tfStars_; }

 protected:
  // Runs the banner; ignored while one of this object runs.
  void run(int stars, const std::string& speedText);

 private:
  void finish();
  void fadeIn(const std::shared_ptr<velora::DisplayObject>& o, double at, double time, double fromY,
              double toY);
  void fadeOut(const std::shared_ptr<velora::DisplayObject>& o, double at);

  double w_, h_;
  FlyStars flyStars_;
  Look look_;
  std::shared_ptr<velora::Quad> back_, maskRect_;
  std::shared_ptr<velora::Sprite> title_, speedLayout_, starsLayout_;
  std::shared_ptr<velora::TextField> tfTitle_, tfTitleShadow_, tfSpeed_, tfSpeedPercent_, tfStars_;
  std::shared_ptr<velora::Image> star_;
  bool isPlay_ = false;
};

}  // namespace gameDisplay::businessesPanel::other
