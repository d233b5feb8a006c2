#pragma once
// The last entry of the business list: a request for a rating over a slow-moving background.
#include <memory>

#include "gameDisplay/businessesPanel/PanelItem.h"
#include "velora/Quad.h"

namespace engine {
class Informator;
}
namespace engine::ui::stackScroll {
class StackScroll;
}

namespace gameDisplay::businessesPanel {

class EndLine : public PanelItem {
 public:
  static constexpr double HEIGHT = 55;

  // The list must outlive the entry.
  EndLine(double width, engine::ui::stackScroll::StackScroll& businessScroll, bool needBack,
          engine::Informator& informator);
  ~EndLine() override;

  void onStart() override;
  void onStop() override;
  double getWidth() const override { return width_; }
  double getHeight() const override { return HEIGHT; }

  const velora::DisplayObject* background() const { return back_.get(); }

 private:
  void onPositionChanged();
  double width_;
  engine::ui::stackScroll::StackScroll& businessScroll_;
  bool needBack_;
  std::shared_ptr<velora::Sprite> back_;
  bool started_ = false;
};

}  // namespace gameDisplay::businessesPanel
