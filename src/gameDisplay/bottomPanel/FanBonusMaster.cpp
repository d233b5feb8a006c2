/*
 * Watches the latest bar taps through a sliding window and pays the stars when the window matches
 * the sequence. The paid flag is the one thing saved.
 */
#include "gameDisplay/bottomPanel/FanBonusMaster.h"

#include "gameDisplay/GameIds.h"

namespace gameDisplay::bottomPanel {

const std::array<const char*, FanBonusMaster::WINDOW> FanBonusMaster::SEQUENCE{
    GameIds::MARKET_PANEL, GameIds::VORBIS_PANEL, GameIds::MARKET_PANEL, GameIds::MISSIONS_PANEL,
    GameIds::VORBIS_PANEL};

FanBonusMaster::FanBonusMaster(engine::Counter& starsCounter) : stars_(starsCounter) {}

void FanBonusMaster::addTouchedButtonId(const std::string& id) {
  if (bonusReceived_) return;
  aTouchedButtonsIds_.push_back(id);
  // The sixth tap pushes out the first, so the run may start after any number of other taps.
  if (aTouchedButtonsIds_.size() > WINDOW) aTouchedButtonsIds_.erase(aTouchedButtonsIds_.begin());
  if (aTouchedButtonsIds_.size() < WINDOW) return;
  for (std::size_t i = 0; i < WINDOW; ++i) {
    // A std::string on the left makes this compare the text, not the pointers.
    if (aTouchedButtonsIds_[i] != SEQUENCE[i]) return;
  }
  stars_.addSome(STAR_BONUS);
  // From here on taps are no longer recorded, and a restored true flag has the same effect.
  bonusReceived_ = true;
}

platform::StoreValue FanBonusMaster::getDataArray() const {
  return platform::StoreValue(platform::StoreList{platform::StoreValue(bonusReceived_)});
}

void FanBonusMaster::setDataArray(const platform::StoreValue& array) {
  const platform::StoreList* list = array.list();
  if (!list || list->empty()) return;
  // Anything but a saved flag leaves the bonus as it is.
  if (const bool* received = (*list)[0].boolean()) bonusReceived_ = *received;
}

}  // namespace gameDisplay::bottomPanel
