/*
 * Runs a magazine of three pages held in curJournal_: the current cover in slot 0, the rich list
 * in slot 1 and the gallery of covers in slot 2. shown_ is the page now in the display tree, and
 * goToPage() swaps it. A timer counts curTime_ up to updateJournalTime; then the version rises,
 * the cover in slot 0 is replaced and a notice is posted. Covers are created as they enter slot 0
 * and destroyed as they leave it. onStart() picks the cover from the version, so saved data has to
 * be restored before it.
 */
#include "gameDisplay/VorbisPanel.h"

#include <algorithm>
#include <cmath>

#include "AppStrings.h"
#include "Main.h"
#include "engine/notificationsCenter/Notification.h"
#include "engine/notificationsCenter/NotificationsCenter.h"
#include "engine/storageSystem/Data.h"
#include "engine/storageSystem/SavedNumbers.h"
#include "engine/ui/AnimButton.h"
#include "engine/ui/TouchDispetcher.h"
#include "engine/utils/Rounding.h"
#include "gameDisplay/GameDisplay.h"
#include "gameDisplay/GameIds.h"
#include "gameDisplay/NotificationTypes.h"
#include "gameDisplay/SoundController.h"
#include "gameDisplay/SoundsNames.h"
#include "gameDisplay/vorbisPanel/Cover.h"
#include "gameDisplay/vorbisPanel/VorbisAssets.h"
#include "gameDisplay/vorbisPanel/allCoversPage/AllCoversPage.h"
#include "gameDisplay/vorbisPanel/mostRichPage/MostRichPage.h"
#include "velora/Image.h"
#include "velora/Quad.h"

