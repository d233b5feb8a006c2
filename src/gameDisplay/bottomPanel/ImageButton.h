#pragma once
// A bottom-bar button: an icon over its caption, a shade while selected and a glow while a
// standing notice concerns its page.
#include <memory>
#include <string>

#include "engine/ui/AnimButton.h"
#include "gameDisplay/bottomPanel/Button.h"
#include "gameDisplay/other/LightRect.h"
#include "velora/Image.h"
#include "velora/Quad.h"
#include "velora/TextField.h"
#include "velora/Texture.h"

namespace gameDisplay::bottomPanel {

class ImageButton : public Button {
 public:
  static constexpr double SHADE_ALPHA = 0.1;
  static constexpr double SHADE_TIME = 0.2;
  static constexpr double CAPTION_HEIGHT = 17;
  static constexpr double CAPTION_SIZE = 14;
  static constexpr double ICON_DROP = 4;
  // The glow repeats every GLOW_PERIOD plus a random part of GLOW_SPREAD seconds.
  static constexpr double GLOW_PERIOD = 1.8;
  static constexpr double GLOW_SPREAD = 0.4;

  ImageButton(const std::string& caption, std::shared_ptr<velora::Texture> icon, double iconScale);
  ~ImageButton() override;

  void showLighting() override;
  void hideLighting() override;
  void addSelection() override;
  void removeSelection() override;
  void changeSize(double width, double height) override;

  bool isLightActivated() const { return lightActivated_; }
  // Whether the selection shade is in the button (it stays while fading out).
  bool hasShade() const { return shade_->parent() == this; }
  const velora::Quad& getShade() const { return *shade_; }
  const other::LightRect& getLight() const { return *light_; }
  const velora::Image& getIcon() const { return *icon_; }
  const velora::TextField& getCaption() const { return *caption_; }
  engine::ui::AnimButton& getAnimButton() { return *button_; }
  void destroy();

 private:
  void onTap();

  std::shared_ptr<velora::Quad> shade_;
  std::shared_ptr<engine::ui::AnimButton> button_;
  std::shared_ptr<velora::Image> icon_;
  std::shared_ptr<velora::TextField> caption_;
  std::shared_ptr<other::LightRect> light_;
  bool lightActivated_ = false;
};

}  // namespace gameDisplay::bottomPanel
