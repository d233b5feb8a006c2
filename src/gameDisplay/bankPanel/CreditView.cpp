/*
 * Draws one running loan as a tappable card and keeps it in step with the loan. The constructor
 * lays everything out on the button's layout, subscribes to the loan's CHANGED event and fills in
 * the figures; each later change runs update() again. A tap asks the loan to repay itself, and the
 * result comes back through the same event.
 */
#include "gameDisplay/bankPanel/CreditView.h"

#include <algorithm>

#include "AppFonts.h"
#include "AppStrings.h"
#include "Main.h"
#include "engine/utils/Destroyer.h"
#include "engine/utils/Rounding.h"
#include "gameDisplay/bankPanel/BankPictures.h"
#include "gameDisplay/bankPanel/CardParts.h"
#include "velora/Random.h"

namespace gameDisplay::bankPanel {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

CreditView::CreditView(std::shared_ptr<Credit> credit, double width)
    : credit_(std::move(credit)), width_(width) {
  const auto& colors = credit_->getTariff().getColors();
  button_ = std::make_shared<engine::ui::AnimButton>(*Main::animClock, width, HEIGHT);
  button_->changeScale(0.95);
  auto& lay = button_->getLayout();
  // The reverse of the offer card, so a loan never passes for an offer.
  lay.addChild(CardParts::gradient(width, HEIGHT, colors.at(1), colors.at(0)));
  auto head = std::make_shared<velora::Quad>(width, 22, 0x000000);
  head->setAlpha(0.1);
  head->setTouchable(false);
  lay.addChild(head);

  // The name starts at 9 and ends at width - 79, which leaves 6 units before the progress bar at
  // width - 73.
  auto name = std::make_shared<velora::TextField>(width - BAR_WIDTH - 24, 22,
                                                  credit_->getTariff().getName(),
                                                  AppFonts::MISSION_TITLE_FONT, 11, 0xFFFFFF);
  name->setHAlign(velora::HAlign::Left);
  name->setPosition(9, 0);
  name->setTouchable(false);
  lay.addChild(name);

  auto barBack = std::make_shared<velora::Quad>(BAR_WIDTH, 5, 0x000000);
  barBack->setAlpha(0.25);
  // 8.5 centres the 5-unit bar in the 22-unit head strip: (22 - 5) / 2.
  barBack->setPosition(width - BAR_WIDTH - 9, 8.5);
  barBack->setTouchable(false);
  lay.addChild(barBack);
  barFill_ = std::make_shared<velora::Quad>(BAR_WIDTH, 5, 0xFFFFFF);
  barFill_->setPosition(barBack->x(), barBack->y());
  barFill_->setTouchable(false);
  lay.addChild(barFill_);

  // The paperwork: a signature on the left and the bank's stamp, a little askew, on the right.
  signature_ = std::make_shared<velora::Image>(BankPictures::picture("iBankSignature"));
  signature_->setScale(Main::scaleHDtoCD);
  signature_->setPosition(10, HEIGHT - signature_->height() - 3);
  signature_->setTouchable(false);
  lay.addChild(signature_);
  stamp_ = std::make_shared<velora::Image>(BankPictures::picture("iBankStamp"));
  stamp_->setScale(Main::scaleHDtoCD * 0.8);
  // The pivot is taken from the texture's own size, not the scaled one. With it in the middle, the
  // stamp turns about its centre and the position below places that centre.
  stamp_->setPivot(stamp_->texture()->width() / 2, stamp_->texture()->height() / 2);
  // Gives a tilt of 1 to 3 degrees to either side, never quite straight: a first draw of 0.25
  // makes 1.5 degrees, and the second draw picks the sign.
  const double degrees = (1 + 2 * velora::Random::next()) * (velora::Random::next() < 0.5 ? -1 : 1);
  stamp_->setRotation(degrees * kPi / 180);
  stamp_->setPosition(width - 34, HEIGHT - 24);
  stamp_->setAlpha(0.3);
  stamp_->setTouchable(false);
  lay.addChild(stamp_);

  // A card 300 wide gets columns of 100, starting at 0, 100 and 200.
  const double col = width / 3;
  tfObtain_ = CardParts::column(lay, 0, 27, col, AppStrings::youReceived.toString());
  tfDebt_ = CardParts::column(lay, col, 27, col, AppStrings::youNeedPay.toString());
  tfTime_ = CardParts::column(lay, 2 * col, 27, col, AppStrings::time.toString(),
                              AppFonts::CREDIT_TIME_FONT);

  button_->getTouchDispetcher().on(engine::ui::TouchDispetcher::TOUCH,
                                   [this](velora::Event&) { onTouch(); });
  addChild(button_);
  credit_->addEventListener(Credit::CHANGED, this, &CreditView::update);
  // The loan sends CHANGED only when something moves, so without this call the figures would stay
  // empty until its next tick.
  update();
}

// The loan is shared and can outlive the card, so it must not keep a listener that points here,
// even if destroy() was not called.
CreditView::~CreditView() { credit_->removeListenersOf(this); }

void CreditView::update() {
  tfObtain_->setText(CardParts::money(credit_->getObtainCost()));
  // Only the text is rounded; the loan goes on counting with its exact debt.
  tfDebt_->setText(CardParts::money(engine::utils::nearest(credit_->getDebt())));
  tfTime_->setText(credit_->getTimeText());
  // A progress of 25 scales the fill to 0.25, 16 of its 64 units.
  barFill_->setScaleX(std::clamp(credit_->getProgress() / 100, 0.0, 1.0));
}

// Short money leaves the loan running, without a word.
void CreditView::onTouch() { credit_->repayAll(); }

void CreditView::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  // Unsubscribed before the parts are taken down, so no change of the loan reaches a
  // half-dismantled card. The loan itself stays referenced, which keeps getCredit() and
  // getTariff() usable.
  credit_->removeListenersOf(this);
  button_->destroy();
  engine::utils::Destroyer::destroySprite(this, false);
}

}  // namespace gameDisplay::bankPanel
