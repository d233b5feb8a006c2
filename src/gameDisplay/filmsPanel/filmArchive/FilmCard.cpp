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

FilmCard::FilmCard(double width, double height, const Film& film) {
  using engine::utils::LargeNumbers;
  auto box = std::make_shared<engine::ui::CanvasExtended>();
  box->beginFill(0x344677);
  box->drawRoundRectangle(0, 0, width, height, 6);
  box->endFill();
  addChild(box);
  const auto text = [&](const std::string& s, double y, double size, std::uint32_t color,
                        double h = 12) {
    auto tf =
        std::make_shared<velora::TextField>(width - 8, h, s, AppFonts::NEW_MAIN_FONT, size, color);
    tf->setPosition(4, y);
    addChild(tf);
    return tf;
  };
  auto title = text(film.getName(), 3, 10, 0xFFFFFF, 24);
  title->setWordWrap(true);
  // Up to two lines; a longer title takes a smaller size.
  title->shrinkToFit(width - 8, 24, 7);
  text("$ " + LargeNumbers::getLargeString(film.getBudget()), 27, 8, 0xFDA900);
  text(AppStrings::filmScore.toString(), 39, 6.5, 0x7898EB, 10);
  text(engine::utils::numberText(engine::utils::nearestTenth(film.getFilmScore())), 48, 9,
       0x3CD32C);
  text(AppStrings::boxOffice.toString(), 58, 6.5, 0x7898EB, 10)->setHAlign(velora::HAlign::Right);
  text("$ " + LargeNumbers::getLargeString(film.getBoxOffice()), 66, 8, 0x3CD32C)
      ->setHAlign(velora::HAlign::Right);
}

void FilmCard::destroy() {
  removeChildren();
  removeFromParent();
}

}  // namespace gameDisplay::filmsPanel::filmArchive
