/*
 * Sets up one venture card on top of MiniGameCard, which does the locking, the layout and the
 * taps. The constructor supplies the colours, the star price, the texts and the icon, then fills
 * the plank once. With showNextInfo not overridden here, that plank text stays.
 */
#include "gameDisplay/businessesPanel/mainPanel/miniGameCard/FilmsCard.h"

#include "AppStrings.h"
#include "Main.h"
#include "gameDisplay/GameValues.h"
#include "gameDisplay/businessesPanel/mainPanel/MainPanelPictures.h"

namespace gameDisplay::businessesPanel::mainPanel::miniGameCard {

FilmsCard::FilmsCard(double width, double height, engine::Counter& starsCounter,
                     PlaySound playSound, MiniGamePanels panels)
    : MiniGameCard(width, height, starsCounter, static_cast<int>(GameValues::FILMS_STARS),
                   std::move(playSound), 0xB92EFF, 0x7335BD, MainPanelPictures::get("iCardShine"),
                   0x3E1966, 0xFFD829),
      panels_(std::move(panels)) {
  setTitle(AppStrings::filmStudio.toString(), 0xFD0064, 1);
  setPictureAlpha(0.7);
  changeIcon(MainPanelPictures::get("cardFilms"), Main::scaleFHDtoCD);
  // The same short text as the crypto card's.
  changeUnlockDescription(AppStrings::miningMiniDescription.toString());
  showPlank(AppStrings::filmCardPlankDefTitle.toString(),
            AppStrings::filmCardPlankDefValue.toString());
  // The callback reads panels_ from the card at the tap, so it relies on the card being alive.
  setShowPanel([this] { MiniGamePanels::call(panels_.showFilms); });
}

}  // namespace gameDisplay::businessesPanel::mainPanel::miniGameCard
