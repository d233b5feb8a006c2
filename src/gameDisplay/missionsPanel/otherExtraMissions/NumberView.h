#pragma once
// One digit tile of a puzzle: each tap counts its digit up, 9 wrapping to 0.
#include <cstdint>
#include <memory>

#include "velora/Sprite.h"

namespace velora {
class TextField;
}
namespace engine::ui {
class TouchDispetcher;
}

namespace gameDisplay::missionsPanel::otherExtraMissions {

class NumberView : public velora::Sprite {
 public:
  static constexpr const char* TOUCH = "touchNumberView";
  static constexpr double WIDTH = 20;
  static constexpr double HEIGHT = 21;

  explicit NumberView(std::uint32_t color);
  ~NumberView() override;
  int getNum() const { return num_; }
  // Later taps do nothing.
  void deactivate();
  bool isActive() const { return router_ != nullptr; }

 private:
  void onTap();
  int num_ = 0;
  std::shared_ptr<velora::TextField> text_;
  std::shared_ptr<engine::ui::TouchDispetcher> router_;
};

}  // namespace gameDisplay::missionsPanel::otherExtraMissions
