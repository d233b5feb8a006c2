/*
 * Stacks rows vertically and scrolls them by tweening one leading row, from which the others are
 * placed: the first row as a rule, the last when a gap would show at the lower end. Touch, wheel
 * and setPosition all go through moveItems, which picks the leader and softens any travel past an
 * end; tweenEndRow then animates it and restacks the rest on each update. Flings and wheel steps
 * finish in updateOutsidePositions, which springs the list back. The rows' own y values are the
 * scroll state; no separate offset is kept.
 */
#include "engine/ui/stackScroll/StackScroll.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/ui/stackScroll/StackScrollAlign.h"
#include "velora/Velora.h"

namespace engine::ui::stackScroll {

namespace {

constexpr double kFollowTime = 0.1;
constexpr double kFlingOvershoot = 0.05;  // of the rubber band, so 0.75 % of the overshoot
constexpr double kShortestCutFling = 0.08;
constexpr double kWheelStep = 25, kWheelTime = 0.2;
constexpr double kQuickWheelStep = 30, kQuickWheelTime = 0.1;
constexpr double kRestackTime = 0.2;
constexpr double kRemoveShift = 100, kRemoveTime = 0.3, kRemoveStagger = 0.05;
constexpr double kSetPositionTime = 0.1;
constexpr std::size_t kFlingSamples = 3;

}  // namespace

StackScroll::StackScroll(velora::Juggler& animClock, double width, double height,
                         std::int64_t color)
    : clock_(animClock), width_(width), height_(height), align_(StackScrollAlign::LEFT) {
  maskQuad_ = std::make_shared<velora::Quad>(width, height);
  addChild(maskQuad_);
  setMask(maskQuad_);
  if (color >= 0) {
    background_ = std::make_shared<velora::Quad>(width, height, static_cast<std::uint32_t>(color));
    addChild(background_);
  }
  router_ = std::make_shared<TouchDispetcher>(this);
  router_->addEventListener(TouchDispetcher::TOUCH_STARTED, this, &StackScroll::onTouchStarted);
  router_->addEventListener(TouchDispetcher::TOUCH_MOVED, this, &StackScroll::onTouchMoved);
  router_->addEventListener(TouchDispetcher::TOUCH_ENDED, this, &StackScroll::onTouchEnded);
  velora::Velora* framework = velora::Velora::current();
  // Without a current framework the dispatcher gets no stage, and the list simply hears no wheel.
  wheel_ = std::make_unique<MouseDispatcher>(framework ? framework->stagePtr() : nullptr);
  wheel_->addEventListener(MouseDispatcher::MOUSE_WHEEL, this, &StackScroll::onMouseWheel);
}

StackScroll::~StackScroll() {
  *alive_ = false;
  router_->destroy();
}

// ---- rows ----

void StackScroll::addItem(const Item& item, int index) {
  if (!item) return;
  // -1 appends. A row already in the list is taken out before it is put back, so its highest index
  // is one lower: with three rows, a new one may go to 3, one of the three only to 2.
  if (index < -1 ||
      index > static_cast<int>(items_.size()) +
                  (std::find(items_.begin(), items_.end(), item) != items_.end() ? -1 : 0))
    throw std::out_of_range("StackScroll:addItem - Неверный индекс");
  auto it = std::find(items_.begin(), items_.end(), item);
  if (it != items_.end()) items_.erase(it);
  if (index == -1)
    items_.push_back(item);
  else
    items_.insert(items_.begin() + index, item);
  addChild(item);
  // LEFT has no branch here: such a row keeps the x it came with.
  if (align_ == StackScrollAlign::CENTER)
    item->setX((width_ - item->getWidth()) / 2);
  else if (align_ == StackScrollAlign::RIGHT)
    item->setX(width_ - item->getWidth());
  // Every other row is placed from the first one, so only a new first row needs a y of its own.
  // This also brings a scrolled list back to its top.
  if (items_.size() == 1 || index == 0) item->setY(topPad_);
  updatePositions(false, springBack());
  updateNeedScroll();
}

StackScroll::Item StackScroll::addAnyItem(const std::shared_ptr<velora::DisplayObject>& object,
                                          double width, double height) {
  auto row = std::make_shared<StackScrollItem>(width, height);
  row->addChild(object);
  addItem(row);
  return row;
}

void StackScroll::removeItem(const Item& item, bool withAnim, bool withDestroy) {
  if (!item) return;
  auto it = std::find(items_.begin(), items_.end(), item);
  const bool inList = it != items_.end();
  if (inList) items_.erase(it);
  // The row has already left items_, so it no longer scrolls with the list; the others close the
  // gap once its slide is over.
  if (withAnim && inList) {
    updateNeedScroll();
    std::weak_ptr<bool> alive = alive_;
    std::weak_ptr<StackScrollItem> weak = item;
    clock_.removeTweens(item.get());
    clock_.tween(item, kRemoveTime, velora::Transitions::easeIn)
        ->animate(velora::TweenProperty::X, item->x() - kRemoveShift)
        .onComplete([this, alive, weak, withDestroy] {
          auto row = weak.lock();
          if (row) {
            if (withDestroy) row->destroy();
            row->removeFromParent();
          }
          if (!alive.expired()) updatePositions(true, springBack());
        });
    return;
  }
  // A row that is not in the list also ends up here and is taken from its parent all the same.
  clock_.removeTweens(item.get());
  if (withDestroy) item->destroy();
  item->removeFromParent();
  updatePositions(false, springBack());
  updateNeedScroll();
}

void StackScroll::removeItems(const std::vector<Item>* items, bool withAnim) {
  if (items_.empty()) return;
  // A copy is needed because the rows to remove may be items_ itself, which is emptied just below.
  const std::vector<Item> given = items ? *items : items_;
  std::erase_if(items_, [&](const Item& row) {
    return std::find(given.begin(), given.end(), row) != given.end();
  });
  updateNeedScroll();
  int shown = 0;
  for (const Item& row : given) {
    if (!row) continue;
    clock_.removeTweens(row.get());
    // Only visible rows slide out, each 0.05 seconds after the one before, so the third starts at
    // 0.1; hidden rows are destroyed at once.
    if (withAnim && row->visible()) {
      std::weak_ptr<StackScrollItem> weak = row;
      clock_.tween(row, kRemoveTime, velora::Transitions::easeIn)
          ->animate(velora::TweenProperty::X, row->x() - kRemoveShift)
          .fadeTo(0)
          .delay(kRemoveStagger * shown)
          .onComplete([weak] {
            if (auto r = weak.lock()) r->destroy();
          });
      ++shown;
    } else {
      row->destroy();
    }
  }
  updatePositions(withAnim, springBack());
}

// Only stores the values; no row moves until the next call that places them.
void StackScroll::changePadding(double top, double bottom) {
  topPad_ = top;
  bottomPad_ = bottom;
}

void StackScroll::changeMask(bool withMask) {
  if (withMask || !maskQuad_) return;
  setMask(nullptr);
  maskQuad_->removeFromParent();
  maskQuad_->dispose();
  maskQuad_.reset();
}

int StackScroll::getItemIndex(const StackScrollItem* item) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i].get() == item) return static_cast<int>(i);
  return -1;
}

