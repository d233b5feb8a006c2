#pragma once
// A light tap detector: calls back at a touch's start and at an end close to the start.
#include <functional>
#include <memory>

#include "velora/DisplayObject.h"
#include "velora/Geometry.h"

namespace kel::utils {

class SimplifyTouchListener {
 public:
  explicit SimplifyTouchListener(velora::DisplayObject* object);
  ~SimplifyTouchListener();
  SimplifyTouchListener(const SimplifyTouchListener&) = delete;
  SimplifyTouchListener& operator=(const SimplifyTouchListener&) = delete;

  std::function<void()> onTouchStarted;
  std::function<void()> onTouchEnded;
  // An end at least this far from the start is no tap.
  double maxDist = 10;

 private:
  void onTouch(velora::Event& e);

  velora::DisplayObject* object_;
  std::weak_ptr<velora::DisplayObject> objectRef_;
  bool objectShared_ = false;
  velora::Point begin_;
};

}  // namespace kel::utils
