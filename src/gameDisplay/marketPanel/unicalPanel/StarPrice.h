#pragma once
// The star price pill of a star-shop card: a star and a number on a rounded pill.
#include <cstdint>
#include <memory>
#include <string>

#include "velora/Image.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::marketPanel::unicalPanel {

class StarPrice : public velora::Sprite {
 public:
  static constexpr double WIDTH = 40;
  static constexpr double HEIGHT = 17;
  static constexpr std::uint32_t DEFAULT_COLOR = 0xE2E7E8;
  static constexpr std::uint32_t DEFAULT_TEXT_COLOR = 0x3C494C;
  static constexpr double GAP = 2;

  // -1 gives the default grey pill with a dark number; any other colour a white number.
  explicit StarPrice(std::int64_t color = -1);

  // Sets the number and centres star and number together.
  void changePrice(const std::string& text);

  const velora::TextField& getText() const { return *text_; }
  const velora::Image& getStar() const { return *star_; }

 private:
  std::shared_ptr<velora::Image> star_;
  std::shared_ptr<velora::TextField> text_;
};

}  // namespace gameDisplay::marketPanel::unicalPanel
