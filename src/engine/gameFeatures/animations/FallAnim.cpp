/*
 * Lifts each child of a container by DROP, makes it transparent, and tweens it back to its own
 * height and alpha after a random delay. falling_ remembers those resting values until the child's
 * tween completes.
 */
#include "engine/gameFeatures/animations/FallAnim.h"

#include "velora/Juggler.h"
#include "velora/Random.h"
#include "velora/Transitions.h"
#include "velora/Tween.h"

namespace engine::gameFeatures::animations {

FallAnim::FallAnim(velora::Juggler& clock, std::shared_ptr<velora::Sprite> container,
                   double animationTime)
    : clock_(clock), container_(container), animationTime_(animationTime) {}

FallAnim::~FallAnim() = default;

void FallAnim::play() {
  auto container = container_.lock();
  if (!container) return;
  const int n = container->numChildren();
  if (n == 0) return;
  const double step = animationTime_ / n;
  for (int i = 0; i < n; ++i) {
    const std::shared_ptr<velora::DisplayObject>& child = container->childAt(i);
    Home home{child->y(), child->alpha()};
    // Mid-fall the child's current y and alpha are only passing values, so the remembered ones are
    // used and the old tween is dropped.
    if (auto it = falling_.find(child.get()); it != falling_.end()) {
      home = it->second;
      clock_.removeTweens(child.get());
    }
    falling_[child.get()] = home;
    child->setY(home.y - DROP);
    child->setAlpha(0);
    const velora::DisplayObject* key = child.get();
    clock_.tween(child, FALL_TIME, velora::Transitions::easeOutBack)
        ->animate(velora::TweenProperty::Y, home.y)
        .fadeTo(home.alpha)
        .delay(i * velora::Random::next() * step)
        .onComplete([this, key, alive = std::weak_ptr<bool>(alive_)] {
          if (!alive.expired()) falling_.erase(key);
        });
  }
}

}  // namespace engine::gameFeatures::animations
