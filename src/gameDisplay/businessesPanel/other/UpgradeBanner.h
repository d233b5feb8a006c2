#pragma once
// The banner that rises over a business picture on a super or mega upgrade, shows the speed
// gain and the stars won, and sends the stars flying. (A plain version of both banners.)
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "velora/Geometry.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::businessesPanel::other {

class UpgradeBanner : public velora::Sprite {
 public:
  using FlyStars = std::function<void(int stars, velora::Point from)>;
  struct Look {
    std::array<std::uint32_t, 4> corners;
    std::string title;
    double titleSize;
    std::uint32_t starsColor;
  };
  UpgradeBanner(double width, double height, FlyStars flyStars, Look look);
  ~UpgradeBanner() override;

  bool isPlay() const { return isPlay_; }

 protected:
  // Ignored while a banner of this object runs.
  void run(int stars, const std::string& speedText);

 private:
  void finish();
  std::array<velora::DisplayObject*, 4> parts() const {
    return {back_.get(), tfTitle_.get(), tfSpeed_.get(), tfStars_.get()};
  }
  double w_, h_;
  FlyStars flyStars_;
  std::shared_ptr<velora::Quad> back_;
  std::shared_ptr<velora::TextField> tfTitle_, tfSpeed_, tfStars_;
  bool isPlay_ = false;
};

}  // namespace gameDisplay::businessesPanel::other