// Counts the rows alone; setPosition adds the paddings itself.
double StackScroll::getFullHeight() const {
  double sum = 0;
  for (const Item& row : items_) sum += row->getHeight();
  return sum;
}

void StackScroll::update() { updatePositions(true, springBack()); }

void StackScroll::setPosition(double f) {
  // With a height of 300, rows of 500 in all and paddings of 10 and 20, f = 0 gives 10 and f = 1
  // gives -220, where the last row ends at 280, just above its padding.
  const double target = (height_ - (getFullHeight() + topPad_ + bottomPad_)) * f + topPad_;
  moveItems(target, kSetPositionTime, velora::Transitions::linear, nullptr, Mode::Free);
}

// ---- placement ----

StackScroll::Completion StackScroll::springBack() {
  // The clock may run the completion after this list is gone, so the callback checks a weak flag
  // before it uses the list.
  std::weak_ptr<bool> alive = alive_;
  return [this, alive] {
    if (!alive.expired()) updateOutsidePositions();
  };
}

void StackScroll::restackFromFirst() {
  for (std::size_t i = 1; i < items_.size(); ++i)
    items_[i]->setY(items_[i - 1]->y() + items_[i - 1]->getHeight());
}

void StackScroll::restackFromLast() {
  // Needs at least one row, since size() - 1 would wrap round on an empty list; tweenEndRow checks
  // for that before calling.
  for (std::size_t i = items_.size() - 1; i-- > 0;)
    items_[i]->setY(items_[i + 1]->y() - items_[i]->getHeight());
}

