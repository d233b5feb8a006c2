#pragma once
// The price slider of a shop: from "sales" (0 %) on the left to "price" (100 %) on the right.
#include <memory>

#include "velora/Image.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace engine::ui {
class TouchDispetcher;
}

namespace gameDisplay::businessesPanel::stores::resourcesStore {

class PriceCoefPanel : public velora::Sprite {
 public:
  static constexpr const char* CHANGED = "changedPriceCoefPanel";
  static constexpr double BAR_HEIGHT = 6;
  // The knob counts as this wide on each side of its centre, whatever its picture.
  static constexpr double KNOB_HALF = 5;
  // The captions stand this far above the bar.
  static constexpr double CAPTION_RISE = 15;

  explicit PriceCoefPanel(double width);
  ~PriceCoefPanel() override;

  // Places the knob; sends nothing.
  void setPercent(double percent);
  double getPercent() const;

  double getWidth() const { return width_; }
  double knobCentre() const { return knobCentre_; }
  const velora::Quad& fill() const { return *fill_; }
  const velora::Image& knob() const { return *knob_; }

 private:
  void placeKnob(double centre);
  void onKnobStarted();
  void onKnobMoved();

  double width_;
  double knobCentre_ = KNOB_HALF;
  double dragStartX_ = 0;
  std::shared_ptr<velora::Quad> bar_, fill_;
  std::shared_ptr<velora::Image> knob_;
  std::shared_ptr<engine::ui::TouchDispetcher> knobTouch_;
};

}  // namespace gameDisplay::businessesPanel::stores::resourcesStore
