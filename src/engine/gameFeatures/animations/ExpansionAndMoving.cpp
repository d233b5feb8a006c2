/*
 * Plays bursts of image copies that pop out around a start point and then fly to a finish point.
 * addTexture registers a picture under a key, and anim creates a Burst with its copies and starts
 * their spreading tweens. The first copy to finish spreading sends the whole burst into fly, and
 * the first to arrive ends it in finish. bursts_ owns the running bursts, while tween callbacks
 * hold weak references and check the burst's flags before acting.
 */
#include "engine/gameFeatures/animations/ExpansionAndMoving.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "velora/Image.h"
#include "velora/Juggler.h"
#include "velora/Random.h"
#include "velora/Texture.h"
#include "velora/Transitions.h"
#include "velora/Tween.h"

namespace engine::gameFeatures::animations {

// State shared by all copies of one anim call. flying lets only the first finished spread start
// the flight, and done makes callbacks that come later do nothing.
struct ExpansionAndMoving::Burst {
  std::vector<std::shared_ptr<velora::Image>> copies;
  std::vector<std::shared_ptr<velora::Tween>> bursts;
  double scale = 1;
  velora::Point finish;
  bool flying = false;
  bool done = false;
};

ExpansionAndMoving::ExpansionAndMoving(velora::Juggler& clock) : clock_(clock) {}

ExpansionAndMoving::~ExpansionAndMoving() {
  // Callbacks of tweens still under way point back here.
  for (auto& b : bursts_) b->done = true;
}

double ExpansionAndMoving::spread(int num, double maxSpread) {
  // With the default limit of 100, 3 copies give 20 + 15 = 35, while 20 copies would give 120 and
  // are cut to 100.
  return std::min(BASE_SPREAD + SPREAD_PER_COPY * num, maxSpread);
}

void ExpansionAndMoving::addTexture(std::shared_ptr<velora::Texture> texture,
                                    const std::string& key, double scale, double maxSpread) {
  aTexturesData_.push_back({key, std::move(texture), scale, maxSpread});
}

void ExpansionAndMoving::anim(const std::string& textureKey, int num,
                              std::optional<velora::Point> startPoint,
                              std::optional<velora::Point> finishPoint, double scaleImg) {
  auto data = std::find_if(aTexturesData_.begin(), aTexturesData_.end(),
                           [&](const TextureData& d) { return d.key == textureKey; });
  // A burst without copies would have no tween to end it and would stay in bursts_.
  if (data == aTexturesData_.end() || num <= 0) return;
  const velora::Point start = startPoint.value_or(startPoint_);
  const double d = spread(num, data->maxSpread);

  auto burst = std::make_shared<Burst>();
  burst->scale = data->scale * scaleImg;
  burst->finish = finishPoint.value_or(finishPoint_);
  bursts_.push_back(burst);
  // The burst holds these tweens, so a strong reference in their callbacks would form an ownership
  // cycle.
  std::weak_ptr<Burst> weak = burst;
  for (int i = 0; i < num; ++i) {
    auto img = std::make_shared<velora::Image>(data->texture);
    img->setPivot(img->quadWidth() / 2, img->quadHeight() / 2);
    img->setScale(0);
    img->setPosition(start.x, start.y);
    img->setTouchable(false);
    addChild(img);
    burst->copies.push_back(img);

    const double time = 0.2 + velora::Random::next() * 0.4;
    // d is the full width of the area: with d = 35 a copy lands at most 17.5 from the start on
    // each axis.
    const double dx = (velora::Random::next() - 0.5) * d;
    const double dy = (velora::Random::next() - 0.5) * d;
    auto t = clock_.tween(img, time, velora::Transitions::easeOut);
    t->scaleTo(burst->scale).moveTo(start.x + dx, start.y + dy).onComplete([this, weak] {
      auto b = weak.lock();
      if (!b || b->done || b->flying) return;
      b->flying = true;
      // Leaves on the next frame, so bursts ending in this same frame end where they should.
      clock_.delayCall(
          [this, weak] {
            if (auto b = weak.lock(); b && !b->done) fly(b);
          },
          0);
    });
    burst->bursts.push_back(t);

    const double angle = velora::Random::next() * std::numbers::pi;
    // Up to half a turn, in either direction with equal chance. This tween is not kept in the
    // burst, so fly does not cancel it and a copy may still turn while it flies.
    const double turn = velora::Random::next() < 0.5 ? -angle : angle;
    clock_.tween(img, 0.8)->animate([raw = img.get()] { return raw->rotation(); },
                                    [raw = img.get()](double v) { raw->setRotation(v); },
                                    img->rotation() + turn);
  }
}

void ExpansionAndMoving::fly(const std::shared_ptr<Burst>& burst) {
  // Copies still spreading leave for the target at once.
  for (auto& t : burst->bursts) t->cancel();
  std::weak_ptr<Burst> weak = burst;
  for (auto& img : burst->copies) {
    const double time = 0.6 + velora::Random::next() * 0.3;
    clock_.tween(img, time, velora::Transitions::easeIn)
        ->moveTo(burst->finish.x, burst->finish.y)
        .scaleTo(burst->scale)
        .onComplete([this, weak] {
          auto b = weak.lock();
          if (b && !b->done) finish(b);
        });
  }
}

void ExpansionAndMoving::finish(const std::shared_ptr<Burst>& burst) {
  // The fastest copy has arrived; the slower ones vanish on the way.
  burst->done = true;
  for (auto& img : burst->copies) {
    // Drops the remaining flight and rotation tweens, so none goes on moving a copy that has left
    // the layer.
    clock_.removeTweens(img.get());
    img->removeFromParent();
  }
  std::erase(bursts_, burst);
}

}  // namespace engine::gameFeatures::animations
