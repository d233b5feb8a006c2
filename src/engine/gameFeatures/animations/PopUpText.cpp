/*
 * Shows short texts that drift and fade, taking their fields from a pool. showText picks a field
 * without a parent or makes a new one, sets its look, centres it and starts the tween. When the
 * tween ends the field leaves the layer, which is what marks it free for the next call.
 */
#include "engine/gameFeatures/animations/PopUpText.h"

#include "velora/Juggler.h"
#include "velora/TextField.h"
#include "velora/Tween.h"

namespace engine::gameFeatures::animations {

PopUpText::PopUpText(velora::Juggler& clock) : clock_(clock) { setTouchable(false); }

void PopUpText::showText(velora::Point pos, const std::string& text, const std::string& font,
                         std::uint32_t color, double moveY, double time, double moveX,
                         double scaleX, int textSize, double skewX) {
  std::shared_ptr<velora::TextField> field;
  for (auto& f : aTextFields_)
    if (!f->parent()) {
      field = f;
      break;
    }
  if (field) {
    field->setText(text);
    field->setColor(color);
    field->setFontName(font);
  } else {
    field = std::make_shared<velora::TextField>(10, textSize + 1, text, font, textSize, color);
    field->setAutoSize(velora::TextFieldAutoSize::Horizontal);
    field->setTouchable(false);
    aTextFields_.push_back(field);
  }
  // A reused field arrives with alpha 0 from its last fade and with the former scale, skew and
  // size.
  field->setAlpha(1);
  field->setScaleX(1);
  field->setSkewX(0);
  field->setHeight(textSize + 1);
  field->setFontSize(textSize);
  field->setScaleX(scaleX);
  field->setSkewX(skewX);
  // A field reused mid-flight drops its old tween first.
  clock_.removeTweens(field.get());
  // Measured after text, font, size and scale are set, since the width depends on them: at pos.x =
  // 100 a field 40 wide starts at 80.
  const double x = pos.x - field->width() / 2;
  const double y = pos.y - field->height() / 2;
  field->setPosition(x, y);
  addChild(field);
  velora::TextField* raw = field.get();
  clock_.tween(field, time)->moveTo(x + moveX, y + moveY).fadeTo(0).onComplete([raw] {
    raw->removeFromParent();
  });
}

}  // namespace engine::gameFeatures::animations
