/*
 * Builds a card over a full-screen backdrop and runs its two outcomes, a reward after a countdown
 * and a close by tap. The constructor lays out the card and connects the listeners, but the
 * seconds run only after start(). Ticks rewrite the message, and the end of the countdown unlocks
 * the button before it reports the reward. Both start() and the tap handler consult closable_.
 */
#include "platform/TestAdvertisement.h"

#include <algorithm>
#include <vector>

#include "velora/Canvas.h"
#include "velora/TouchEvent.h"

namespace platform {

namespace {
constexpr std::uint32_t kBackdrop = 0x14181F;
constexpr std::uint32_t kAccent = 0x3C8CE6;
constexpr std::uint32_t kMuted = 0xB8C2D6;
constexpr std::uint32_t kInk = 0x2D3440;
constexpr std::uint32_t kPicture = 0xE8EEF6;

std::shared_ptr<velora::TextField> text(double w, double h, const std::string& s,
                                        const std::string& font, double size, std::uint32_t color) {
  auto tf = std::make_shared<velora::TextField>(w, h, s, font, size, color);
  tf->setTouchable(false);
  return tf;
}
}  // namespace

// A negative rewardSeconds counts as 0, which makes the ad closable at once. The timer still gets
// a count of at least 1 then, though start() won't run it.
TestAdvertisement::TestAdvertisement(double width, double height, int rewardSeconds,
                                     const std::string& fontName)
    : rewardSeconds_(std::max(0, rewardSeconds)),
      closable_(rewardSeconds_ == 0),
      countdown_(1000, std::max(1, rewardSeconds_)) {
  setName(NAME);
  // The backdrop takes every touch meant for the game below.
  addChild(std::make_shared<velora::Quad>(width, height, kBackdrop));

  // The card keeps 20 units free on each side until it reaches 300: a width of 320 gives 280, a
  // width of 540 gives 300.
  const double cardW = std::min(width - 40, 300.0);
  const double cardH = 270;
  auto card = std::make_shared<velora::Sprite>();
  card->setPosition((width - cardW) / 2, (height - cardH) / 2);
  addChild(card);
  card->addChild(std::make_shared<velora::Quad>(cardW, cardH, 0xFFFFFF));
  card->addChild(std::make_shared<velora::Quad>(cardW, 44, kAccent));
  card->addChild(text(cardW, 44, TITLE, fontName, 19, 0xFFFFFF));

  auto kind = text(cardW, 20, rewardSeconds_ > 0 ? "Rewarded video" : "Interstitial", fontName, 12,
                   0x7A8599);
  kind->setY(52);
  card->addChild(kind);

  // A picture frame with a play sign where the network's creative would be.
  auto picture = std::make_shared<velora::Quad>(cardW - 40, 96, kPicture);
  picture->setPosition(20, 78);
  card->addChild(picture);
  auto play = std::make_shared<velora::Canvas>();
  play->beginFill(kAccent);
  play->drawCircle(0, 0, 26);
  play->endFill();
  play->beginFill(0xFFFFFF);
  play->drawPolygon({{-8, -13}, {14, 0}, {-8, 13}});
  play->endFill();
  // The circle and triangle are drawn around the origin, so this is the picture's centre: its top
  // at 78 plus half its height of 96.
  play->setPosition(cardW / 2, 78 + 48);
  play->setTouchable(false);
  card->addChild(play);

  message_ = text(cardW - 20, 22, "", fontName, 12, kInk);
  message_->setPosition(10, 182);
  card->addChild(message_);
  if (rewardSeconds_ > 0)
    showSecondsLeft();
  else
    message_->setText("No real ad is shown on this device.");

  const double bw = 120, bh = 36;
  closeButton_ = std::make_shared<velora::Sprite>();
  closeButton_->setName(CLOSE_NAME);
  closeButton_->setTouchGroup(true);
  closeButton_->setPosition((cardW - bw) / 2, cardH - bh - 18);
  closeBack_ = std::make_shared<velora::Quad>(bw, bh, kAccent);
  closeButton_->addChild(closeBack_);
  closeButton_->addChild(text(bw, bh, "Close", fontName, 14, 0xFFFFFF));
  closeButton_->addEventListener(velora::TouchEvent::TOUCH, this, &TestAdvertisement::onCloseTouch);
  card->addChild(closeButton_);
  // Must come after closeBack_ is made, because setClosable() recolours it.
  setClosable(closable_);

  countdown_.addEventListener(velora::Timer::TIMER, this, &TestAdvertisement::onTick);
  countdown_.addEventListener(velora::Timer::TIMER_COMPLETE, this,
                              &TestAdvertisement::onCountdownEnd);
}

// The timer's listeners point at this object, so it must not tick on once the ad is gone.
TestAdvertisement::~TestAdvertisement() { countdown_.stop(); }

void TestAdvertisement::start() {
  if (rewardSeconds_ > 0 && !closable_) countdown_.start();
}

void TestAdvertisement::showSecondsLeft() {
  message_->setText("Reward in " + std::to_string(rewardSeconds_ - countdown_.currentCount()) +
                    " s");
}

void TestAdvertisement::onTick() {
  // The last tick is left to onCountdownEnd(): with 5 seconds the message goes from 5 down to 1
  // and "0 s" is not shown.
  if (countdown_.currentCount() < rewardSeconds_) showSecondsLeft();
}

// The message and button change first, so onReward already finds the ad closable.
void TestAdvertisement::onCountdownEnd() {
  message_->setText("Reward earned");
  setClosable(true);
  if (onReward) onReward();
}

void TestAdvertisement::setClosable(bool value) {
  closable_ = value;
  closeBack_->setColor(value ? kAccent : kMuted);
}

void TestAdvertisement::onCloseTouch(velora::Event& e) {
  auto* te = dynamic_cast<velora::TouchEvent*>(&e);
  if (!closable_ || !te || !te->getTouch(closeButton_.get(), velora::TouchPhase::Ended)) return;
  // Cleared before the callback runs, and directly rather than through setClosable(), so the
  // button keeps its colour.
  closable_ = false;  // one close per ad, however many taps follow
  if (onClose) onClose();
}

}  // namespace platform
