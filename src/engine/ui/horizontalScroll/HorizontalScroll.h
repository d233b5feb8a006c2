#pragma once
// A horizontal strip of items that follows the finger and stops at its ends, without inertia.
#include <memory>
#include <vector>

#include "engine/ui/horizontalScroll/HorizontalScrollItem.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"

namespace engine::ui::horizontalScroll {

class HorizontalScroll : public velora::Sprite {
 public:
  static constexpr double GAP = 8;

  HorizontalScroll(double width, double height, bool withMask);
  ~HorizontalScroll() override;

  // Placed GAP units right of the previous item; the first keeps its own x.
  void addItem(const std::shared_ptr<HorizontalScrollItem>& item);
  // 0 shows the left end, 1 the right end.
  void setPosition(double f);
  using velora::Sprite::setPosition;

  const velora::Sprite& getItemLayer() const { return *layer_; }
  const std::vector<std::shared_ptr<HorizontalScrollItem>>& getItems() const { return items_; }
  double getLastItemRightX() const { return lastItemRightX_; }

 private:
  void onTouch(velora::Event& e);

  double width_, height_;
  std::shared_ptr<velora::Quad> mask_, touchQuad_;
  std::shared_ptr<velora::Sprite> layer_;
  std::vector<std::shared_ptr<HorizontalScrollItem>> items_;
  double lastItemRightX_ = 0;
};

}  // namespace engine::ui::horizontalScroll
