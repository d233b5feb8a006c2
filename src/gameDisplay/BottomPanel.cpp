/*
 * Builds a bar of five buttons and moves between their pages, with index 0, the home button,
 * standing for no page at all. A touch runs through select(), which hides the old page and shows
 * the new one, while a page that announces its own closing comes in through onPanelHiding().
 * Notices arrive from the notification centre: permanent ones light the button whose id they
 * target, simple ones appear one after another as bubbles. Buttons, pages and ids sit in three
 * vectors that share one index.
 */
#include "gameDisplay/BottomPanel.h"

#include <stdexcept>

#include "AppStrings.h"
#include "Main.h"
#include "gameDisplay/NotificationTypes.h"
#include "gameDisplay/bottomPanel/ImageButton.h"
#include "velora/Image.h"
#include "velora/PictureCache.h"
#include "velora/Quad.h"
#include "velora/Transitions.h"

namespace gameDisplay {

using bottomPanel::Button;
using bottomPanel::CloudNotifView;
using bottomPanel::ImageButton;
using bottomPanel::Panel;

namespace {

constexpr std::uint32_t kStripTop = 0x63C35A;
constexpr std::uint32_t kStripBottom = 0x2E8C45;
constexpr double kTopLineAlpha = 80.0 / 255.0;
constexpr double kSeparatorHeight = 40;

std::shared_ptr<ImageButton> imageButton(const engine::appStringsSystem::AppString& caption,
                                         const char* icon) {
  return std::make_shared<ImageButton>(caption.toString(), velora::PictureCache::get(icon),
                                       Main::scaleHDtoCD);
}

}  // namespace

BottomPanel::BottomPanel(double width, engine::Counter& starsCounter, PlaySound playSound,
                         engine::notificationsCenter::NotificationsCenter& notificationsCenter,
                         PanelPtr bankPanel, const std::string& bankId, PanelPtr marketPanel,
                         const std::string& marketId, PanelPtr vorbisPanel,
                         const std::string& vorbisId, PanelPtr missionsPanel,
                         const std::string& missionsId)
    : playSound_(std::move(playSound)),
      centre_(notificationsCenter),
      fanBonus_(starsCounter),
      buttonsLayer_(std::make_shared<velora::Sprite>()),
      width_(width) {
  setName("bottomPanel");
  addButton(imageButton(AppStrings::home, "iBottomHome"), nullptr, HOME_ID);
  addButton(imageButton(AppStrings::bank, "iBottomBank"), bankPanel, bankId);
  addButton(imageButton(AppStrings::market, "iBottomMarket"), marketPanel, marketId);
  addButton(imageButton(AppStrings::vorbis, "iBottomVorbis"), vorbisPanel, vorbisId);
  addButton(imageButton(AppStrings::missions, "iBottomMissions"), missionsPanel, missionsId);

  // Only now that building can no longer fail: the pages outlive a bar that threw.
  for (const PanelPtr& panel : aPanels_) {
    if (panel) panel->addEventListener(Panel::HIDING, this, &BottomPanel::onPanelHiding);
  }

  // Added before the buttons layer, so the strip and separators lie beneath the buttons.
  drawBackground(width);
  addChild(buttonsLayer_);

  // A width of 500 gives five buttons 100 wide, starting at 0, 100, 200, 300 and 400. The bar's
  // origin is its bottom edge, hence the negative y.
  const double buttonWidth = width / static_cast<double>(aButtons_.size());
  for (std::size_t i = 0; i < aButtons_.size(); ++i) {
    aButtons_[i]->changeSize(buttonWidth, BUTTON_HEIGHT);
    aButtons_[i]->setPosition(buttonWidth * static_cast<double>(i), -BUTTON_HEIGHT);
  }

  addedId_ = centre_.on(engine::notificationsCenter::NotificationsCenter::NOTIFICATION_ADDED,
                        [this](velora::Event&) { onNotificationAdded(); });
  removedId_ = centre_.on(engine::notificationsCenter::NotificationsCenter::NOTIFICATION_REMOVED,
                          [this](velora::Event&) { updateLighting(); });
}

// The pages are shared and the centre is only referenced, so both can outlive the bar; listeners
// left on them would call into a destroyed object.
BottomPanel::~BottomPanel() {
  centre_.removeEventListener(engine::notificationsCenter::NotificationsCenter::NOTIFICATION_ADDED,
                              addedId_);
  centre_.removeEventListener(
      engine::notificationsCenter::NotificationsCenter::NOTIFICATION_REMOVED, removedId_);
  for (const PanelPtr& panel : aPanels_) {
    if (panel) panel->removeEventListener(Panel::HIDING, this, &BottomPanel::onPanelHiding);
  }
}

// The id check comes before anything is stored, so a duplicate leaves the three vectors equally
// long. The first button added starts selected, which matches currentSelectedButton_ being 0.
void BottomPanel::addButton(std::shared_ptr<Button> button, PanelPtr panel, const std::string& id) {
  for (const std::string& known : aPanelIds_) {
    if (known == id) throw std::runtime_error("BottomPanel: у кнопок есть одинаковые id");
  }
  if (aButtons_.empty()) button->addSelection();
  aButtons_.push_back(button);
  aPanels_.push_back(panel);
  aPanelIds_.push_back(id);
  buttonsLayer_->addChild(button);
  if (panel) panel->hide();
  // The listener keeps a plain pointer, because a shared one stored inside the button would make
  // the button own itself and never be freed.
  Button* raw = button.get();
  button->on(Button::TOUCH, [this, raw](velora::Event&) {
    for (std::size_t i = 0; i < aButtons_.size(); ++i) {
      if (aButtons_[i].get() == raw) select(static_cast<int>(i));
    }
  });
}

void BottomPanel::drawBackground(double width) {
  auto shadow = std::make_shared<velora::Image>(velora::PictureCache::get("iBottomShadow"));
  shadow->setHeight(12);
  shadow->setWidth(width);
  // Uses the height set above: -50 - 12 puts the shadow's top edge at -62.
  shadow->setPosition(0, -HEIGHT - shadow->height());
  shadow->setTouchable(false);
  addChild(shadow);

  auto strip = std::make_shared<velora::Quad>(width, HEIGHT, kStripTop);
  strip->setVertexColor(2, kStripBottom);
  strip->setVertexColor(3, kStripBottom);
  strip->setY(-HEIGHT);
  addChild(strip);

  auto light = std::make_shared<velora::Image>(velora::PictureCache::get("iBottomLight"));
  light->setWidth(width);
  light->setHeight(HEIGHT);
  light->setY(-HEIGHT);
  light->setTouchable(false);
  addChild(light);

  auto line = std::make_shared<velora::Quad>(width, 1, 0xFFFFFF);
  line->setAlpha(kTopLineAlpha);
  line->setY(-HEIGHT);
  addChild(line);

  for (int k = 1; k <= 4; ++k) {
    auto separator = std::make_shared<velora::Image>(velora::PictureCache::get("iBottomSeparator"));
    separator->setHeight(kSeparatorHeight);
    // Copies the scale that the height produced, which keeps the picture's proportions and settles
    // the width used for centring.
    separator->setScaleX(separator->scaleY());
    // For a width of 500 the separators are centred on 100, 200, 300 and 400, the borders between
    // buttons, with their top at -50 + (50 - 40) / 2 = -45.
    separator->setPosition(k * width / 5 - separator->width() / 2,
                           -HEIGHT + (HEIGHT - kSeparatorHeight) / 2);
    separator->setTouchable(false);
    addChild(separator);
  }
}

// The fan bonus gets the id really touched, before the index can be turned into home.
void BottomPanel::select(int index) {
  fanBonus_.addTouchedButtonId(aPanelIds_[index]);
  // A second touch on the open page's button closes it: with 2 open, touching 2 becomes a move to
  // 0.
  if (index == currentSelectedButton_) index = 0;
  playButtonSound();
  aButtons_[currentSelectedButton_]->removeSelection();
  aButtons_[index]->addSelection();
  if (const PanelPtr& shown = aPanels_[currentSelectedButton_]) shown->hide();
  if (const PanelPtr& next = aPanels_[index]) next->show();
  currentSelectedButton_ = index;
}

// Returns the selection to home when a page closes by itself. With home already selected there is
// no page to leave, so the call is ignored.
void BottomPanel::onPanelHiding() {
  if (currentSelectedButton_ == 0) return;
  playButtonSound();
  aButtons_[currentSelectedButton_]->removeSelection();
  aButtons_[0]->addSelection();
  if (const PanelPtr& shown = aPanels_[currentSelectedButton_]) shown->hide();
  currentSelectedButton_ = 0;
}

void BottomPanel::playButtonSound() {
  if (playSound_) playSound_(BUTTON_SOUND);
}

// Only the fan bonus is saved; the selected page is not part of the record.
void BottomPanel::onStore(engine::storageSystem::Data& data) {
  data.putArray(FAN_BONUS_KEY, fanBonus_.getDataArray());
}

void BottomPanel::onRestore(const engine::storageSystem::Data& data) {
  fanBonus_.setDataArray(data.getValue(FAN_BONUS_KEY));
}

// While a bubble is up the new notice just waits in the centre, and onCloudGone() fetches it
// later.
void BottomPanel::onNotificationAdded() {
  updateLighting();
  if (!notifVisible_) showNextNotif();
}

// Works out the glow of every button afresh from the centre's counts, so it can run after any
// change without tracking which notice came or went.
void BottomPanel::updateLighting() {
  for (std::size_t i = 0; i < aButtons_.size(); ++i) {
    if (centre_.getNumberOfNotifs(NotificationTypes::PERMANENT, aPanelIds_[i]) > 0) {
      aButtons_[i]->showLighting();
    } else {
      aButtons_[i]->hideLighting();
    }
  }
}

void BottomPanel::showNextNotif() {
  const auto record = centre_.getNotification(NotificationTypes::SIMPLE);
  if (!record) return;
  notifVisible_ = true;

  // A target that names no button gets its bubble over the middle of the bar.
  double x = width_ / 2;
  for (std::size_t i = 0; i < aButtons_.size(); ++i) {
    if (aPanelIds_[i] == record->getTargetId()) {
      // The middle of the button: at width 500 the third one starts at 200, so x becomes 250.
      x = aButtons_[i]->x() + width_ / static_cast<double>(aButtons_.size()) / 2;
    }
  }
  cloud_ = std::make_shared<CloudNotifView>(record->getText());
  const double y = -BUTTON_HEIGHT + CLOUD_DROP;
  cloud_->setPosition(x, y);
  cloud_->setAlpha(0);
  addChild(cloud_);

  velora::Juggler& clock = *Main::animClock;
  // The bubble starts at y -44 and rises to -54 while it fades in.
  clock.tween(cloud_, CLOUD_IN_TIME, velora::Transitions::easeOutBack)
      ->fadeTo(1)
      .animate(velora::TweenProperty::Y, y - CLOUD_RISE);
  // The clock is not owned by the bar and may finish the tween after the bar is gone; the weak
  // pointer has then expired and the callback does nothing.
  std::weak_ptr<bool> alive = alive_;
  // Fading out starts at 0.7 + 1.0 = 1.7 s and ends at 2.0 s.
  clock.tween(cloud_, CLOUD_OUT_TIME)
      ->fadeTo(0)
      .delay(CLOUD_IN_TIME + CLOUD_STAY_TIME)
      .onComplete([this, alive] {
        if (!alive.expired()) onCloudGone();
      });
  // Taken out of the centre once shown, so the next call does not fetch the same notice again.
  centre_.removeNotification(record->getId());
}

// Clears the flag before asking for the next notice, so the chain goes on until the centre has no
// simple notice left and the bar is ready for a new one.
void BottomPanel::onCloudGone() {
  if (cloud_) {
    cloud_->destroy();
    cloud_.reset();
  }
  notifVisible_ = false;
  showNextNotif();
}

}  // namespace gameDisplay
