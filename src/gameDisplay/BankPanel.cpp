/*
 * Shows the bank page: tariff cards to borrow from, and below them a card for each running loan.
 * The bank_ model holds the loans and costs; the panel only passes taps to it and redraws on its
 * events. A tap calls takeCredit, a CREDITS_CHANGED event makes onCreditsChanged match the cards
 * to the model's list, and layout then restacks the page. build creates the fixed parts once, and
 * layout gives them their final positions and sizes whenever the content changes.
 */
#include "gameDisplay/BankPanel.h"

#include <algorithm>
#include <cmath>

#include "AppFonts.h"
#include "AppStrings.h"
#include "Main.h"
#include "engine/ui/stackScroll/StackScrollAlign.h"
#include "engine/utils/Utf8Text.h"
#include "gameDisplay/BunnyPlaces.h"
#include "gameDisplay/GameDisplay.h"
#include "gameDisplay/bankPanel/BankPictures.h"
#include "gameDisplay/bankPanel/CardParts.h"
#include "velora/Clock.h"
#include "velora/Image.h"

namespace gameDisplay {

using bankPanel::BankCredits;
using bankPanel::CreditView;
using bankPanel::TariffView;

namespace {
constexpr double kPad = 6;
constexpr double kMargin = 10;
constexpr double kBandAlpha = 34.0 / 255;
constexpr std::uint32_t kTitleLeft = 0xF2B630;
constexpr std::uint32_t kTitleRight = 0xE08A1F;
}  // namespace

BankPanel::BankPanel(engine::Counter& moneyCounter, engine::Informator& informator, double width,
                     double height)
    : moneyCounter_(moneyCounter), informator_(informator), bank_(moneyCounter, informator) {
  // Must come before the loop, which adds the cards to the tariffsLayout_ created here.
  build(width, height);
  const auto& tariffs = bank_.getTariffs();
  // Card i stands for tariff i throughout: its cost and its tap both go to the model by this
  // index.
  for (std::size_t i = 0; i < tariffs.size(); ++i) {
    auto card = std::make_shared<TariffView>(tariffs[i], bank_.getObtainCost(i), CARD_WIDTH);
    // The index is captured by value, since the loop variable is gone by the time of a tap.
    card->on(TariffView::TOUCH, [this, i](velora::Event&) { onTariffTouch(i); });
    aAvailableTariffs_.push_back(card);
    tariffsLayout_->addChild(card);
  }
  bank_.addEventListener(BankCredits::OFFERS_CHANGED, this, &BankPanel::onOffersChanged);
  bank_.addEventListener(BankCredits::CREDITS_CHANGED, this, &BankPanel::onCreditsChanged);
  layout();
  // The page starts hidden, and show() opens it.
  setVisible(false);
}

BankPanel::~BankPanel() {
  // Done first, so no event of the model can reach cards that are being destroyed.
  bank_.removeListenersOf(this);
  for (auto& c : aCredits_) c->destroy();
  for (auto& t : aAvailableTariffs_) t->destroy();
}

void BankPanel::build(double width, double height) {
  // Added first, so the veil lies under everything else on the page.
  auto& veil = addVeil(width, height);
  pageBunny_ = BunnyPlaces::onBankPage(*this, width, height, veil, informator_);

  // Rounded so that the column starts on a whole coordinate even when the free width is odd.
  const double colX = std::round((width - mainWidth) / 2);
  // Down to just above the bottom bar.
  const double listHeight = height - 56 - TITLE_TOP;
  stackScroll_ = std::make_shared<engine::ui::stackScroll::StackScroll>(*Main::animClock, mainWidth,
                                                                        listHeight);
  // The title strip covers the top TITLE_HEIGHT of the list, so the content is pushed down by as
  // much to start below it.
  stackScroll_->changePadding(TITLE_HEIGHT, 15);
  stackScroll_->changeAlign(engine::ui::stackScroll::StackScrollAlign::CENTER);
  stackScroll_->setPosition(colX, TITLE_TOP);
  addChild(stackScroll_);

  content_ = std::make_shared<velora::Sprite>();
  // The height of 100 here and the 40 of the band below are only provisional; layout() sets both
  // from the content.
  mainBack_ = std::make_shared<velora::Quad>(mainWidth, 100, 0xFFFFFF);
  content_->addChild(mainBack_);
  tfDescription_ = std::make_shared<velora::TextField>(mainWidth - 24, 20,
                                                       AppStrings::bankDescription.toString(),
                                                       AppFonts::NEW_MAIN_FONT, 9, 0x6A6A6A);
  tfDescription_->setWordWrap(true);
  // The field grows with its wrapped text, so translations of different length fit; layout()
  // starts from the resulting height.
  tfDescription_->setAutoSize(velora::TextFieldAutoSize::Vertical);
  tfDescription_->setPosition(12, 10);
  tfDescription_->setTouchable(false);
  content_->addChild(tfDescription_);
  tfAvailable_ = std::make_shared<velora::TextField>(
      mainWidth, 18, engine::utils::Utf8Text::toUpper(AppStrings::availableTariffs.toString()),
      AppFonts::NEW_MAIN_FONT, 10, NO_CREDITS_CAPTION);
  tfAvailable_->setTouchable(false);
  content_->addChild(tfAvailable_);
  tariffsLayout_ = std::make_shared<velora::Sprite>();
  // Centres the cards: the space left by CARD_WIDTH is split evenly between both sides. The loan
  // cards below use the same offset, so the two columns line up.
  tariffsLayout_->setX((mainWidth - CARD_WIDTH) / 2);
  content_->addChild(tariffsLayout_);
  backForCreditsTitle_ = std::make_shared<velora::Quad>(mainWidth, 40, 0x000000);
  backForCreditsTitle_->setTouchable(false);
  content_->addChild(backForCreditsTitle_);
  tfObtainCredits_ = std::make_shared<velora::TextField>(
      mainWidth, 18, engine::utils::Utf8Text::toUpper(AppStrings::obtainCredits.toString()),
      AppFonts::NEW_MAIN_FONT, 10, NO_CREDITS_CAPTION);
  tfObtainCredits_->setTouchable(false);
  content_->addChild(tfObtainCredits_);
  creditsLayout_ = std::make_shared<velora::Sprite>();
  creditsLayout_->setX((mainWidth - CARD_WIDTH) / 2);
  content_->addChild(creditsLayout_);
  // The whole sheet is one list item, so the list scrolls it as a block and the cards are stacked
  // by layout(), not by the list.
  stackScroll_->addAnyItem(content_);

  // The title strip over the list's upper edge, its shadow falling on the sheet.
  auto strip = std::make_shared<velora::Sprite>();
  strip->setPosition(colX, TITLE_TOP);
  auto shadow = std::make_shared<velora::Image>(bankPanel::BankPictures::picture("iTopShadow"));
  shadow->setSize(mainWidth, 7);
  shadow->setY(TITLE_HEIGHT);
  shadow->setTouchable(false);
  strip->addChild(shadow);
  auto back = bankPanel::CardParts::gradient(mainWidth, TITLE_HEIGHT, kTitleLeft, kTitleRight);
  strip->addChild(back);
  auto title = std::make_shared<velora::TextField>(mainWidth - 100, TITLE_HEIGHT,
                                                   "\"" + AppStrings::bankName.toString() + "\"",
                                                   AppFonts::PANEL_TITLE_FONT, 18, 0xFFFFFF);
  title->setHAlign(velora::HAlign::Left);
  title->setX(12);
  title->setTouchable(false);
  strip->addChild(title);
  auto icon = std::make_shared<velora::Image>(bankPanel::BankPictures::picture("iBankTitle"));
  // Scaled to a height of 34 before placing, because the position below is worked out from the
  // scaled width and height.
  icon->setScale(34 / icon->texture()->height());
  icon->setPosition(mainWidth - icon->width() - 6, (TITLE_HEIGHT - icon->height()) / 2);
  icon->setTouchable(false);
  strip->addChild(icon);
  titleBunny_ = BunnyPlaces::onBankTitle(*strip, mainWidth, TITLE_HEIGHT, informator_);
  // Added after the list, so the sheet slides under the strip when scrolled.
  addChild(strip);
}

void BankPanel::onStart() {
  bank_.onStart();
  // Repeated after the model has started, because the positions are sums of the cards' current
  // heights.
  layout();
}

void BankPanel::onStop() { bank_.onStop(); }

void BankPanel::show() {
  setVisible(true);
  if (GameDisplay::instance) GameDisplay::instance->onPanelShow();
  // The wheel is allowed only while the page is open; hide() takes it back, so a hidden list does
  // not scroll.
  stackScroll_->allowMouseWheel();
  for (auto& t : aAvailableTariffs_) t->onShow();
  for (auto& c : aCredits_) c->onShow();
}

void BankPanel::hide() {
  setVisible(false);
  if (GameDisplay::instance) GameDisplay::instance->onPanelHide();
  stackScroll_->banMouseWheel();
  for (auto& t : aAvailableTariffs_) t->onHide();
  for (auto& c : aCredits_) c->onHide();
}

void BankPanel::onTariffTouch(std::size_t index) {
  // A fourth loan is refused without a word; the model knows the limit.
  bank_.takeCredit(index);
}

void BankPanel::onOffersChanged() {
  for (std::size_t i = 0; i < aAvailableTariffs_.size(); ++i)
    aAvailableTariffs_[i]->changeObtainCost(bank_.getObtainCost(i));
}

// Matches the loan cards to the model in two passes: the first keeps cards whose loan still runs
// and drops the rest, the second walks the model's list and reuses or builds a card for each loan.
// If loans A, B become B, C, the card of A is destroyed, that of B is reused and C gets a new one.
void BankPanel::onCreditsChanged() {
  const auto& credits = bank_.getCredits();
  std::vector<std::shared_ptr<CreditView>> kept;
  for (auto& view : aCredits_) {
    if (std::find(credits.begin(), credits.end(), view->getCredit()) != credits.end()) {
      kept.push_back(view);
      continue;
    }
    view->destroy();
    // The card may be inside its own tap: let it go on the next turn.
    velora::Clock::current().callLater([view] {});
  }
  // Filled in the model's order, so the cards follow it even if the loans were rearranged.
  std::vector<std::shared_ptr<CreditView>> ordered;
  for (const auto& credit : credits) {
    auto it = std::find_if(kept.begin(), kept.end(),
                           [&](const auto& v) { return v->getCredit() == credit; });
    if (it != kept.end()) {
      ordered.push_back(*it);
    } else {
      auto view = std::make_shared<CreditView>(credit, CARD_WIDTH);
      // A new card joins as the last child whatever its place in the list; its position comes from
      // aCredits_ in layout().
      creditsLayout_->addChild(view);
      ordered.push_back(view);
    }
  }
  // Replaced before layout(), which takes both the stacking and the band's colour from this list.
  aCredits_ = std::move(ordered);
  layout();
}

// Stacks the page from top to bottom with y as the running edge: description, tariffs, then the
// loans. It works everything out afresh from current heights, so it can be called at any time
// after build().
void BankPanel::layout() {
  double y = tfDescription_->y() + tfDescription_->height() + 8;
  tfAvailable_->setY(y);
  y += tfAvailable_->height() + 4;
  tariffsLayout_->setY(y);
  // Counted from the top of tariffsLayout_, not of the page. Two cards 50 high stand at 0 and 56
  // and leave ty at 112, the gap after the last card included.
  double ty = 0;
  for (auto& t : aAvailableTariffs_) {
    t->setY(ty);
    ty += t->getHeight() + kPad;
  }
  y += ty + kPad;

  // The band's top is fixed here, but its height is known only once the loans below are stacked.
  backForCreditsTitle_->setY(y);
  tfObtainCredits_->setY(y + 6);
  y += 6 + tfObtainCredits_->height() + 4;
  creditsLayout_->setY(y);
  double cy = 0;
  for (auto& c : aCredits_) {
    c->setY(cy);
    cy += c->getHeight() + kPad;
  }
  // Without loans cy is 0, so the sheet ends one margin below the caption.
  y += cy + kMargin;

  // The band takes the colour of the first loan's tariff, black and grey without loans.
  std::uint32_t band = 0x000000;
  std::uint32_t caption = NO_CREDITS_CAPTION;
  // Band and caption share the tariff's second colour, so they change together when the first loan
  // is paid off and another moves up.
  if (!aCredits_.empty()) band = caption = aCredits_.front()->getTariff().getColors().at(1);
  backForCreditsTitle_->setColor(band);
  // Vertices 0 and 1 get an opacity of 34 / 255, about 0.13, and the other two none, so the band
  // fades out from one edge to the opposite one.
  backForCreditsTitle_->setVertexAlpha(0, kBandAlpha);
  backForCreditsTitle_->setVertexAlpha(1, kBandAlpha);
  backForCreditsTitle_->setVertexAlpha(2, 0);
  backForCreditsTitle_->setVertexAlpha(3, 0);
  // From the band's own top to the end of the sheet: a top at 250 and an end at 400 give 150.
  backForCreditsTitle_->setSize(mainWidth, y - backForCreditsTitle_->y());
  tfObtainCredits_->setColor(caption);
  mainBack_->setSize(mainWidth, y);
  // Comes last, so the list sees the sheet at its new height.
  stackScroll_->update();
}

// The panel has nothing of its own to save; the loans belong to the model.
void BankPanel::onStore(engine::storageSystem::Data& data) { bank_.onStore(data); }

void BankPanel::onRestore(const engine::storageSystem::Data& data) { bank_.onRestore(data); }

}  // namespace gameDisplay
