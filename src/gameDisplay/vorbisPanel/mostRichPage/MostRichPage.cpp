/*
 * Keeps one row for each businessman and moves the rows, rather than refilling them, when the
 * ranking changes. create() builds them in the current order and then subscribes; each UPDATED
 * event refreshes the figures, sorts the rows to match the ranking, sets their places and sends a
 * notice. Two medal images are handed to all rows, which pass them on as places change.
 */
#include "gameDisplay/vorbisPanel/mostRichPage/MostRichPage.h"

#include <algorithm>
#include <utility>

#include "AppFonts.h"
#include "AppStrings.h"
#include "engine/notificationsCenter/Notification.h"
#include "engine/notificationsCenter/NotificationsCenter.h"
#include "gameDisplay/GameIds.h"
#include "gameDisplay/NotificationTypes.h"
#include "gameDisplay/topRichestBusinessmans/TopRichestBusinessmans.h"
#include "gameDisplay/vorbisPanel/VorbisAssets.h"
#include "gameDisplay/vorbisPanel/mostRichPage/BusinessmanView.h"
#include "velora/Image.h"
#include "velora/Quad.h"
#include "velora/TextField.h"

namespace gameDisplay::vorbisPanel::mostRichPage {

using topRichestBusinessmans::TopRichestBusinessmans;

MostRichPage::MostRichPage(TopRichestBusinessmans& topBusinessmans,
                           engine::notificationsCenter::NotificationsCenter& notificationCenter)
    : topBusinessmans_(topBusinessmans), notificationCenter_(notificationCenter) {}

MostRichPage::~MostRichPage() {
  // Only create() subscribes, so a page that was never built has nothing to remove.
  if (listening_) topBusinessmans_.removeListenersOf(this);
}

void MostRichPage::create() {
  // A second build would double the rows and the subscription.
  if (numChildren() > 0) return;
  addCardAndTitleBar(std::make_shared<velora::Image>(VorbisAssets::picture("vorbisTitleBar")));
  auto title = std::make_shared<velora::TextField>(135, BAR_HEIGHT, AppStrings::mostRich.toString(),
                                                   AppFonts::VORBIS_PAGE_TITLE_FONT, 14, 0xF3D98B);
  title->setHAlign(velora::HAlign::Center);
  title->setVAlign(velora::VAlign::Center);
  // The title fills the right part of the bar, from 114 to 249.
  title->setPosition(BAR_X + BAR_WIDTH - 135, BAND_Y);
  // Both lines stay on the bar in every language.
  title->shrinkToFit(135, BAR_HEIGHT - 3, 7);
  addChild(title);

  imgNum1_ = std::make_shared<velora::Image>(VorbisAssets::picture("vorbisMedal1"));
  imgNum2_ = std::make_shared<velora::Image>(VorbisAssets::picture("vorbisMedal2"));
  imgNum1_->setTouchable(false);
  imgNum2_->setTouchable(false);

  const double x = (WIDTH - BusinessmanView::WIDTH) / 2 - 5;
  const auto& entries = topBusinessmans_.getBusinessmans();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    auto row = std::make_shared<BusinessmanView>(*entries[i], imgNum1_, imgNum2_);
    // Rows follow without gaps: the first starts at 75, and an eighth would start at 306 and end
    // at 339, inside the card.
    row->setPosition(x, FIRST_ROW_Y + static_cast<double>(i) * BusinessmanView::HEIGHT);
    // This call also puts the medals on the first two rows; they are not added to the page itself.
    row->changePosition(static_cast<int>(i) + 1);
    addChild(row);
    aBusinessmansViews_.push_back(row);
  }

  topBusinessmans_.addEventListener(TopRichestBusinessmans::UPDATED, this,
                                    &MostRichPage::onTopUpdated);
  listening_ = true;
}

void MostRichPage::onTopUpdated() {
  for (const auto& row : aBusinessmansViews_) row->update();

  const auto& entries = topBusinessmans_.getBusinessmans();
  // The smaller count keeps both indexes in range should the lists differ in length.
  const std::size_t n = std::min(entries.size(), aBusinessmansViews_.size());
  for (std::size_t k = 0; k < n; ++k)
    for (std::size_t j = k; j < aBusinessmansViews_.size(); ++j)
      if (&aBusinessmansViews_[j]->getBusinessman() == entries[k].get()) {
        // Each step brings the right row to k and leaves the earlier ones alone. For rows A, B, C
        // and ranking C, A, B, the first swap gives C, B, A and the second C, A, B. Rows are
        // matched by the businessman's address.
        std::swap(aBusinessmansViews_[k], aBusinessmansViews_[j]);
        break;
      }

  for (std::size_t k = 0; k < aBusinessmansViews_.size(); ++k) {
    // Called once for each row per update, because the mark compares with the place set before and
    // a repeat would clear it.
    aBusinessmansViews_[k]->changePosition(static_cast<int>(k) + 1);
    aBusinessmansViews_[k]->setY(FIRST_ROW_Y + static_cast<double>(k) * BusinessmanView::HEIGHT);
  }

  // Sent after every update, even if no place changed, with the player's position in the text.
  notificationCenter_.addNotification(engine::notificationsCenter::Notification(
      AppStrings::topUpdated.replace(topBusinessmans_.getPlayerPosition()), NOTICE_ID,
      NotificationTypes::SIMPLE, GameIds::VORBIS_PANEL));
}

}  // namespace gameDisplay::vorbisPanel::mostRichPage
