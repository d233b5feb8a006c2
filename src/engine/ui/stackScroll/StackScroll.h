#pragma once
// The vertical list: rows stacked without gaps, dragged with a rubber band at both ends, flung,
// sprung back into range, scrolled by the wheel, culled outside the view.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/MouseDispatcher.h"
#include "engine/ui/TouchDispetcher.h"
#include "engine/ui/stackScroll/StackScrollItem.h"
#include "velora/Juggler.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"
#include "velora/Transitions.h"

namespace engine::ui::stackScroll {

class StackScroll : public velora::Sprite {
 public:
  static constexpr const char* POSITIONS_CHANGED = "positionChanged";
  static constexpr double DRAG_THRESHOLD = 10;

  using Item = std::shared_ptr<StackScrollItem>;

  StackScroll(velora::Juggler& animClock, double width, double height, std::int64_t color = -1);
  ~StackScroll() override;

  // Appends (-1) or inserts before the row at index; a row already in the list moves.
  // Throws std::out_of_range for an index beyond the number of rows.
  void addItem(const Item& item, int index = -1);
  // Wraps any display object in a plain row of that size and appends it.
  Item addAnyItem(const std::shared_ptr<velora::DisplayObject>& object, double width = -1,
                  double height = -1);
  void removeItem(const Item& item, bool withAnim = true, bool withDestroy = true);
  // All rows when none are given.
  void removeItems(const std::vector<Item>* items = nullptr, bool withAnim = true);

  void changePadding(double top, double bottom = 0);
  void changeAlign(const std::string& align) { align_ = align; }
  // Removes the clipping mask for good.
  void changeMask(bool withMask);
  void allowMouseWheel() { allowMouseWheel_ = true; }
  void banMouseWheel() { allowMouseWheel_ = false; }
  bool isMouseWheelAllowed() const { return allowMouseWheel_; }
  // 0 puts the first row at the top pad, 1 the last row's bottom at the bottom pad.
  void setPosition(double f);
  using velora::Sprite::setPosition;
  // Restacks with animation, then springs back into range.
  void update();

  const std::vector<Item>& getItems() const { return items_; }
  int getItemIndex(const StackScrollItem* item) const;
  double getFullHeight() const;
  double getWidth() const { return width_; }
  double getHeight() const { return height_; }
  double getTopPad() const { return topPad_; }
  double getBottomPad() const { return bottomPad_; }
  bool isNeedScroll() const { return isNeedScroll_; }
  bool isScrollStarted() const { return isScrollStarted_; }
  TouchDispetcher& getTouchDispetcher() { return *router_; }

  double elasticPercent = 15;
  double elasticTime = 0.3;

 private:
  using Completion = std::function<void()>;
  enum class Mode { Finger, Free };

  void onTouchStarted();
  void onTouchMoved();
  void onTouchEnded();
  void onMouseWheel();

  void updatePositions(bool animated, Completion completion);
  void updateNeedScroll();
  void updateOptimization(bool earlyEnd);
  void moveItems(double target, double duration, velora::Transition transition,
                 Completion completion, Mode mode);
  void updateOutsidePositions(Completion completion = nullptr);
  // Tweens one end row's y; every step restacks the rest from it, culls and tells.
  void tweenEndRow(const Item& row, bool fromFirst, double toY, double duration,
                   velora::Transition transition, Completion completion);
  void restackFromFirst();
  void restackFromLast();
  void stopEnds();
  double bottomLimit() const { return height_ - bottomPad_; }
  Completion springBack();

  velora::Juggler& clock_;
  double width_, height_;
  double topPad_ = 0, bottomPad_ = 0;
  std::string align_;
  bool isNeedScroll_ = false;
  bool isScrollStarted_ = false;
  bool allowMouseWheel_ = false;
  double firstItemStartPosY_ = 0;
  std::deque<double> lastMovesY_;
  std::vector<Item> items_;
  std::shared_ptr<velora::Quad> maskQuad_, background_;
  std::shared_ptr<TouchDispetcher> router_;
  std::unique_ptr<MouseDispatcher> wheel_;
  // Cleared at teardown, so a late tween callback does nothing.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine::ui::stackScroll
