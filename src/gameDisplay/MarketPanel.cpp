/*
 * Builds the market page once, in the constructor, and afterwards only switches between its three
 * lists: a tab touch repaints two buttons, swaps which list is visible and moves the mouse wheel
 * along. The timer drives the buyers' side: a tick asks the generator for offers and replaces the
 * rows, and a row's callback leads back to sell(), which takes the goods before it pays. start()
 * and stop() govern the timer and the managers' listener, while show() and hide() govern what is
 * seen, so offers keep being renewed on a hidden page. List movement feeds the shared resource
 * focus, which hide() clears.
 */
#include "gameDisplay/MarketPanel.h"

#include <algorithm>
#include <cmath>

#include "AppFonts.h"
#include "AppStrings.h"
#include "Main.h"
#include "engine/Counter.h"
#include "engine/gameFeatures/animations/PopUpText.h"
#include "engine/notificationsCenter/Notification.h"
#include "engine/notificationsCenter/NotificationsCenter.h"
#include "engine/storageSystem/Data.h"
#include "engine/ui/CanvasExtended.h"
#include "engine/ui/TouchDispetcher.h"
#include "engine/ui/stackScroll/StackScrollAlign.h"
#include "engine/utils/LargeNumbers.h"
#include "engine/utils/Utf8Text.h"
#include "gameDisplay/CurrentResourceFocus.h"
#include "gameDisplay/GameDisplay.h"
#include "gameDisplay/GameIds.h"
#include "gameDisplay/Managers.h"
#include "gameDisplay/NotificationTypes.h"
#include "gameDisplay/ResourceStorage.h"
#include "gameDisplay/SalesStatistics.h"
#include "gameDisplay/SoundController.h"
#include "gameDisplay/SoundsNames.h"
#include "gameDisplay/marketPanel/RewardPanel.h"
#include "gameDisplay/marketPanel/buyerOfferViews/BuyerOfferView4.h"
#include "gameDisplay/marketPanel/buyerOfferViews/BuyersTip.h"
#include "gameDisplay/marketPanel/buyerOfferViews/ResourceTitleView.h"
#include "gameDisplay/marketPanel/managers/ManagerView.h"
#include "gameDisplay/marketPanel/unicalPanel/BestPrice.h"
#include "gameDisplay/marketPanel/unicalPanel/HandBonus.h"
#include "gameDisplay/marketPanel/unicalPanel/IncreaseProfit.h"
#include "gameDisplay/marketPanel/unicalPanel/OldMusic.h"
#include "gameDisplay/marketPanel/unicalPanel/RateGame.h"
#include "gameDisplay/marketPanel/unicalPanel/VideoAd.h"
#include "gameDisplay/other/WidgetParts.h"
#include "velora/Image.h"
#include "velora/PictureCache.h"
#include "velora/Quad.h"
#include "velora/TextField.h"
#include "velora/Texture.h"

