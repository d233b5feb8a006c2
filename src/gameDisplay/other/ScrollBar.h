#pragma once
// A thin bar whose selector, when dragged, positions a list; it never follows the list.
#include <memory>

#include "engine/ui/stackScroll/StackScroll.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"

namespace gameDisplay::other {

class ScrollBar : public velora::Sprite {
 public:
  static constexpr double WIDTH = 8;

  // Built once the list holds its rows: the selector's size is fixed then.
  ScrollBar(double height, engine::ui::stackScroll::StackScroll& list);
  ~ScrollBar() override;

  const velora::Quad& getSelector() const { return *selector_; }

 private:
  void onTouch(velora::Event& e);

  double height_;
  engine::ui::stackScroll::StackScroll& list_;
  std::shared_ptr<velora::Quad> track_, selector_;
  bool active_ = false;
};

}  // namespace gameDisplay::other
