#pragma once
// Small display pieces the game's panels and cards build their layouts from.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/CanvasExtended.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::other {

class WidgetParts {
 public:
  // A fixed-size text that lets touches pass through to what lies under it.
  static std::shared_ptr<velora::TextField> label(double w, double h, const std::string& s,
                                                  const char* font, double size,
                                                  std::uint32_t color,
                                                  velora::HAlign align = velora::HAlign::Left);

  // The largest size from `size` down to `minSize`, by half units, at which the wrapped text of
  // tf fits maxWidth and maxHeight without cutting a word; its lines stand closer than the font's
  // own spacing by `tighter` of the size, which keeps their letters apart up to about a fifth.
  static void fitLines(velora::TextField& tf, double maxWidth, double maxHeight, double size,
                       double minSize, double tighter = 0);

  // A band of one colour at `alpha` whose outer quarters fade to nothing towards both sides;
  // touches pass through it.
  static std::shared_ptr<velora::Sprite> fadingBand(double width, double height,
                                                    std::uint32_t color, double alpha = 1);

  // A filled rounded rectangle with its top-left corner at (x, y).
  static std::shared_ptr<engine::ui::CanvasExtended> roundRect(double x, double y, double w,
                                                               double h, double r,
                                                               std::uint32_t color);
};

}  // namespace gameDisplay::other
