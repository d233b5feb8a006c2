#pragma once
#include "velora/Geometry.h"

namespace kel::utils {

// Fits the logical canvas to the screen: the screen's aspect ratio, never smaller than the minimum.
class StageSizeCalculator {
 public:
  // A rectangle at the origin with width / height = aspect, at least minWidth × minHeight.
  static velora::Rect calculate(double aspect, double minWidth, double minHeight);
};

}  // namespace kel::utils
