#pragma once
// The modal overlay the rewarded-video buttons show while a video loads or after it failed.
#include <memory>
#include <string>

#include "engine/ui/CanvasExtended.h"
#include "gameDisplay/other/SimpleTextButton.h"
#include "velora/Canvas.h"
#include "velora/Juggler.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::marketPanel {

class VideoLoadingPanel : public velora::Sprite {
 public:
  static constexpr const char* LOADING_MODE = "loadingMode";
  static constexpr const char* FAIL_MODE = "failMode";

  static constexpr double BOX_WIDTH = 208;
  static constexpr double BOX_HEIGHT = 145;
  static constexpr double DISC_REST_SCALE = 0.75;
  static constexpr double PULSE_TIME = 0.5;
  // The status text's box: over the disc in loading mode, down to the button in fail mode.
  static constexpr double DESCR_HEIGHT = 34;
  static constexpr double FAIL_DESCR_HEIGHT = 70;

  VideoLoadingPanel(double width, double height);
  ~VideoLoadingPanel() override;

  // Loading shows "Loading" over the pulsing disc; fail shows the fail text in the disc's
  // place. Any other mode changes nothing.
  void setMode(const std::string& mode);
  void show();
  void hide();

  const velora::TextField& getDescription() const { return *tfDescr_; }
  const velora::Canvas& getDisc() const { return *disc_; }
  other::SimpleTextButton& getCancelButton() { return *cancel_; }

 private:
  void startPulse();
  void stopPulse();

  velora::Juggler& clock_;
  std::shared_ptr<velora::Sprite> box_;
  std::shared_ptr<velora::TextField> tfDescr_;
  std::shared_ptr<velora::Canvas> disc_;
  std::shared_ptr<other::SimpleTextButton> cancel_;
};

}  // namespace gameDisplay::marketPanel
