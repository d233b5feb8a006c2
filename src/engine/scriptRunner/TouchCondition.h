#pragma once
// Turns true on a tap on the watched display object, once armed.
#include <memory>

#include "engine/scriptRunner/Condition.h"

namespace velora {
class DisplayObject;
}
namespace engine::ui {
class TouchDispetcher;
}

namespace engine::scriptRunner {

class TouchCondition : public Condition {
 public:
  explicit TouchCondition(velora::DisplayObject* watched);
  ~TouchCondition() override;

  void start() override { armed_ = true; }
  void stop() override { armed_ = false; }
  void destroy() override;

 private:
  void onTap();

  std::shared_ptr<engine::ui::TouchDispetcher> router_;
  bool armed_ = false;
};

}  // namespace engine::scriptRunner
