#pragma once
// A stock cell of the top bar: the amount over the resource's icon.
#include <memory>
#include <string>

#include "velora/Image.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"
#include "velora/Texture.h"

namespace gameDisplay::other {

class VerticalResourceView : public velora::Sprite {
 public:
  static constexpr double WIDTH = 30;
  static constexpr double HEIGHT = 35;
  static constexpr std::uint32_t TEXT_COLOR = 0xFFFFFF;
  static constexpr std::uint32_t LIGHT_TEXT_COLOR = 0x000000;
  static constexpr double TEXT_ALPHA = 150.0 / 255.0;

  explicit VerticalResourceView(const std::string& type);

  // Skips an amount equal to the one shown, but always writes the first.
  void changeNum(double amount);
  const std::string& getType() const { return type_; }
  // The cell of the resource in focus shows its amount in black.
  void showLight();
  void hideLight();

  const velora::TextField& getText() const { return *text_; }
  const velora::Image& getIcon() const { return *icon_; }
  const velora::Image& getShadow() const { return *shadow_; }
  // The one shadow picture every cell shows.
  static std::shared_ptr<velora::Texture> shadowTexture();

 private:
  std::string type_;
  std::shared_ptr<velora::TextField> text_;
  std::shared_ptr<velora::Image> shadow_;
  std::shared_ptr<velora::Image> icon_;
  bool written_ = false;
  double lastNum_ = 0;
};

}  // namespace gameDisplay::other
