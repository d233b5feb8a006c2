#pragma once
// One cell of the pyramid game: a lid over the cell's multiplier; a tap on the closed lid is TOUCH.
#include <cstdint>
#include <memory>

#include "engine/ui/TouchDispetcher.h"
#include "velora/Image.h"
#include "velora/Juggler.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::pyramidPanel {

class PyramidItem : public velora::Sprite {
 public:
  static constexpr const char* TOUCH = "touchPyramidItem";
  static constexpr double SIZE = 25;
  static constexpr double OPEN_RISE = 15;
  static constexpr double OPEN_TIME = 0.4;
  static constexpr std::uint32_t ZERO_COLOR = 0xC5003E;
  static constexpr std::uint32_t VALUE_COLOR = 0x32A719;

  explicit PyramidItem(velora::Juggler& animClock);
  ~PyramidItem() override;

  // Closed at once: the lid opaque, in its place and taking taps.
  void reset();
  // The lid lets go of taps and rises away while fading out.
  void open();
  bool isOpened() const { return opened_; }
  // The number the cell shows; 0 while it shows none.
  double getMultiplier() const;
  // Shown in its shortest decimal form, red for 0 and green otherwise.
  void changeMultiplier(double value);

  const velora::TextField& getText() const { return *tfMultiplier_; }
  const velora::Image& getLid() const { return *lid_; }

 private:
  void onLidTap();

  velora::Juggler& clock_;
  bool opened_ = false;
  std::shared_ptr<velora::TextField> tfMultiplier_;
  std::shared_ptr<velora::Image> lid_;
  std::shared_ptr<engine::ui::TouchDispetcher> lidRouter_;
};

}  // namespace gameDisplay::pyramidPanel
