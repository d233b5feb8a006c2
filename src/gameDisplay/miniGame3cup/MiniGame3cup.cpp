/*
 * Runs one round of the bonus: prepare() deals the values, the first gift touched pays its share,
 * and the exit button leads through an interstitial to hide(). The prizeReceived_ flag limits a
 * round to one prize and is cleared by the next prepare(). The waitingForAd_ flag keeps a single
 * close listener however often exit is pressed. Hiding keeps the screen and its gifts, so show()
 * can deal again on the same objects.
 */
#include "gameDisplay/miniGame3cup/MiniGame3cup.h"

#include <algorithm>

#include "AppFonts.h"
#include "AppStrings.h"
#include "Main.h"
#include "engine/Counter.h"
#include "engine/utils/FiniteAmounts.h"
#include "engine/utils/LargeNumbers.h"
#include "engine/utils/Utf8Text.h"
#include "gameDisplay/AdsDirector.h"
#include "velora/Random.h"
#include "velora/TouchEvent.h"

namespace gameDisplay::miniGame3cup {

namespace {
constexpr std::uint32_t kBackdrop = 0x0B0F1A;
constexpr double kBackdropAlpha = 0.93;
constexpr std::uint32_t kGold = 0xFFC531;
constexpr std::uint32_t kExitColor = 0xE0502E;
constexpr double kExitWidth = 110;
constexpr double kExitHeight = 32;

std::string upper(const engine::appStringsSystem::AppString& text) {
  return engine::utils::Utf8Text::toUpper(text.toString());
}
}  // namespace

const std::array<double, 3> MiniGame3cup::VALUES{30, 40, 50};

MiniGame3cup::MiniGame3cup(double width, double height, AdsDirector& adsDirector,
                           engine::Counter& money)
    : adsDirector_(adsDirector), money_(money) {
  setName("miniGame3cup");
  // The animation clock is dereferenced here and shared by the gifts and the button, so it must
  // exist before the screen is built.
  velora::Juggler& clock = *Main::animClock;

  auto backdrop = std::make_shared<velora::Quad>(width, height, kBackdrop);
  backdrop->setAlpha(kBackdropAlpha);
  // Takes every touch: nothing below can be touched while the gifts are shown.
  addChild(backdrop);

  const double giftsY = height * 0.40;
  auto title = std::make_shared<velora::TextField>(width, 30, upper(AppStrings::miniGame3cupTitle),
                                                   AppFonts::MONEY_AND_STARS_FONT, 26, kGold);
  title->setY(giftsY - 150);
  title->setTouchable(false);
  addChild(title);

  auto descr =
      std::make_shared<velora::TextField>(width - 30, 48, AppStrings::miniGame3cupDescr.toString(),
                                          AppFonts::NEW_MAIN_FONT, 11, 0xFFFFFF);
  descr->setPosition(15, giftsY - 110);
  descr->setAlpha(0.6);
  descr->setTouchable(false);
  addChild(descr);

  const double size = 2 * GiftView::RADIUS;
  // Three gifts of 66 and two gaps of 10 make 218. On a screen 320 wide the row starts at 51, with
  // gifts at 51, 127 and 203, leaving 51 on the right as well.
  const double rowWidth = 3 * size + 2 * GIFTS_GAP;
  for (std::size_t i = 0; i < aGifts_.size(); ++i) {
    auto gift = std::make_shared<GiftView>(clock);
    gift->setPosition((width - rowWidth) / 2 + static_cast<double>(i) * (size + GIFTS_GAP), giftsY);
    // The listener sits on the gift itself, so currentTarget() in onGiftTouch() is the GiftView
    // whichever of its parts was touched.
    gift->addEventListener(velora::TouchEvent::TOUCH, this, &MiniGame3cup::onGiftTouch);
    addChild(gift);
    aGifts_[i] = gift;
  }

  result_ = std::make_shared<velora::Sprite>();
  result_->setY(giftsY + size + 24);
  result_->setTouchable(false);
  auto label = std::make_shared<velora::TextField>(width, 18, AppStrings::youReceive.toString(),
                                                   AppFonts::NEW_MAIN_FONT, 12, 0xFFFFFF);
  result_->addChild(label);
  tfAmount_ = std::make_shared<velora::TextField>(width, 30, "$ 0", AppFonts::MONEY_AND_STARS_FONT,
                                                  26, 0x8BE05A);
  tfAmount_->setY(18);
  result_->addChild(tfAmount_);
  addChild(result_);

  exitButton_ = std::make_shared<other::SimpleTextButton>(clock, kExitWidth, kExitHeight,
                                                          kExitColor, upper(AppStrings::exit),
                                                          AppFonts::NEW_MAIN_FONT, 13);
  exitButton_->setPosition((width - kExitWidth) / 2, giftsY + size + 100);
  exitButton_->getTouchDispetcher().addEventListener(engine::ui::TouchDispetcher::TOUCH_ENDED, this,
                                                     &MiniGame3cup::onExit);
  addChild(exitButton_);

  // Comes last because prepare() uses the result line and all three gifts.
  prepare();
}

MiniGame3cup::~MiniGame3cup() {
  // The director outlives the screen and may still hold its close listener if the screen goes
  // while an ad is open.
  adsDirector_.removeListenersOf(this);
  if (exitButton_) exitButton_->getTouchDispetcher().removeListenersOf(this);
}

void MiniGame3cup::prepare() {
  prizeReceived_ = false;
  result_->setVisible(false);
  // A shuffle on the game's random source: every order can come.
  std::array<double, 3> values = VALUES;
  // Each place from the last down swaps with a random one at or before it. With 0.5 drawn twice, i
  // = 2 gives j = 1 and turns 30, 40, 50 into 30, 50, 40; then i = 1 gives j = 1 and changes
  // nothing. The min keeps the index in range even if the draw were exactly 1.
  for (std::size_t i = values.size() - 1; i > 0; --i) {
    const auto j = static_cast<std::size_t>(velora::Random::next() * static_cast<double>(i + 1));
    std::swap(values[i], values[std::min(j, i)]);
  }
  for (std::size_t i = 0; i < aGifts_.size(); ++i) {
    aGifts_[i]->setValue(values[i]);
    aGifts_[i]->pack();
  }
}

void MiniGame3cup::show() {
  prepare();
  setVisible(true);
}

void MiniGame3cup::hide() { setVisible(false); }

void MiniGame3cup::onGiftTouch(velora::Event& e) {
  auto& touch = static_cast<velora::TouchEvent&>(e);
  auto* gift = dynamic_cast<GiftView*>(e.currentTarget());
  // A touch event also reports other phases; the gift opens only when a touch on it ends.
  if (!gift || !touch.getTouch(gift, velora::TouchPhase::Ended)) return;
  // After the prize the other gifts stay closed until prepare() starts a new round.
  if (prizeReceived_) return;
  gift->open();
  // The share is taken from the balance before the prize is added: 2000 with a gift of 40 pays
  // 800.
  const double reward = engine::utils::finiteProduct(money_.getNumber(), gift->getValue()) / 100;
  tfAmount_->setText("$ " + engine::utils::LargeNumbers::getLargeString(reward));
  result_->setVisible(true);
  money_.addSome(reward);
  prizeReceived_ = true;
}

void MiniGame3cup::onExit() {
  // With no interstitial to show no close would ever come: leave at once.
  if (!adsDirector_.isInterstitialReady()) {
    onInterstitialClosed();
    return;
  }
  // A second press while waiting must not register the listener again; it only asks for the ad
  // once more.
  if (!waitingForAd_) {
    waitingForAd_ = true;
    adsDirector_.addEventListener(AdsDirector::INTERSTITAL_IS_CLOSED, this,
                                  &MiniGame3cup::onInterstitialClosed);
  }
  adsDirector_.showPendingInterstitial();
}

// Serves both as the ad's close event and as a direct call from onExit(). In the direct case it
// also clears a listener left by an earlier press whose ad is no longer ready.
void MiniGame3cup::onInterstitialClosed() {
  adsDirector_.removeEventListener(AdsDirector::INTERSTITAL_IS_CLOSED, this,
                                   &MiniGame3cup::onInterstitialClosed);
  waitingForAd_ = false;
  hide();
}

}  // namespace gameDisplay::miniGame3cup
