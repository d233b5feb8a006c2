/*
 * Builds the shared visual pieces of the bank cards: a two-colour back, a caption with its figure,
 * and the money text.
 */
#include "gameDisplay/bankPanel/CardParts.h"

#include "AppFonts.h"
#include "engine/utils/LargeNumbers.h"

namespace gameDisplay::bankPanel {

std::shared_ptr<velora::Quad> CardParts::gradient(double width, double height, std::uint32_t left,
                                                  std::uint32_t right) {
  // The quad starts in the left colour throughout; recolouring corners 1 and 3 leaves 0 and 2 as
  // they were, which makes the gradient.
  auto q = std::make_shared<velora::Quad>(width, height, left);
  q->setVertexColor(1, right);
  q->setVertexColor(3, right);
  return q;
}

// Leaving figureFont empty selects the money font at size 15; a given font is set at 11. The
// figure starts empty for the caller to fill, and the pair takes up 32 units of height from y.
std::shared_ptr<velora::TextField> CardParts::column(velora::Sprite& parent, double x, double y,
                                                     double width, const std::string& caption,
                                                     const std::string& figureFont) {
  auto tfCaption =
      std::make_shared<velora::TextField>(width, 12, caption, AppFonts::NEW_MAIN_FONT, 8, 0xFFFFFF);
  tfCaption->setPosition(x, y);
  tfCaption->setAlpha(0.85);
  tfCaption->setTouchable(false);
  parent.addChild(tfCaption);
  auto figure = std::make_shared<velora::TextField>(
      width, 20, "", figureFont.empty() ? AppFonts::MONEY_AND_STARS_FONT : figureFont,
      figureFont.empty() ? 15 : 11, 0xFFFFFF);
  figure->setPosition(x, y + 12);
  figure->setTouchable(false);
  parent.addChild(figure);
  return figure;
}

std::string CardParts::money(double amount) {
  return "$ " + engine::utils::LargeNumbers::getLargeString(amount, "M");
}

}  // namespace gameDisplay::bankPanel
