/*
 * Turns the troubles reported by the save store into banners on the notification queue. Each check
 * takes the new troubles, looks for a lost game among them, then picks a text by the kind of
 * trouble and the store it struck, and queues one banner for each trouble it does not skip.
 */
#include "gameDisplay/SaveNotices.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "AppFonts.h"
#include "AppStrings.h"
#include "engine/gameFeatures/notificationDirector/NotificationDirector.h"
#include "engine/gameFeatures/notificationDirector/SimpleNotification.h"
#include "engine/utils/Destroyer.h"
#include "velora/Texture.h"

namespace gameDisplay {

namespace {

constexpr double kIconSize = 27;

// The top bar's save picture, the one the player saves with.
std::shared_ptr<velora::Texture> saveIcon() {
  static std::shared_ptr<velora::Texture> icon;
  // Built on first use and then shared by all banners; keepTexture registers it with Destroyer
  // once, at that moment.
  if (!icon) {
    icon = velora::Texture::fromSvg("iSaveButton", 1, 1);
    engine::utils::Destroyer::keepTexture(icon);
  }
  return icon;
}

}  // namespace

using engine::gameFeatures::notificationDirector::SimpleNotification;

// The banner leaves 10 units of the given width free and stops growing at 280: a width of 270
// gives 260, a width of 400 gives 280.
SaveNotices::SaveNotices(platform::PersistentStore& store,
                         engine::gameFeatures::notificationDirector::NotificationDirector& banners,
                         double width, std::string gameStore)
    : store_(store),
      gameStore_(std::move(gameStore)),
      banners_(banners),
      width_(std::min(width - 10, 280.0)) {}

void SaveNotices::check() {
  using Kind = platform::StoreTrouble::Kind;
  const std::vector<platform::StoreTrouble> troubles = store_.takeNewTroubles();
  // Searched before the loop because the settings trouble may stand ahead of the game's in the
  // list.
  const bool newGame =
      std::find(troubles.begin(), troubles.end(),
                platform::StoreTrouble{Kind::StoreKeptAside, gameStore_}) != troubles.end();
  for (const platform::StoreTrouble& trouble : troubles) {
    const bool ofGame = trouble.store == gameStore_;
    // Only the loss of another store is dropped here; its reset values or failed saves still get a
    // banner.
    if (newGame && !ofGame && trouble.kind == Kind::StoreKeptAside) continue;
    // The starting text already fits SaveFailed, so that case below only breaks.
    const AppStrings::AppString* text = &AppStrings::saveFailed;
    switch (trouble.kind) {
      case Kind::StoreKeptAside:
        text = ofGame ? &AppStrings::gameKeptAside : &AppStrings::settingsReset;
        break;
      case Kind::ValuesReset:
        text = &AppStrings::valuesReset;
        break;
      case Kind::SavingOff:
        text = &AppStrings::savingOff;
        break;
      case Kind::SaveFailed:
        break;
    }
    auto banner = std::make_shared<SimpleNotification>(width_, HEIGHT, COLOR);
    banner->changeText(AppStrings::savesTitle.toString(), text->toString());
    banner->changeTitleFormat(0xFFFFFF, 10, AppFonts::MAIN_FONT);
    banner->changeDescriptionFormat(0xFFD27A, 9.5, AppFonts::MAIN_FONT);
    banner->changePos(6, 19);
    std::shared_ptr<velora::Texture> icon = saveIcon();
    // The scale brings the picture to 27 units wide whatever its own size: one 54 wide is scaled
    // by 0.5.
    banner->setIcon(icon, kIconSize / icon->width());
    banners_.add(banner);
  }
}

}  // namespace gameDisplay
