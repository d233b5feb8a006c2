#pragma once
// The children of a container drop in from above one after another.
#include <map>
#include <memory>

#include "velora/Sprite.h"

namespace velora {
class Juggler;
}

namespace engine::gameFeatures::animations {

class FallAnim {
 public:
  static constexpr double DROP = 100;
  static constexpr double FALL_TIME = 0.4;

  FallAnim(velora::Juggler& clock, std::shared_ptr<velora::Sprite> container,
           double animationTime = 0.6);
  ~FallAnim();
  FallAnim(const FallAnim&) = delete;
  FallAnim& operator=(const FallAnim&) = delete;

  // Over the container's current children; their starts spread over animationTime.
  void play();

 private:
  struct Home {
    double y, alpha;
  };

  velora::Juggler& clock_;
  std::weak_ptr<velora::Sprite> container_;
  double animationTime_;
  // Where each child still falling belongs, so a replay mid-fall keeps its place.
  std::map<const velora::DisplayObject*, Home> falling_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine::gameFeatures::animations