namespace gameDisplay {

using vorbisPanel::Cover;
using vorbisPanel::Page;

namespace {

struct Issue {
  std::uint32_t color1;
  std::uint32_t color2;
  const engine::appStringsSystem::AppString* interview;
  const engine::appStringsSystem::AppString* news;
  const char* title;
  int topN;
  bool withoutCup;
  bool withNews24;
  // With nullptr, buildCovers() adds no back picture.
  const char* backPicture;
};

// The row number is the issue's index, which journalVersion_ is compared with. Only the addresses
// of the strings are stored here; the texts are read when buildCovers() runs.
const Issue kIssues[VorbisPanel::ISSUES] = {
    {0x173A6E, 0x3F86D6, &AppStrings::cover1Text, &AppStrings::cover1NewsText, "", 10, false, true,
     nullptr},
    {0x4B2475, 0x9460CF, &AppStrings::cover2Text, &AppStrings::cover2NewsText, "", 10, false, false,
     nullptr},
    {0x0D5A4A, 0x2DB08C, &AppStrings::cover3Text, &AppStrings::cover3NewsText, "", 9, true, false,
     nullptr},
    {0x6E2A12, 0xD8662C, &AppStrings::cover4Text, &AppStrings::cover4NewsText, "", 10, false, false,
     "vorbisBack4"},
    {0x1C1D2E, 0x4C4F78, &AppStrings::cover5Text, &AppStrings::cover5NewsText,
     Cover::FIVE_BIG_VORBIS, 10, false, false, nullptr},
    {0x6B4C00, 0xE2A91F, &AppStrings::cover6Text, &AppStrings::cover6NewsText, "", 10, false, false,
     "vorbisBack6"},
};

// Picture names count from 1, so issue 0 with the stem "vorbisCover" gives "vorbisCover1".
std::string pictureName(const char* stem, int issue) { return stem + std::to_string(issue + 1); }

}  // namespace

VorbisPanel::VorbisPanel(double width, double height,
                         topRichestBusinessmans::TopRichestBusinessmans& topBusinessmans,
                         engine::notificationsCenter::NotificationsCenter& notificationCenter,
                         SoundController& soundController)
    : width_(width),
      height_(height),
      notificationCenter_(notificationCenter),
      soundController_(soundController),
      versionUpdaterTimer_(TICK_MS, 0) {
  addVeil(width, height);

  // The strip has to exist before a page is shown, because place() inserts pages at the strip's
  // index.
  buildStrip();
  buildCovers();

  // The first cover fills slot 0 from the start, as updateCoverByVersion() uses the old cover
  // there without a null check.
  aCovers_[0]->create();
  curJournal_[0] = aCovers_[0];
  mostRichPage_ = std::make_shared<vorbisPanel::mostRichPage::MostRichPage>(topBusinessmans,
                                                                            notificationCenter);
  mostRichPage_->create();
  curJournal_[1] = mostRichPage_;
  std::vector<std::shared_ptr<velora::Texture>> minis;
  for (int i = 0; i < ISSUES; ++i)
    minis.push_back(vorbisPanel::VorbisAssets::picture(pictureName("vorbisMini", i)));
  allCoversPage_ =
      std::make_shared<vorbisPanel::allCoversPage::AllCoversPage>(*this, std::move(minis));
  allCoversPage_->create();
  curJournal_[2] = allCoversPage_;

  versionUpdaterTimer_.addEventListener(velora::Timer::TIMER, this, &VorbisPanel::onTick);
}

VorbisPanel::~VorbisPanel() {
  versionUpdaterTimer_.stop();
  versionUpdaterTimer_.removeListenersOf(this);
  for (const auto& b : navButtons_)
    if (b) b->getTouchDispetcher().removeListenersOf(this);
}

void VorbisPanel::buildCovers() {
  for (int i = 0; i < ISSUES; ++i) {
    const Issue& s = kIssues[i];
    auto cover = std::make_shared<Cover>(s.color1, s.color2, pictureName("vorbisCover", i),
                                         s.interview->toString(), s.title, s.topN,
                                         s.news->toString(), s.withoutCup, s.withNews24);
    if (s.backPicture) cover->addBackImage(s.backPicture, 1);
    aCovers_.push_back(cover);
  }
}

void VorbisPanel::buildStrip() {
  strip_ = std::make_shared<velora::Sprite>();
  // The order matches the indexes in onNavigation(): 0 opens the gallery, 1 goes back a page and 2
  // goes forward.
  const char* icons[3] = {"vorbisCoversIcon", "vorbisArrow", "vorbisArrow"};
  for (int i = 0; i < 3; ++i) {
    auto b = std::make_shared<engine::ui::AnimButton>(*Main::animClock, NAV_BUTTON_W, NAV_BUTTON_H);
    auto face = std::make_shared<velora::Quad>(NAV_BUTTON_W - 2, NAV_BUTTON_H - 2, 0x2B2B33);
    face->setVertexColor(2, 0x17171C);
    face->setVertexColor(3, 0x17171C);
    face->setPosition(1, 1);
    b->getLayout().addChild(face);
    auto icon = std::make_shared<velora::Image>(vorbisPanel::VorbisAssets::picture(icons[i]));
    // With the pivot at the icon's centre, the mirrored arrow flips in place instead of swinging
    // out of the button.
    icon->setPivot(icon->width() / 2, icon->height() / 2);
    icon->setPosition(NAV_BUTTON_W / 2, NAV_BUTTON_H / 2);
    // The previous page's arrow is the next one's, mirrored.
    if (i == 1) icon->setScaleX(-1);
    b->getLayout().addChild(icon);
    b->setX(i * (NAV_BUTTON_W + 1));
    b->getTouchDispetcher().on(engine::ui::TouchDispetcher::TOUCH,
                               [this, i](velora::Event&) { onNavigation(i); });
    strip_->addChild(b);
    navButtons_[i] = b;
  }
  // The bottom edge of a page placed 20 below the centre, as goToPage() does it. The strip is
  // centred on that edge, half over the page and half beneath it.
  const double pageBottom = (height_ - Page::HEIGHT) / 2 + 20 + Page::HEIGHT;
  // Three buttons with gaps of 1 make a strip 3 * NAV_BUTTON_W + 2 wide; its middle lies 30 to the
  // right of the panel's.
  strip_->setPosition(width_ / 2 + 30 - (3 * NAV_BUTTON_W + 2) / 2, pageBottom - NAV_BUTTON_H / 2);
  addChild(strip_);
}

// The arrows don't check for the ends: going back from page 0 asks for -1 and going forward from
// page 2 asks for 3, and goToPage() ignores both.
void VorbisPanel::onNavigation(int button) {
  soundController_.playSound(SoundsNames::VORBIS_NAVIGATION_BUTTON, true);
  if (button == 0)
    goToPage(2);
  else if (button == 1)
    goToPage(curPageIndex_ - 1);
  else
    goToPage(curPageIndex_ + 1);
}

void VorbisPanel::onStart() {
  // The version goes on rising after the last issue, so it is limited here: with six issues,
  // version 9 opens cover 5.
  goToCover(std::min(journalVersion_, ISSUES - 1));
  for (const auto& p : curJournal_) p->onUpdateVorbisVersion();
  versionUpdaterTimer_.start();
}

void VorbisPanel::onStop() { versionUpdaterTimer_.stop(); }

void VorbisPanel::show() {
  setVisible(true);
  if (GameDisplay::instance) GameDisplay::instance->onPanelShow();
}

void VorbisPanel::hide() {
  setVisible(false);
  if (GameDisplay::instance) GameDisplay::instance->onPanelHide();
}

// The page must already be held by a shared_ptr, or shared_from_this() throws. Rounding puts it on
// whole coordinates.
void VorbisPanel::place(Page& page, double down) {
  page.setPosition(std::round((width_ - Page::WIDTH) / 2),
                   std::round((height_ - Page::HEIGHT) / 2 + down));
  // Above the veil, below the strip.
  addChildAt(std::static_pointer_cast<velora::DisplayObject>(page.shared_from_this()),
             getChildIndex(strip_.get()));
}

// A page outside 0 to 2 changes nothing. The old page gets onHide() while it is still in the tree,
// and the new one gets onShow() once it has been placed.
void VorbisPanel::goToPage(int p) {
  if (p < 0 || p > 2) return;
  if (shown_) {
    shown_->onHide();
    removeChild(shown_.get());
  }
  shown_ = curJournal_[p];
  place(*shown_, 20);
  shown_->onShow();
  curPageIndex_ = p;
}

// Issues that haven't come out yet are refused, so a choice from the gallery can't run ahead of
// the version.
void VorbisPanel::goToCover(int index) {
  if (index > journalVersion_) return;
  updateCoverByVersion(index);
  goToPage(0);
}

void VorbisPanel::updateCoverByVersion(int v) {
  if (v < 0 || v > ISSUES - 1 || v > journalVersion_) return;
  auto old = curJournal_[0];
  // Noted before the old cover is taken apart, since shown_ may point to it.
  const bool onScreen = shown_ == old;
  if (old->parent() == this) removeChild(old.get());
  old->onHide();
  old->destroy();
  // The old cover is destroyed before the new one is created because both can be the same object:
  // onStart() at version 0 renews cover 0 in this way.
  auto cover = aCovers_[v];
  cover->create();
  curJournal_[0] = cover;
  // Forgets the destroyed cover, so a later goToPage() doesn't hide it and remove it a second
  // time.
  if (onScreen) shown_.reset();
  // If the reader is on another page, only the slot changes, and the new cover appears on the next
  // visit to page 0.
  if (curPageIndex_ == 0) {
    shown_ = cover;
    place(*cover, 15);
    cover->onShow();
  }
}

// Counts timer ticks and does nothing more until the count reaches updateJournalTime, then starts
// over from 0.
void VorbisPanel::onTick() {
  curTime_ += 1;
  if (curTime_ < updateJournalTime) return;
  curTime_ = 0;
  ++journalVersion_;
  // Past the last issue this call returns without a change, so cover 5 stays in place while the
  // version keeps counting.
  updateCoverByVersion(journalVersion_);
  // A hidden panel goes back to the cover, so it opens on the new issue; an open one stays on the
  // page being read.
  if (!visible() && journalVersion_ < ISSUES) goToPage(0);
  for (const auto& p : curJournal_) p->onUpdateVorbisVersion();
  // Version 5 brings the last notice, as 6 is no longer below the number of issues.
  if (journalVersion_ < ISSUES)
    notificationCenter_.addNotification(engine::notificationsCenter::Notification(
        AppStrings::vorbisUpdated.toString(), NOTICE_ID, NotificationTypes::SIMPLE,
        GameIds::VORBIS_PANEL));
}

// The cast holds because slot 0 is filled only from aCovers_.
Cover& VorbisPanel::getCurrentCover() const { return static_cast<Cover&>(*curJournal_[0]); }

// The time already counted is saved too, so the wait for the next issue goes on where it stopped.
void VorbisPanel::onStore(engine::storageSystem::Data& data) {
  data.putNumber("journalVersion", journalVersion_);
  data.putNumber("curTime", curTime_);
}

void VorbisPanel::onRestore(const engine::storageSystem::Data& data) {
  const double* version = data.findNumber("journalVersion");
  // A missing version means the first issue. The upper bound is not the number of issues, since
  // the version may have risen past it; onStart() limits it when choosing the cover.
  journalVersion_ = version
                        ? engine::storageSystem::wholeIn(engine::utils::nearest(*version), 0,
                                                         engine::storageSystem::MAX_SAVED_COUNT, 0)
                        : 0;
  curTime_ = engine::storageSystem::savedAmount(data, "curTime", 0);
}

}  // namespace gameDisplay
