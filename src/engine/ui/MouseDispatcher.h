#pragma once
// The mouse-wheel source of the lists: every wheel turn on the stage, wherever the pointer is.
#include <memory>

#include "velora/Event.h"
#include "velora/Stage.h"

namespace engine::ui {

class MouseDispatcher : public velora::EventDispatcher {
 public:
  static constexpr const char* MOUSE_WHEEL = "mouseWheel_MouseDispatcher";

  // A null stage hears nothing.
  explicit MouseDispatcher(const std::shared_ptr<velora::Stage>& stage);
  ~MouseDispatcher() override;

  int getLastDelta() const { return lastDelta_; }

 private:
  void onWheel(velora::Event& e);

  std::weak_ptr<velora::Stage> stage_;
  int lastDelta_ = 0;
};

}  // namespace engine::ui
