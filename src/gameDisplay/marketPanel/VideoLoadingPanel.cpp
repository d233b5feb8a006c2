/*
 * Shows a dimmed overlay with a box that holds a status text, a pulsing disc and a Cancel button.
 * setMode() picks the text and whether the disc is seen, while show() and hide() switch the
 * overlay and start or stop the pulse; the two are independent, so a mode can be set before or
 * after showing. The pulse runs on the shared animation clock, which must exist before the panel
 * is built.
 */
#include "gameDisplay/marketPanel/VideoLoadingPanel.h"

#include "AppFonts.h"
#include "AppStrings.h"
#include "Main.h"
#include "engine/ui/TouchDispetcher.h"
#include "velora/Juggler.h"
#include "velora/Quad.h"
#include "velora/Transitions.h"

namespace gameDisplay::marketPanel {

namespace {
constexpr std::uint32_t kBlue = 0x0099FC;
constexpr std::uint32_t kLightGrey = 0xA3A3A3;
}  // namespace

VideoLoadingPanel::VideoLoadingPanel(double width, double height) : clock_(*Main::animClock) {
  // Takes the touches meant for the game below.
  auto shade = std::make_shared<velora::Quad>(width, height, 0x000000);
  shade->setAlpha(0.6);
  addChild(shade);

  box_ = std::make_shared<velora::Sprite>();
  box_->setPosition((width - BOX_WIDTH) / 2, (height - BOX_HEIGHT) / 2);
  addChild(box_);
  auto back = std::make_shared<engine::ui::CanvasExtended>();
  back->beginFill(0xFFFFFF);
  back->drawRoundRectangle(0, 0, BOX_WIDTH, BOX_HEIGHT, 2);
  back->endFill();
  box_->addChild(back);

  auto title = std::make_shared<velora::TextField>(
      BOX_WIDTH, 18, AppStrings::videoAdTitle.toString(), AppFonts::NEW_MAIN_FONT, 13, kBlue);
  title->setY(15);
  title->setTouchable(false);
  box_->addChild(title);

  tfDescr_ = std::make_shared<velora::TextField>(BOX_WIDTH - 50, DESCR_HEIGHT,
                                                 AppStrings::loading.toString(),
                                                 AppFonts::NEW_MAIN_FONT, 12, kLightGrey);
  tfDescr_->setPosition(25, 25);
  tfDescr_->setTouchable(false);
  box_->addChild(tfDescr_);

  disc_ = std::make_shared<velora::Canvas>();
  disc_->beginFill(kBlue);
  // Drawn around its own origin, so the pulse scales it about its centre. At full size it reaches
  // from y = 60 to 90, just below the loading text, which ends at 59.
  disc_->drawCircle(0, 0, 15);
  disc_->endFill();
  disc_->setPosition(BOX_WIDTH / 2, 75);
  disc_->setScale(DISC_REST_SCALE);
  disc_->setTouchable(false);
  box_->addChild(disc_);

  cancel_ = std::make_shared<other::SimpleTextButton>(
      clock_, 75, 25, kBlue, AppStrings::cancel.toString(), AppFonts::NEW_MAIN_FONT, 10.5);
  cancel_->setPosition((BOX_WIDTH - 75) / 2, BOX_HEIGHT - 15 - 25);
  // Cancel goes through hide(), so the pulse stops along with it.
  cancel_->getTouchDispetcher().addEventListener(engine::ui::TouchDispetcher::TOUCH, this,
                                                 &VideoLoadingPanel::hide);
  box_->addChild(cancel_);
}

// The pulse holds the disc weakly and ends with it; the clock may be gone already.
VideoLoadingPanel::~VideoLoadingPanel() = default;

void VideoLoadingPanel::setMode(const std::string& mode) {
  if (mode == LOADING_MODE) {
    tfDescr_->setText(AppStrings::loading.toString());
    tfDescr_->setHeight(DESCR_HEIGHT);
    disc_->setVisible(true);
  } else if (mode == FAIL_MODE) {
    // Nothing is loading any more: the message takes the disc's place.
    tfDescr_->setText(AppStrings::failToLoadAd.toString());
    // The taller text box reaches from 25 to 95 and leaves 10 units above the button.
    tfDescr_->setHeight(FAIL_DESCR_HEIGHT);
    disc_->setVisible(false);
  }
}

void VideoLoadingPanel::show() {
  setVisible(true);
  startPulse();
}

void VideoLoadingPanel::hide() {
  setVisible(false);
  stopPulse();
}

void VideoLoadingPanel::startPulse() {
  // A second show() must not put another tween on the same disc.
  if (clock_.containsTweens(disc_.get())) return;
  disc_->setScale(DISC_REST_SCALE);
  clock_.tween(disc_, PULSE_TIME, velora::Transitions::linear)->scaleTo(1).reverse().repeatCount(0);
}

void VideoLoadingPanel::stopPulse() {
  clock_.removeTweens(disc_.get());
  // The tween may be cut off at any size between 0.75 and 1, so the rest size is set again.
  disc_->setScale(DISC_REST_SCALE);
}

}  // namespace gameDisplay::marketPanel
