#pragma once
// An on/off switch with a knob that slides along a pill-shaped track.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/ui/CanvasExtended.h"
#include "velora/Canvas.h"
#include "velora/Juggler.h"
#include "velora/Sprite.h"

namespace engine::ui {

class CheckBox : public velora::Sprite {
 public:
  static constexpr double KNOB_X_ON = 17;
  static constexpr double KNOB_X_OFF = 6;
  static constexpr std::uint32_t OFF_COLOR = 0x9F9F9F;

  explicit CheckBox(velora::Juggler& animClock);
  ~CheckBox() override;

  bool isOn() const { return on_; }
  // Neither calls onClick.
  void setOn();
  void setOff();
  // The on colour from now on; a box that is on repaints at once.
  void setOnColor(std::uint32_t color);

  // Called after every toggle by touch.
  std::function<void()> onClick;

  const velora::Canvas& getKnob() const { return *knob_; }
  std::uint32_t getKnobColor() const { return knobColor_; }

 private:
  void onTouch(velora::Event& e);
  void paintKnob(std::uint32_t color);
  void slideKnobTo(double x);

  velora::Juggler& clock_;
  bool on_ = true;
  std::uint32_t onColor_ = 0x0C9800;
  std::uint32_t knobColor_ = 0;
  std::shared_ptr<CanvasExtended> track_;
  std::shared_ptr<velora::Canvas> knob_;
};

}  // namespace engine::ui
