#pragma once
// The burst of dots that a tap sends up from a production bar.
#include <array>
#include <cstdint>
#include <memory>

#include "velora/Image.h"
#include "velora/Sprite.h"

namespace gameDisplay::businessesPanel::other {

class MiniLight {
 public:
  static constexpr int DOTS = 30;
  static constexpr double TIME = 1.5;
  // The highest a dot rises above the bar's top edge.
  static constexpr double RISE = 30;

  // Draws into container, which must outlive it; the dots are made once here.
  MiniLight(velora::Sprite& container, double width, double height, std::uint32_t color);
  MiniLight(const MiniLight&) = delete;
  MiniLight& operator=(const MiniLight&) = delete;

  // One burst; a new one takes every dot back wherever it is.
  void showLight();

  const std::array<std::shared_ptr<velora::Image>, DOTS>& dots() const { return aDots_; }

 private:
  velora::Sprite& container_;
  double w_, h_;
  std::array<std::shared_ptr<velora::Image>, DOTS> aDots_;
};

}  // namespace gameDisplay::businessesPanel::other