// Without animation the completion runs before this call returns, also for an empty list; with it,
// the end of the first row's tween triggers it.
void StackScroll::updatePositions(bool animated, Completion completion) {
  if (items_.empty()) {
    if (completion) completion();
    return;
  }
  if (!animated) {
    restackFromFirst();
    updateOptimization(false);
    if (completion) completion();
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  // The first row keeps its place and the others close up to it. After rows above it were removed
  // it may sit below the top padding, which is why callers pass springBack as the completion.
  double target = items_.front()->y();
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const Item& row = items_[i];
    if (i > 0) target += items_[i - 1]->getHeight();
    clock_.removeTweens(row.get());
    auto& tween = clock_.tween(row, kRestackTime, velora::Transitions::easeOut)
                      ->animate(velora::TweenProperty::Y, target);
    // One row carries the callbacks for all, so visibility is updated and the completion called
    // once, not once per row.
    if (i == 0) {
      tween.onUpdate([this, alive] {
        if (!alive.expired()) updateOptimization(true);
      });
      tween.onComplete([alive, completion] {
        if (!alive.expired() && completion) completion();
      });
    }
  }
}

void StackScroll::updateNeedScroll() {
  const double room = height_ - topPad_ - bottomPad_;
  double sum = 0;
  isNeedScroll_ = false;
  for (const Item& row : items_) {
    sum += row->getHeight();
    if (sum > room) {
      isNeedScroll_ = true;
      return;
    }
  }
}

// A row counts as hidden only when wholly outside: with a height of 300, one that ends at 0 stays
// visible and one that starts at 300 does not. earlyEnd relies on an earlier pass over the same
// order; after an insert or removal a hidden row says nothing about those below it, so
// updatePositions asks for a full pass.
void StackScroll::updateOptimization(bool earlyEnd) {
  for (const Item& row : items_) {
    const double top = row->y();
    if (top + row->getHeight() < 0) {
      row->setVisible(false);
      row->onStackScrollOptimization(true);
    } else if (top >= height_) {
      // Rows below one that was hidden already were hidden with it.
      if (earlyEnd && !row->visible()) return;
      row->setVisible(false);
      row->onStackScrollOptimization(true);
    } else {
      row->setVisible(true);
      row->onStackScrollOptimization(false);
    }
  }
}

// Scrolling tweens run on the first or the last row only, so clearing these two halts the scroll.
void StackScroll::stopEnds() {
  if (items_.empty()) return;
  clock_.removeTweens(items_.front().get());
  clock_.removeTweens(items_.back().get());
}

void StackScroll::tweenEndRow(const Item& row, bool fromFirst, double toY, double duration,
                              velora::Transition transition, Completion completion) {
  std::weak_ptr<bool> alive = alive_;
  clock_.tween(row, duration, transition)
      ->animate(velora::TweenProperty::Y, toY)
      .onUpdate([this, alive, fromFirst] {
        // Rows can be removed while the tween runs, so the list may be empty by now.
        if (alive.expired() || items_.empty()) return;
        if (fromFirst)
          restackFromFirst();
        else
          restackFromLast();
        // Visibility is settled before the event goes out, so its listeners see the finished
        // layout.
        updateOptimization(true);
        dispatchEventWith(POSITIONS_CHANGED);
      })
      .onComplete([alive, completion] {
        if (!alive.expired() && completion) completion();
      });
}

// target is the y wanted for the first row, and m is the travel this means for the whole stack.
// Past an end, Finger mode follows by a fraction of the overshoot, while Free mode goes only a
// small part of that and takes less time.
void StackScroll::moveItems(double target, double duration, velora::Transition transition,
                            Completion completion, Mode mode) {
  if (items_.empty()) return;
  stopEnds();
  const Item first = items_.front();
  const Item last = items_.back();
  const double m = target - first->y();
  const double limit = bottomLimit();
  const double band = elasticPercent / 100;
  const double lastBottom = last->y() + last->getHeight();
  // Free motions stop short of their target: only their travel's share of the time is used.
  auto cut = [&](double travel) {
    // A free move of 400 in 1 second that is cut to 100 takes 0.25 seconds, which keeps its
    // average speed; the floor also serves when there is nothing to travel.
    return std::abs(m) > 0 ? std::max(kShortestCutFling, duration * travel / std::abs(m))
                           : kShortestCutFling;
  };

  if (lastBottom + m < limit) {
    // The move would show empty space under the end: the last row leads, on a rubber band.
    const double overshoot = limit - (lastBottom + m);
    double toBottom;
    if (mode == Mode::Finger) {
      // With elasticPercent at 15, an overshoot of 100 shows a gap of 15 here; the free branch
      // below would show 0.75.
      toBottom = limit - overshoot * band;
    } else {
      // Already past the end, a free motion goes no further out; completing at once lets the
      // spring back start without delay.
      if (lastBottom < limit) {
        if (completion) completion();
        return;
      }
      toBottom = limit - overshoot * band * kFlingOvershoot;
      duration = cut(std::abs(toBottom - lastBottom));
    }
    tweenEndRow(last, false, toBottom - last->getHeight(), duration, transition, completion);
    return;
  }

  double toY = target;
  if (target > topPad_) {
    if (mode == Mode::Finger) {
      // The same rubber band at the top: with a padding of 10 and 15 percent, a target of 110
      // becomes 25.
      toY = topPad_ + (target - topPad_) * band;
    } else {
      if (first->y() > topPad_) {
        if (completion) completion();
        return;
      }
      toY = topPad_ + (target - topPad_) * band * kFlingOvershoot;
      duration = cut(std::abs(toY - first->y()));
    }
  }
  tweenEndRow(first, true, toY, duration, transition, completion);
}

