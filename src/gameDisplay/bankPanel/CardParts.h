#pragma once
// Pieces both bank cards are drawn from: the tariff gradient, a caption over a figure, money texts.
#include <cstdint>
#include <memory>
#include <string>

#include "velora/Quad.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::bankPanel {

class CardParts {
 public:
  // A card back running from the left colour to the right one.
  static std::shared_ptr<velora::Quad> gradient(double width, double height, std::uint32_t left,
                                                std::uint32_t right);
  // A small caption centred over a larger figure in a column of that width; returns the figure.
  static std::shared_ptr<velora::TextField> column(velora::Sprite& parent, double x, double y,
                                                   double width, const std::string& caption,
                                                   const std::string& figureFont = {});
  // "$ " and the amount, written down to "M".
  static std::string money(double amount);
};

}  // namespace gameDisplay::bankPanel