namespace gameDisplay {

using engine::ui::stackScroll::StackScroll;
using marketPanel::buyerOfferViews::BuyerOfferView4;
using marketPanel::buyerOfferViews::BuyersTip;
using marketPanel::buyerOfferViews::ResourceTitleView;
namespace unical = marketPanel::unicalPanel;

namespace {

// Added on both sides of MAIN_WIDTH, so the white box is 255 + 2 * 8 = 271 wide.
constexpr double kBoxPad = 8;
// Below the top bar, which stays in front of the page.
constexpr double kBoxTop = 92;
constexpr double kTitleHeight = 32;
constexpr double kTabHeight = 22;
constexpr double kTabTextSize = 10;
// Where the shrinking of the tab captions stops. It is a threshold and not a floor: the last step
// of 0.5 can end below it, for example 7.23 becomes 6.73.
constexpr double kMinTabTextSize = 7;

// The width a one-line caption takes at that size.
double captionWidth(const std::string& caption, double size) {
  // The starting width of 10 is of no importance, because the horizontal auto-size replaces it
  // with the width of the text. The field is never added to the page.
  velora::TextField measure(10, kTabHeight, caption, AppFonts::NEW_MAIN_FONT, size);
  measure.setAutoSize(velora::TextFieldAutoSize::Horizontal);
  return measure.width();
}
constexpr std::uint32_t kGreenTop = 0x4BBB19;
constexpr std::uint32_t kGreenBottom = 0x279551;
constexpr std::uint32_t kInactiveBack = 0xEEEEEE;
constexpr std::uint32_t kInactiveText = 0x646464;
constexpr std::uint32_t kBand = 0xEAEAEA;
constexpr std::uint32_t kSaleColor = 0x46B69A;
constexpr int kBestPriceStars = 45;
constexpr int kOldMusicStars = 50;
constexpr int kIncreaseProfitStars = 40;
constexpr int kHandBonusStars = 10;

// A grey band behind a list that fades to nothing towards both sides.
std::shared_ptr<velora::Sprite> greyBand(double width, double height) {
  return other::WidgetParts::fadingBand(width, height, kBand);
}

}  // namespace

// The order of the body matters: build() makes the lists that the cards are then added to, and the
// reward panel must exist before the video card takes its pointer. Nothing runs yet when this
// returns; the timer waits for start() and the page stays invisible until show().
MarketPanel::MarketPanel(engine::Informator& informator, ResourceStorage& resourceStorage,
                         engine::Counter& moneyCounter, Managers& managers,
                         ManagerInstallerPanel* managerInstallerPanel, double width, double height,
                         SalesStatistics& salesStatistics, SoundController& soundController,
                         engine::notificationsCenter::NotificationsCenter& notificationCenter,
                         engine::gameFeatures::animations::PopUpText* popUpText,
                         engine::Counter& starsCounter, AdsDirector* adsDirector,
                         engine::gameFeatures::animations::ExpansionAndMoving* flyingStars,
                         MusicController* musicController, BusinessesPanel* businessesPanel,
                         CurrentResourceFocus& curResFocus)
    : informator_(informator),
      resourceStorage_(resourceStorage),
      moneyCounter_(moneyCounter),
      managers_(managers),
      salesStatistics_(salesStatistics),
      soundController_(soundController),
      notificationCenter_(notificationCenter),
      popUpText_(popUpText),
      curResFocus_(curResFocus),
      generator_(informator, resourceStorage) {
  // This fills the three list pointers and tabs_, which everything below relies on.
  build(width, height);

  // The managers tab: a spacer, then one hiring card per manager in roster order.
  managersStackScroll_->addAnyItem(std::make_shared<velora::Quad>(CARD_WIDTH, 4, 0xFFFFFF), -1, 4)
      ->setAlpha(0);
  // Without the appointment grid there are no hiring cards at all, since a card takes the grid by
  // reference. The managers tab then holds just the spacer.
  if (managerInstallerPanel) {
    for (const auto& m : managers_.getManagers()) {
      auto card = std::make_shared<marketPanel::managers::ManagerView>(
          *m, CARD_WIDTH, *managerInstallerPanel, moneyCounter_, soundController_);
      // Each card is kept twice: here for the start, stop, show and hide calls, and in the list
      // for display.
      aManagerViews_.push_back(card);
      managersStackScroll_->addItem(card);
    }
  }

  // The star shop, the video card first where the build has it.
  rewardPanel_ = std::make_shared<marketPanel::RewardPanel>(width, height, flyingStars);
  // The cards get this function instead of the sound controller. It captures the page, so it must
  // not be called after the page is gone.
  auto sound = [this](const std::string& name) { playSound(name); };
  // Making a string of the left side compares the text and not two pointers. With the video card
  // the shop has six entries and RateGame is at index 1; without it there are five and RateGame is
  // at index 0, so code using getUnicalItems() cannot count on fixed positions.
  if (std::string(Main::versionType) == Main::PLAY_MARKET)
    aUnicalItems_.push_back(std::make_shared<unical::VideoAd>(
        CARD_WIDTH, starsCounter, adsDirector, rewardPanel_.get(), informator_, moneyCounter_));
  // This card takes the full list width of 255, where its neighbours take CARD_WIDTH.
  aUnicalItems_.push_back(std::make_shared<unical::RateGame>(MAIN_WIDTH));
  aUnicalItems_.push_back(std::make_shared<unical::BestPrice>(CARD_WIDTH, kBestPriceStars,
                                                              starsCounter, sound, informator_));
  aUnicalItems_.push_back(std::make_shared<unical::OldMusic>(CARD_WIDTH, kOldMusicStars,
                                                             starsCounter, musicController, sound));
  aUnicalItems_.push_back(std::make_shared<unical::IncreaseProfit>(
      CARD_WIDTH, kIncreaseProfitStars, starsCounter, sound, businessesPanel));
  aUnicalItems_.push_back(std::make_shared<unical::HandBonus>(CARD_WIDTH, kHandBonusStars,
                                                              starsCounter, sound, informator_));
  // The order of the vector is the order of the cards on screen.
  for (const auto& item : aUnicalItems_) unicalStackScroll_->addItem(item);

  buyersTip_ = std::make_shared<BuyersTip>(MAIN_WIDTH - 60);
  timer_.addEventListener(velora::Timer::TIMER, this, &MarketPanel::onTimer);
  // Connected after the lists have been filled, so the additions above do not reach updateFocus().
  // From here on the additions and removals of rebuildBuyers() can, as well as scrolling.
  buyersStackScroll_->addEventListener(StackScroll::POSITIONS_CHANGED, this,
                                       &MarketPanel::updateFocus);

  rewardPanel_->hide();
  // Added as the last child so that it lies in front of the tabs and lists when it opens.
  addChild(rewardPanel_);
  setVisible(false);
}

// The managers outlive the page, so their listener has to be taken off here even when stop() was
// never called. The star shop cards are told to hide as well, whether or not the page was visible.
MarketPanel::~MarketPanel() {
  timer_.stop();
  managers_.removeListenersOf(this);
  for (const auto& item : aUnicalItems_) item->onHide();
}

// Lays the page out from top to bottom with fixed offsets, each part placed relative to the one
// above. Children are added from back to front, so moving an addChild call changes what covers
// what. It must run only once, as a second run would add a second set of children.
void MarketPanel::build(double width, double height) {
  addVeil(width, height);

  const double boxWidth = MAIN_WIDTH + 2 * kBoxPad;
  // With a page 320 wide this is (320 - 271) / 2 = 24.5, rounded to 25. The lists start at (320 -
  // 255) / 2 = 32.5, rounded to 33, which keeps exactly the padding of 8 between them.
  const double boxX = std::round((width - boxWidth) / 2);
  // The box ends 56 above the bottom of the page, so a height of 480 gives 424.
  const double boxBottom = height - 50 - 6;

  auto box = std::make_shared<engine::ui::CanvasExtended>();
  box->beginFill(0xFFFFFF);
  box->drawRoundRectangle(boxX, kBoxTop, boxWidth, boxBottom - kBoxTop, 4);
  box->endFill();
  addChild(box);

  auto titleBar = std::make_shared<velora::Quad>(boxWidth, kTitleHeight, kGreenTop);
  titleBar->setVertexColor(2, kGreenBottom);
  titleBar->setVertexColor(3, kGreenBottom);
  titleBar->setPosition(boxX, kBoxTop);
  addChild(titleBar);
  auto titleText = std::make_shared<velora::TextField>(
      10, kTitleHeight, AppStrings::market.toString(), AppFonts::PANEL_TITLE_FONT, 18, 0xFFFFFF);
  titleText->setAutoSize(velora::TextFieldAutoSize::Horizontal);
  titleText->setVAlign(velora::VAlign::Center);
  titleText->setTouchable(false);
  auto icon = std::make_shared<velora::Image>(velora::PictureCache::get("iMarketTitle", 1.0, 2.0));
  // Brings the icon to a height of 22, for example a scale of 0.5 for a picture 44 high. This
  // comes before the width is read, because the centring below needs the drawn width.
  icon->setScale(22 / icon->height());
  icon->setTouchable(false);
  // Icon, gap and text are centred as one group. An icon 22 wide and a text 70 wide make 98, so
  // the icon starts (271 - 98) / 2 = 86.5 from the left edge of the box, before rounding.
  const double titleWidth = icon->width() + 6 + titleText->width();
  icon->setPosition(std::round(boxX + (boxWidth - titleWidth) / 2), kBoxTop + 5);
  titleText->setPosition(icon->x() + icon->width() + 6, kBoxTop);
  addChild(icon);
  addChild(titleText);

  auto description = std::make_shared<velora::TextField>(MAIN_WIDTH - 10, 30,
                                                         AppStrings::marketDescription.toString(),
                                                         AppFonts::NEW_MAIN_FONT, 8, 0x8A8A8A);
  description->setWordWrap(true);
  description->setVAlign(velora::VAlign::Center);
  description->setPosition(boxX + kBoxPad + 5, kBoxTop + kTitleHeight + 4);
  description->setTouchable(false);
  addChild(description);

  // The tabs, side by side and centred.
  // Each tab is as wide as its caption written plainly, plus 20; where the row would not fit the
  // body, every tab and its caption shrink alike.
  const std::string captions[] = {AppStrings::buyers.toString(), AppStrings::managers.toString(),
                                  AppStrings::unical.toString()};
  constexpr double tabGap = 4;
  double widths[3], captionsWidth = 0;
  for (int i = 0; i < 3; ++i) {
    // The caption is measured at the full size of 10, before any shrinking. The 20 is the room
    // around the text, 10 on each side when it is centred.
    widths[i] = std::ceil(captionWidth(captions[i], kTabTextSize)) + 20;
    captionsWidth += widths[i];
  }
  // The space for the three tabs without the two gaps between them: 271 - 16 - 8 = 247.
  const double room = boxWidth - 2 * kBoxPad - 2 * tabGap;
  // Tabs are only ever shrunk, never stretched. Captions that need 300 give 247 / 300, about 0.82,
  // and the text starts at about 8.2; captions that need 200 keep the scale of 1.
  const double scale = captionsWidth > room ? room / captionsWidth : 1;
  tabTextSize_ = kTabTextSize * scale;
  // The capitals are wider than the plain caption the tab was measured by.
  for (bool fits = false; !fits && tabTextSize_ > kMinTabTextSize;) {
    // Assumes success until one caption is too wide, so the size found suits all three tabs. The
    // widths stay as they are and only the text gets smaller, in steps of 0.5, with 6 kept free in
    // each tab.
    fits = true;
    for (int i = 0; i < 3; ++i)
      if (captionWidth(engine::utils::Utf8Text::toUpper(captions[i]), tabTextSize_) >
          widths[i] * scale - 6)
        fits = false;
    if (!fits) tabTextSize_ -= 0.5;
  }
  bBuyers_ = makeTab(captions[0], widths[0] * scale);
  bManagers_ = makeTab(captions[1], widths[1] * scale);
  bUnical_ = makeTab(captions[2], widths[2] * scale);
  const double tabsY = kBoxTop + kTitleHeight + 40;
  // Starts one gap below zero because the loop adds a gap after every tab, including the last.
  // Widths of 60, 70 and 80 give -4 + 64 + 74 + 84 = 218, which is 210 plus two gaps.
  double tabsWidth = -tabGap;
  for (const auto& b : {bBuyers_, bManagers_, bUnical_})
    tabsWidth += b->getBackground().quadWidth() + tabGap;
  double x = std::round((width - tabsWidth) / 2);
  for (const auto& b : {bBuyers_, bManagers_, bUnical_}) {
    b->setPosition(x, tabsY);
    x += b->getBackground().quadWidth() + tabGap;
    addChild(b);
  }

  const double listTop = tabsY + kTabHeight + 6;
  // The tabs start at 92 + 32 + 40 = 164 and the lists at 164 + 22 + 6 = 192. A page 480 high
  // leaves 424 - 4 - 192 = 228 for each list.
  const double listHeight = boxBottom - 4 - listTop;
  const double listX = std::round((width - MAIN_WIDTH) / 2);
  // The three lists lie in the same place and differ only in colour and padding. The colour is a
  // signed 64-bit value, so that -1 can stand beside the ordinary colours; it is used for the two
  // lists that have a grey band of their own behind them.
  auto makeList = [&](std::int64_t color, double top, double bottom) {
    auto list = std::make_shared<StackScroll>(*Main::animClock, MAIN_WIDTH, listHeight, color);
    list->changePadding(top, bottom);
    list->changeAlign(engine::ui::stackScroll::StackScrollAlign::CENTER);
    list->setPosition(listX, listTop);
    return list;
  };
  managersBand_ = greyBand(boxWidth, listHeight);
  managersBand_->setPosition(boxX, listTop);
  unicalBand_ = greyBand(boxWidth, listHeight);
  unicalBand_->setPosition(boxX, listTop);
  buyersStackScroll_ = makeList(0xFFFFFF, BUYERS_TOP_PAD, 20);
  managersStackScroll_ = makeList(-1, 3, 20);
  unicalStackScroll_ = makeList(-1, 7, 20);
  // Each band is added just before its list and so lies behind it.
  addChild(buyersStackScroll_);
  addChild(managersBand_);
  addChild(managersStackScroll_);
  addChild(unicalBand_);
  addChild(unicalStackScroll_);

  // The list and band pointers do not own anything; the shared pointers of the page keep those
  // objects alive. The vector is not changed after this, which keeps the pointers from findTab()
  // valid.
  tabs_ = {{BUYERS_STATE, bBuyers_, buyersStackScroll_.get(), nullptr},
           {MANAGERS_STATE, bManagers_, managersStackScroll_.get(), managersBand_.get()},
           {UNICAL_STATE, bUnical_, unicalStackScroll_.get(), unicalBand_.get()}};
  for (const Tab& tab : tabs_) {
    // The starting tab follows from the initial value of curState_, so the marked button and the
    // visible list agree from the first frame.
    const bool active = tab.state == curState_;
    paintTab(tab, active);
    tab.list->setVisible(active);
    if (tab.band) tab.band->setVisible(active);
    // A copy of the text for the callback, which outlives the loop variable.
    const std::string state = tab.state;
    tab.button->on(other::FillButton::TOUCH, [this, state](velora::Event&) { onTabTouch(state); });
  }
}

std::shared_ptr<other::FillButton> MarketPanel::makeTab(const std::string& caption, double width) {
  auto b = std::make_shared<other::FillButton>(width, kTabHeight);
  // Only the text is set here. Its size, font and colour come from paintTab(), which build() calls
  // for every tab.
  b->changeText(engine::utils::Utf8Text::toUpper(caption));
  return b;
}

// Sets the whole look for either state, so it can be called again at any time. The text size is
// passed in both cases, which keeps a size that was shrunk in build() through every switch.
void MarketPanel::paintTab(const Tab& tab, bool active) {
  if (active) {
    tab.button->changeColor(kGreenTop, 0xFFFFFF, 0.15, -1, kGreenBottom);
    tab.button->changeTextFormat(tabTextSize_, AppFonts::NEW_MAIN_FONT, 0xFFFFFF);
  } else {
    tab.button->changeColor(kInactiveBack, 0xFFFFFF, 0.15);
    tab.button->changeTextFormat(tabTextSize_, AppFonts::NEW_MAIN_FONT, kInactiveText);
  }
}

// Compares by text, because the states are plain character pointers. Returns nullptr for a state
// that no tab has.
MarketPanel::Tab* MarketPanel::findTab(const std::string& state) {
  for (Tab& t : tabs_)
    if (state == t.state) return &t;
  return nullptr;
}

// Touching the tab that is already open does nothing, not even a sound. The old tab is put away
// completely before curState_ changes, since it is looked up by that value.
void MarketPanel::onTabTouch(const std::string& state) {
  if (state == curState_) return;
  playSound(SoundsNames::MARKET_TITLE_BUTTON);
  if (Tab* old = findTab(curState_)) {
    paintTab(*old, false);
    old->list->setVisible(false);
    if (old->band) old->band->setVisible(false);
    old->list->banMouseWheel();
  }
  curState_ = state;
  // Used without a null check: the only callers are the callbacks made in build(), and they pass
  // states taken from tabs_.
  Tab* now = findTab(state);
  paintTab(*now, true);
  now->list->setVisible(true);
  if (now->band) now->band->setVisible(true);
  // The star shop never takes the wheel.
  if (now->list != unicalStackScroll_.get()) now->list->allowMouseWheel();
}

// The flag makes a repeated call harmless; without it the listener and the cards could be started
// twice.
void MarketPanel::start() {
  if (started_) return;
  started_ = true;
  timer_.start();
  for (const auto& card : aManagerViews_) card->onStart();
  for (const auto& item : aUnicalItems_) item->onStart();
  managers_.addEventListener(Managers::NEW_MANAGERS_AVAILABLE, this, &MarketPanel::onNewManagers);
}

void MarketPanel::stop() {
  if (!started_) return;
  started_ = false;
  timer_.stop();
  for (const auto& card : aManagerViews_) card->onStop();
  // Must name the same object and method as the registration in start(), as that pair identifies
  // the listener.
  managers_.removeEventListener(Managers::NEW_MANAGERS_AVAILABLE,
                                velora::ListenerId::of(this, &MarketPanel::onNewManagers));
}

// The wheel is given only to the list of the open tab, and to none when the star shop is open.
// This mirrors the rule in onTabTouch().
void MarketPanel::show() {
  setVisible(true);
  if (GameDisplay::instance) GameDisplay::instance->onPanelShow();
  for (const auto& card : aManagerViews_) card->onShow();
  for (const auto& item : aUnicalItems_) item->onShow();
  if (curState_ == BUYERS_STATE) buyersStackScroll_->allowMouseWheel();
  if (curState_ == MANAGERS_STATE) managersStackScroll_->allowMouseWheel();
}

void MarketPanel::hide() {
  setVisible(false);
  if (GameDisplay::instance) GameDisplay::instance->onPanelHide();
  for (const auto& card : aManagerViews_) card->onHide();
  for (const auto& item : aUnicalItems_) item->onHide();
  // Both are banned regardless of the open tab, so no hidden list keeps reacting to the wheel.
  buyersStackScroll_->banMouseWheel();
  managersStackScroll_->banMouseWheel();
  curResFocus_.setCurRes("");
}

// The first tick comes after FIRST_DELAY, fills the list silently and changes the timer to the
// long interval. Each later tick also announces the new offers. The rows are rebuilt in both
// cases, whether the page is visible or not.
void MarketPanel::onTimer() {
  if (!firstOffersCreated_) {
    firstOffersCreated_ = true;
    timer_.setDelay(UPDATE_TIME);
  } else {
    notificationCenter_.addNotification(engine::notificationsCenter::Notification(
        AppStrings::offersUpdated.toString(), OFFERS_UPDATED_ID, NotificationTypes::SIMPLE,
        GameIds::MARKET_PANEL));
  }
  rebuildBuyers();
}

// Works in steps: empty the list, make the rows and titles, stripe the rows, then add everything.
// The rows are gathered first so that the striping is finished before any of them is shown.
void MarketPanel::rebuildBuyers() {
  // The tip goes out at once and whole, so it comes back unchanged.
  if (buyersStackScroll_->getItemIndex(buyersTip_.get()) >= 0)
    buyersStackScroll_->removeItem(buyersTip_, false, false);
  buyersStackScroll_->removeItems();
  aBuyersOffersViews_.clear();

  auto onSell = [this](BuyerOfferView4& row) { sell(row); };
  std::vector<StackScroll::Item> rows;
  // A title is added whenever the good differs from the one before, so offers of one good must
  // arrive together. An order of A, A, B gives two titles; A, B, A would give three, with A named
  // twice.
  std::string lastGood;
  for (auto& o : generator_.generate()) {
    auto row = std::make_shared<BuyerOfferView4>(o.offer, *o.buyer, onSell, MAIN_WIDTH);
    // Must follow the construction of the row, as the mark comes from the generated offer and not
    // from the offer passed to the constructor.
    if (o.lit) row->setAverCostLight();
    const bool firstOfGood = o.offer.getResourceType() != lastGood;
    if (firstOfGood) {
      lastGood = o.offer.getResourceType();
      rows.push_back(std::make_shared<ResourceTitleView>(lastGood));
    }
    aBuyersOffersViews_.push_back(row);
    rows.push_back(row);
  }
  // The first row of each good plain, then striped and plain by turns.
  std::string good;
  bool striped = false;
  // For goods A, A, A, B, B the stripes are plain, striped, plain, plain, striped. Titles are not
  // in this vector and do not disturb the count.
  for (const auto& row : aBuyersOffersViews_) {
    if (row->getResourceType() != good) {
      good = row->getResourceType();
      striped = false;
    } else {
      striped = !striped;
    }
    row->changeBack(striped);
  }

  // The same tip object is used after every rebuild, so its opacity is restored before it goes
  // back in as the first item.
  buyersTip_->setAlpha(1);
  buyersStackScroll_->addItem(buyersTip_);
  for (const auto& row : rows) buyersStackScroll_->addItem(row);
}

// The goods are taken first, and a refusal ends the sale before statistics, money or sound are
// touched. The row is not removed here, so it can be sold again while the stock lasts.
void MarketPanel::sell(BuyerOfferView4& row) {
  const double price = row.getCost();
  if (!resourceStorage_.getResource(row.getResourceType(), row.getResourceNum())) return;
  salesStatistics_.addDealOfSale(row.getResourceType(), row.getResourceNum());
  moneyCounter_.addSome(price);
  playSound(SoundsNames::CASH_REGISTER);
  if (popUpText_) {
    // The text rises from a point 3 above the middle of the sell button. The point goes through
    // global coordinates because the button and the pop-up layer have different parents.
    auto& b = row.getSellButton();
    const velora::Point at = b.localToGlobal({b.getWidth() / 2, -3});
    const velora::Point local = popUpText_->globalToLocal(at);
    popUpText_->showText(local, "+$ " + engine::utils::LargeNumbers::getLargeString(price),
                         AppFonts::MONEY_AND_STARS_ECOFONT, kSaleColor, -25, 0.75);
  }
}

// Picks the last title that is no more than FOCUS_DISTANCE down, that is, the good whose rows fill
// the upper part of the list. Titles at -40, 60 and 150 give the second one. With no title that
// high, the focus is the text "none", which differs from the empty text set by hide().
void MarketPanel::updateFocus() {
  // Rebuilds move the rows of a hidden page too; the focus stays "" until it is shown.
  if (!visible()) return;
  std::string focus = "none";
  for (const auto& item : buyersStackScroll_->getItems()) {
    auto* title = dynamic_cast<ResourceTitleView*>(item.get());
    if (!title) continue;
    // Stopping here relies on the items being in order from top to bottom.
    if (title->y() > FOCUS_DISTANCE) break;
    focus = title->getResType();
  }
  curResFocus_.setCurRes(focus);
}

void MarketPanel::onNewManagers() {
  notificationCenter_.addNotification(engine::notificationsCenter::Notification(
      AppStrings::newManagersAvailable.toString(), NEW_MANAGERS_ID, NotificationTypes::SIMPLE,
      GameIds::MARKET_PANEL));
}

void MarketPanel::playSound(const std::string& name) { soundController_.playSound(name); }

// Only the star shop is saved; offers, the open tab and the timer start afresh. Each card's id is
// its key, so ids must differ from one another, and a card with an empty id is left out.
void MarketPanel::onStore(engine::storageSystem::Data& data) {
  for (const auto& item : aUnicalItems_)
    if (!item->getId().empty()) data.putArray(item->getId(), item->getDataArray());
}

void MarketPanel::onRestore(const engine::storageSystem::Data& data) {
  for (const auto& item : aUnicalItems_) {
    if (item->getId().empty()) continue;
    // A card with no saved array keeps the state it was built with, so a card added later does not
    // upset an older save.
    if (const platform::StoreList* a = data.getArray(item->getId()))
      item->setDataArray(platform::StoreValue(*a));
  }
}

}  // namespace gameDisplay
