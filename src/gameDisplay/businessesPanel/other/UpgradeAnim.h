#pragma once
// The short glare over a business picture on every upgrade. (A plain version: a white flash.)
#include <memory>

#include "velora/Quad.h"
#include "velora/Sprite.h"

namespace gameDisplay::businessesPanel::other {

class UpgradeAnim : public velora::Sprite {
 public:
  UpgradeAnim(double width, double height);
  ~UpgradeAnim() override;
  // A call while it plays starts it over.
  void animate();
  int getPlayCount() const { return plays_; }

 private:
  std::shared_ptr<velora::Quad> glare_;
  int plays_ = 0;
};

}  // namespace gameDisplay::businessesPanel::other
