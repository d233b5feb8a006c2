#pragma once
// A bid picker: a row of percent cells on a coloured bar under a caption; a tap picks a cell.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/FillLayout.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::other {

class PercentCellsBar : public velora::Sprite {
 public:
  struct Style {
    const char* touchEvent;
    double width;
    double barY;
    double barHeight;
    std::uint32_t barColor;
    double barCorner;
    double dividerAlpha;
    double captionSize;
    std::uint32_t captionColor;
    double cellTextSize;
    // Zero keeps the cell texts upright.
    double slantDegrees;
  };

  PercentCellsBar(const Style& style, std::vector<double> percents);
  ~PercentCellsBar() override;

  // NaN before the first tap.
  double getLastTouchPercent() const { return lastTouchPercent_; }
  double getPercent(int cell) const { return percents_[cell]; }
  velora::TextField& getCellText(int cell) { return *texts_[cell]; }

 private:
  std::vector<double> percents_;
  std::vector<std::shared_ptr<velora::TextField>> texts_;
  std::vector<std::shared_ptr<engine::ui::FillLayout>> ripples_;
  double lastTouchPercent_;
};

}  // namespace gameDisplay::other
