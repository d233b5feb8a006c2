#pragma once
// A star with a number beside it, such as the stars a dialog has just paid.
#include <memory>

#include "engine/utils/IDestroyable.h"
#include "velora/Image.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"
#include "velora/Texture.h"

namespace gameDisplay::other {

class StarsPlank : public velora::Sprite, public engine::utils::IDestroyable {
 public:
  static constexpr double TEXT_GAP = 3;

  explicit StarsPlank(double n);

  void destroy() override;

  const velora::Image& getStar() const { return *star_; }
  const velora::TextField& getText() const { return *text_; }
  // The one star picture every plank shows.
  static std::shared_ptr<velora::Texture> starTexture();

 private:
  std::shared_ptr<velora::Image> star_;
  std::shared_ptr<velora::TextField> text_;
};

}  // namespace gameDisplay::other
