/*
 * Builds a fixed summary card for one film, drawn in full by the constructor. A rounded background
 * goes in first and the texts are stacked over it at set heights, each added by one shared helper
 * that insets it by 4 units a side. The film is read only while the card is built, so a later
 * change to it needs a new card.
 */
#include "gameDisplay/filmsPanel/filmArchive/FilmCard.h"

#include <cmath>

#include "AppFonts.h"
#include "AppStrings.h"
#include "engine/ui/CanvasExtended.h"
#include "engine/utils/LargeNumbers.h"
#include "engine/utils/NumberText.h"
#include "engine/utils/Rounding.h"
#include "velora/TextField.h"

namespace gameDisplay::filmsPanel::filmArchive {

namespace {
constexpr double kSmallSize = 8;
}  // namespace

FilmCard::FilmCard(double width, double height, const Film& film) {
  using engine::utils::LargeNumbers;
  auto box = std::make_shared<engine::ui::CanvasExtended>();
  box->beginFill(0x344677);
  box->drawRoundRectangle(0, 0, width, height, 6);
  box->endFill();
  addChild(box);
  // Adds the field to the card at once and returns it, so a caller only adjusts what differs from
  // the default look.
  const auto text = [&](const std::string& s, double y, double size, std::uint32_t color,
                        double h = 12) {
    auto tf =
        std::make_shared<velora::TextField>(width - 8, h, s, AppFonts::NEW_MAIN_FONT, size, color);
    tf->setPosition(4, y);
    addChild(tf);
    return tf;
  };
  auto title = text(film.getName(), 2, 10, 0xFFFFFF, 24);
  title->setWordWrap(true);
  // Up to two lines; a longer title takes a smaller size.
  title->shrinkToFit(width - 8, 24, kSmallSize);
  text("$ " + LargeNumbers::getLargeString(film.getBudget()), 26, kSmallSize, 0xFDA900, 11);
  // The captions are as small as reads; a longer one in another language is narrowed instead.
  const auto caption = [&](const std::string& s, double y) {
    // The field takes the width of its text before it is squeezed, so width() afterwards gives the
    // real width that the centring and right alignment below rely on.
    auto tf = text(s, y, kSmallSize, 0x7898EB, 11);
    tf->setWordWrap(false);
    tf->setAutoSize(velora::TextFieldAutoSize::Horizontal);
    tf->squeezeToWidth(width - 8);
    return tf;
  };
  auto score = caption(AppStrings::filmScore.toString(), 36);
  score->setX((width - score->width()) / 2);
  text(engine::utils::numberText(engine::utils::nearestTenth(film.getFilmScore())), 45, 9,
       0x3CD32C);
  auto office = caption(AppStrings::boxOffice.toString(), 55);
  office->setX(width - 4 - office->width());
  text("$ " + LargeNumbers::getLargeString(film.getBoxOffice()), 64, kSmallSize, 0x3CD32C, 11)
      ->setHAlign(velora::HAlign::Right);
}

// Detaching from the parent comes last, as the parent may hold the last reference to the card.
void FilmCard::destroy() {
  removeChildren();
  removeFromParent();
}

}  // namespace gameDisplay::filmsPanel::filmArchive
