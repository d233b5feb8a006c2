/*
 * Keeps one minimum side and lengthens the other: aspect 0.5 with 320 × 480 gives 320 × 640.
 */
#include "kel/utils/StageSizeCalculator.h"

namespace kel::utils {

velora::Rect StageSizeCalculator::calculate(double aspect, double minWidth, double minHeight) {
  if (aspect < minWidth / minHeight) return {0, 0, minWidth, minWidth / aspect};
  return {0, 0, minHeight * aspect, minHeight};
}

}  // namespace kel::utils