void StackScroll::updateOutsidePositions(Completion completion) {
  if (items_.empty()) return;
  stopEnds();
  // Rows may have changed height since the last check, and the choice below depends on the result.
  updateNeedScroll();
  const Item first = items_.front();
  const Item last = items_.back();
  const double limit = bottomLimit();
  // A list that fits goes to the top padding from wherever it is; a longer one moves only if a gap
  // shows at one end. Otherwise nothing moves and the completion is not called.
  if (first->y() > topPad_ || !isNeedScroll_) {
    tweenEndRow(first, true, topPad_, elasticTime, velora::Transitions::easeOut, completion);
  } else if (last->y() + last->getHeight() < limit) {
    tweenEndRow(last, false, limit - last->getHeight(), elasticTime, velora::Transitions::easeOut,
                completion);
  }
}

// ---- input ----

void StackScroll::onTouchStarted() {
  if (items_.empty()) return;
  updateNeedScroll();
  stopEnds();  // a running fling or spring back stops where it is
  isScrollStarted_ = false;
  // Each move is applied as this y plus the whole movement so far, so the lag of the follow tween
  // does not add up.
  firstItemStartPosY_ = items_.front()->y();
  lastMovesY_.clear();
}

void StackScroll::onTouchMoved() {
  if (items_.empty()) return;
  const velora::Point movement = router_->getMovement();
  // Small or sideways movements leave the list still; once the vertical travel has reached the
  // threshold, the scroll stays on until the touch ends.
  if (isNeedScroll_ && !isScrollStarted_ && std::abs(movement.y) >= DRAG_THRESHOLD)
    isScrollStarted_ = true;
  if (!isScrollStarted_) return;
  lastMovesY_.push_front(router_->getLastMove().y);
  if (lastMovesY_.size() > kFlingSamples) lastMovesY_.pop_back();
  moveItems(firstItemStartPosY_ + movement.y, kFollowTime, velora::Transitions::linear, nullptr,
            Mode::Finger);
}

void StackScroll::onTouchEnded() {
  if (items_.empty()) return;
  if (!isScrollStarted_) {
    // A tap during a spring back or a wheel step must not leave the list beyond its end.
    updateNeedScroll();
    const double firstY = items_.front()->y();
    const double lastBottom = items_.back()->y() + items_.back()->getHeight();
    // A list that fits has just one right place, so any offset from the top padding counts.
    const bool outside =
        isNeedScroll_ ? (firstY > topPad_ || lastBottom < bottomLimit()) : firstY != topPad_;
    if (outside) updateOutsidePositions();
    return;
  }
  isScrollStarted_ = false;
  double v = 0;
  for (double move : lastMovesY_) v += move;
  if (!lastMovesY_.empty()) v /= static_cast<double>(lastMovesY_.size());
  // The throw grows with the square of the average move and keeps its sign: v = 20 aims 600
  // further in about 1.17 seconds, v = -10 aims 150 back in about 0.83.
  const double target = items_.front()->y() + 1.5 * v * std::abs(v);
  moveItems(target, 0.5 + std::abs(v) / 30, velora::Transitions::easeOut, springBack(), Mode::Free);
}

void StackScroll::onMouseWheel() {
  if (!allowMouseWheel_ || items_.empty()) return;
  const Item& first = items_.front();
  firstItemStartPosY_ = first->y();
  // Quick turns in succession take longer, faster steps.
  const bool moving = clock_.containsTweens(first.get());
  const double step = moving ? kQuickWheelStep : kWheelStep;
  const double time = moving ? kQuickWheelTime : kWheelTime;
  // The step counts from where the row is now, so what was left of an interrupted step is dropped.
  // Finger mode lets it stretch past an end, and the completion brings it back.
  moveItems(firstItemStartPosY_ + wheel_->getLastDelta() * step, time, velora::Transitions::linear,
            springBack(), Mode::Finger);
}

}  // namespace engine::ui::stackScroll
