#include "gameDisplay/SaveNotices.h"

#include <algorithm>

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
  if (!icon) {
    icon = velora::Texture::fromSvg("iSaveButton", 1, 1);
    engine::utils::Destroyer::keepTexture(icon);
  }
  return icon;
}

}  // namespace

using engine::gameFeatures::notificationDirector::SimpleNotification;

SaveNotices::SaveNotices(platform::PersistentStore& store,
                         engine::gameFeatures::notificationDirector::NotificationDirector& banners,
                         double width)
    : store_(store), banners_(banners), width_(std::min(width - 10, 280.0)) {}

void SaveNotices::check() {
  for (platform::StoreTrouble trouble : store_.takeNewTroubles()) {
    const AppStrings::AppString& text =
        trouble == platform::StoreTrouble::KeptAside   ? AppStrings::saveKeptAside
        : trouble == platform::StoreTrouble::SavingOff ? AppStrings::savingOff
                                                       : AppStrings::saveFailed;
    auto banner = std::make_shared<SimpleNotification>(width_, HEIGHT, COLOR);
    banner->changeText(AppStrings::savesTitle.toString(), text.toString());
    banner->changeTitleFormat(0xFFFFFF, 10, AppFonts::MAIN_FONT);
    banner->changeDescriptionFormat(0xFFD27A, 9.5, AppFonts::MAIN_FONT);
    banner->changePos(6, 19);
    std::shared_ptr<velora::Texture> icon = saveIcon();
    banner->setIcon(icon, kIconSize / icon->width());
    banners_.add(banner);
  }
}

}  // namespace gameDisplay
