/*
 * Runs the mining panel: three coins whose rates move on a timer, a contract card for each, and a
 * bid shared by all the cards. A touch on the percents bar turns the present money into a new bid,
 * and a finished deal comes back as an event that is answered with a sound and, for a sale, a
 * floating text and a notification. The contracts and monitors refer to the coins, which sets the
 * order of building and of taking down. Showing and hiding affect the view and the fan, not the
 * cost timer.
 */
#include "gameDisplay/MiningPanel.h"

#include <cmath>
#include <string>

#include "AppFonts.h"
#include "AppStrings.h"
#include "Main.h"
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/gameFeatures/animations/PopUpText.h"
#include "engine/notificationsCenter/NotificationsCenter.h"
#include "engine/ui/CanvasExtended.h"
#include "engine/utils/LargeNumbers.h"
#include "engine/utils/MathExtended.h"
#include "gameDisplay/GameDisplay.h"
#include "gameDisplay/InformatorNames.h"
#include "gameDisplay/NotificationTypes.h"
#include "gameDisplay/SoundController.h"
#include "gameDisplay/SoundsNames.h"
#include "gameDisplay/miningPanel/MiningPictures.h"
#include "gameDisplay/other/WidgetParts.h"
#include "velora/EnterFrameEvent.h"
#include "velora/Random.h"
#include "velora/TouchEvent.h"

namespace gameDisplay {

using miningPanel::CryptoContract;
using miningPanel::Cryptocurrency;
using miningPanel::CryptoDisplay;
using miningPanel::MiningPictures;
using miningPanel::PercentsBar;
using other::WidgetParts;

namespace {
constexpr std::uint32_t kSheet = 0x2B2433;
constexpr std::uint32_t kSheetEdge = 0x3D3342;
constexpr std::uint32_t kTitleBack = 0xFFB829;
constexpr std::uint32_t kGold = 0xFFD216;
constexpr double kMargin = 6;
constexpr double kCardGap = 6;
// Below the top bar and its stock strip, which stay usable over the panel.
constexpr double kSheetTop = GameDisplay::LIST_TOP + 35;
constexpr double kSheetHeight = 406;

// What sets one coin apart. The name is a pointer to the text entry and is turned into a string
// only when the coin is built. The name colour is a signed 64-bit value so that -1, used by the
// first coin, can stand beside real colours.
struct CoinKind {
  const char* img;
  const engine::appStringsSystem::AppString* name;
  std::uint32_t color;
  std::int64_t nameColor;
};

std::string large(double x) { return engine::utils::LargeNumbers::getLargeString(x); }

// Stretches the picture to exactly w by h; its own proportions are not kept, so callers must pass
// a fitting pair.
std::shared_ptr<velora::Image> picture(const std::string& name, double w, double h) {
  auto img = std::make_shared<velora::Image>(MiningPictures::get(name));
  img->setWidth(w);
  img->setHeight(h);
  return img;
}
}  // namespace

// The bid counter is made in the initialiser list because every contract built in the body takes a
// reference to it. The coins and contracts come next, since the monitors and cards laid out below
// need them.
MiningPanel::MiningPanel(engine::Counter& moneyCounter, engine::Informator& informator,
                         engine::gameFeatures::animations::PopUpText& popUpText, double width,
                         double height, SoundController& soundController,
                         engine::notificationsCenter::NotificationsCenter& notificationCenterMining)
    : moneyCounter_(moneyCounter),
      informator_(informator),
      popUpText_(popUpText),
      soundController_(soundController),
      notificationCenterMining_(notificationCenterMining),
      bidCounter_(std::make_unique<engine::Counter>(START_BID)),
      costTimer_(std::make_unique<velora::Timer>(COST_STEP_MS, 0)) {
  setName("miningPanel");
  const std::array<CoinKind, COINS> kinds{{
      {"iCoinByte", &AppStrings::cryptoName1, 0xFFD216, -1},
      {"iCoinGiga", &AppStrings::cryptoName2, 0x16B8FF, 0x64D0FF},
      {"iCoinTera", &AppStrings::cryptoName3, 0x1CBA47, 0x2CE35D},
  }};
  // The coin comes first in each round, as its contract holds on to it. The position in the table
  // also becomes the number in the save keys, so changing the order would give one coin's saved
  // data to another.
  for (int i = 0; i < COINS; ++i) {
    const auto& k = kinds[i];
    aCryptocurrency_[i] =
        std::make_unique<Cryptocurrency>(k.img, k.name->toString(), k.color, k.nameColor);
    aCryptoContracts_[i] =
        std::make_shared<CryptoContract>(*aCryptocurrency_[i], *bidCounter_, moneyCounter_);
    aCryptoContracts_[i]->addEventListener(CryptoContract::DEAL, this, &MiningPanel::onDeal);
  }

  // Added before the container, so it covers the game but lies behind all the content. A tap that
  // reaches it closes the panel.
  backdrop_ = std::make_shared<velora::Quad>(width, height, 0x000000);
  backdrop_->setAlpha(0.8);
  addChild(backdrop_);
  backdropRouter_ = std::make_shared<engine::ui::TouchDispetcher>(backdrop_.get());
  backdropRouter_->addEventListener(engine::ui::TouchDispetcher::TOUCH, this, &MiningPanel::hide);

  container_ = std::make_shared<velora::Sprite>();
  addChild(container_);
  // Centres the content, but never lets it start left of the screen: on a panel narrower than the
  // content the left edge stays at 0 and the excess runs off to the right.
  const double left = std::max(0.0, (width - CONTENT_WIDTH) / 2);
  buildHeader(left);
  buildStation(left, kSheetTop + 54);
  buildContracts(left, kSheetTop + 198);

  fallAnim_ =
      std::make_unique<engine::gameFeatures::animations::FallAnim>(*Main::animClock, container_);
  costTimer_->addEventListener(velora::Timer::TIMER, this, &MiningPanel::onCostTimer);
  setVisible(false);
}

// The order matters. Events and routers are cut off first, while their targets still exist; then
// the views leave the display tree; then the monitors are released before the contracts they refer
// to. The coins go last, when the members themselves are destroyed.
MiningPanel::~MiningPanel() {
  costTimer_->stop();
  costTimer_->removeListenersOf(this);
  for (auto& c : aCryptoContracts_) c->removeListenersOf(this);
  percentsBar_->removeListenersOf(this);
  backdropRouter_->destroy();
  closeRouter_->destroy();
  fanRouter_->destroy();
  // Takes off the frame listener if the fan is turning, and does nothing otherwise.
  setSpinning(false);
  // The monitors and cards follow the coins: they go before the coins do.
  container_->removeChildren();
  removeChildren();
  // Taking the children out is not enough, because these arrays hold shared pointers too.
  for (auto& d : aDisplays_) d.reset();
  for (auto& c : aCryptoContracts_) c.reset();
}

void MiningPanel::buildHeader(double left) {
  // The sheet under the content takes the touches that miss a control, so only a tap beside
  // it closes the panel.
  auto sheet = std::make_shared<engine::ui::CanvasExtended>();
  // The edge is a second, larger shape under the sheet. It reaches 2 further on each side, which
  // is why its width and height grow by 4, and what shows of it forms the border.
  sheet->beginFill(kSheetEdge);
  sheet->drawRoundRectangle(left + kMargin - 2, kSheetTop - 2, CONTENT_WIDTH - 2 * kMargin + 4,
                            kSheetHeight + 4, 12);
  sheet->endFill();
  sheet->beginFill(kSheet);
  sheet->drawRoundRectangle(left + kMargin, kSheetTop, CONTENT_WIDTH - 2 * kMargin, kSheetHeight,
                            10);
  sheet->endFill();
  container_->addChild(sheet);

  auto strip = std::make_shared<engine::ui::CanvasExtended>();
  strip->beginFill(kTitleBack);
  strip->drawRoundRectangle(left + kMargin, kSheetTop, CONTENT_WIDTH - 2 * kMargin, 30, 10);
  strip->endFill();
  // Lets touches pass through to the sheet below, so a tap on the title does nothing.
  strip->setTouchable(false);
  container_->addChild(strip);
  auto title = WidgetParts::label(CONTENT_WIDTH - 80, 30, AppStrings::miningBytecoins.toString(),
                                  AppFonts::PANEL_TITLE_FONT, 19, 0xFFFFFF, velora::HAlign::Center);
  title->setPosition(left + 40, kSheetTop);
  container_->addChild(title);

  closeButton_ = picture("iMiningClose", 24, 24);
  closeButton_->setPosition(left + CONTENT_WIDTH - kMargin - 28, kSheetTop + 3);
  container_->addChild(closeButton_);
  closeRouter_ = std::make_shared<engine::ui::TouchDispetcher>(closeButton_.get());
  closeRouter_->addEventListener(engine::ui::TouchDispetcher::TOUCH, this, &MiningPanel::hide);

  auto descr =
      WidgetParts::label(CONTENT_WIDTH - 4 * kMargin, 24, AppStrings::miningDescription.toString(),
                         AppFonts::MAIN_FONT, 8, 0xE9E4F0, velora::HAlign::Center);
  descr->setWordWrap(true);
  descr->setAlpha(0.8);
  descr->setPosition(left + 2 * kMargin, kSheetTop + 29);
  container_->addChild(descr);
}

// Everything here is placed relative to the station picture, whose sprite is centred across the
// content. Moving the station therefore moves the monitors, the fan and the spot together.
void MiningPanel::buildStation(double left, double top) {
  auto station = std::make_shared<velora::Sprite>();
  station->setPosition(left + (CONTENT_WIDTH - STATION_WIDTH) / 2, top);
  container_->addChild(station);

  station->addChild(picture("iMiningStation", STATION_WIDTH, STATION_HEIGHT));
  auto caption = WidgetParts::label(184, 14, AppStrings::exchangeRate.toString(),
                                    AppFonts::MAIN_FONT, 8, 0x9BE7A8, velora::HAlign::Center);
  caption->setPosition(12, 10);
  station->addChild(caption);
  for (int i = 0; i < COINS; ++i) {
    auto monitor = std::make_shared<CryptoDisplay>(CryptoDisplay::WIDTH, CryptoDisplay::HEIGHT,
                                                   *aCryptocurrency_[i], *aCryptoContracts_[i]);
    // Rows 33 apart, so the three monitors start at 27, 60 and 93.
    monitor->setPosition(18, 27 + i * 33);
    station->addChild(monitor);
    aDisplays_[i] = monitor;
  }

  imgFanBreeze_ = picture("iMiningFan", 40, 40);
  // The pivot is given in texture pixels and not in the drawn size of 40. For a texture 80 wide it
  // is 40, the middle, and the fan turns in place about the point (233, 52). Without it the fan
  // would swing around its corner.
  imgFanBreeze_->setPivot(imgFanBreeze_->texture()->width() / 2,
                          imgFanBreeze_->texture()->height() / 2);
  imgFanBreeze_->setPosition(233, 52);
  imgFanBreeze_->setAlpha(0.6);
  station->addChild(imgFanBreeze_);
  fanRouter_ = std::make_shared<engine::ui::TouchDispetcher>(imgFanBreeze_.get());
  fanRouter_->addEventListener(engine::ui::TouchDispetcher::TOUCH, this, &MiningPanel::onFanTouch);

  // An invisible area in the lower right corner of the station. It is added last, so it lies over
  // the picture there.
  spot_ = std::make_shared<velora::Quad>(SPOT_WIDTH, SPOT_HEIGHT, 0x000000);
  spot_->setAlpha(0);
  spot_->setPosition(STATION_WIDTH - SPOT_WIDTH, STATION_HEIGHT - SPOT_HEIGHT);
  spot_->addEventListener(velora::TouchEvent::TOUCH, this, &MiningPanel::onSpotTouch);
  station->addChild(spot_);
}

void MiningPanel::buildContracts(double left, double top) {
  const double bandW = CONTENT_WIDTH - 4 * kMargin;
  auto band = picture("iMiningBand", bandW, 24);
  band->setPosition(left + 2 * kMargin, top);
  band->setTouchable(false);
  container_->addChild(band);
  auto graph = picture("iMiningGraph", 18, 13);
  graph->setPosition(left + 2 * kMargin + 8, top + 5.5);
  graph->setTouchable(false);
  container_->addChild(graph);
  auto rule = std::make_shared<velora::Quad>(1, 14, 0x804F01);
  rule->setAlpha(0.5);
  rule->setPosition(left + 2 * kMargin + 32, top + 5);
  rule->setTouchable(false);
  container_->addChild(rule);
  auto title = WidgetParts::label(bandW - 44, 24, AppStrings::contractsShop.toString(),
                                  AppFonts::MAIN_FONT, 11, 0x5A3A00);
  title->setPosition(left + 2 * kMargin + 40, top);
  container_->addChild(title);

  // The amount, the bid and the percents bar are placed from this line, and the cards start 42
  // below it.
  const double row = top + 27;
  auto amount =
      WidgetParts::label(120, 14, AppStrings::amount.toString(), AppFonts::MAIN_FONT, 9, 0xE9E4F0);
  amount->setPosition(left + 2 * kMargin + 4, row);
  container_->addChild(amount);
  // Shows the starting bid. Afterwards onPercentsTouch() must update the text by hand, as the
  // label does not follow the counter.
  tfBid_ = WidgetParts::label(130, 24, "$ " + large(bidCounter_->getNumber()),
                              AppFonts::MONEY_AND_STARS_FONT, 19, kGold);
  tfBid_->setPosition(left + 2 * kMargin + 4, row + 14);
  container_->addChild(tfBid_);

  percentsBar_ = std::make_shared<PercentsBar>();
  percentsBar_->setPosition(left + CONTENT_WIDTH - 2 * kMargin - PercentsBar::WIDTH, row);
  percentsBar_->addEventListener(PercentsBar::TOUCH, this, &MiningPanel::onPercentsTouch);
  container_->addChild(percentsBar_);

  // There is one gap fewer than there are cards. With cards 100 wide, three of them take 3 * 100 +
  // 2 * 6 = 312, and that total is what gets centred.
  const double cardsW = COINS * CryptoContract::WIDTH + (COINS - 1) * kCardGap;
  for (int i = 0; i < COINS; ++i) {
    auto& card = aCryptoContracts_[i];
    card->setPosition(left + (CONTENT_WIDTH - cardsW) / 2 + i * (CryptoContract::WIDTH + kCardGap),
                      row + 42);
    container_->addChild(card);
  }
}

// A fan that the player stopped stays still when the panel opens again, because hide() leaves
// fanStopped_ alone.
void MiningPanel::show() {
  if (GameDisplay::instance) GameDisplay::instance->onPanelShow();
  setVisible(true);
  setSpinning(!fanStopped_);
  fallAnim_->play();
}

void MiningPanel::hide() {
  if (GameDisplay::instance) GameDisplay::instance->onPanelHide();
  setVisible(false);
  // Takes off the frame listener, so a hidden panel does no work on each frame.
  setSpinning(false);
}

void MiningPanel::onStart() {
  // From here on the rates move whether the panel is open or not.
  costTimer_->start();
  for (auto& c : aCryptoContracts_) c->onStart();
}

void MiningPanel::onStop() {
  for (auto& c : aCryptoContracts_) c->onStop();
}

// One step for every coin on each tick, so all rates move at the same pace.
void MiningPanel::onCostTimer() {
  for (auto& coin : aCryptocurrency_) coin->update();
}

void MiningPanel::onPercentsTouch() {
  // Taken from the money of this moment; later changes of the money leave it.
  bidCounter_->setNumber(moneyCounter_.getNumber() * percentsBar_->getLastTouchPercent() / 100);
  tfBid_->setText("$ " + large(bidCounter_->getNumber()));
}

// Only reports a deal; no money is changed here. The last operation is read from the contract
// itself, so this has to run while that still describes the deal. A purchase gets just the sound.
void MiningPanel::onDeal(velora::Event& e) {
  auto* contract = dynamic_cast<CryptoContract*>(e.target());
  if (!contract) return;
  if (contract->getLastOperation() == CryptoContract::SELL_OPERATION) {
    const double amount = contract->getLastOperationAmount();
    // The point is in the container's coordinates and is converted because the text appears in
    // another layer.
    popUpText_.showText(container_->localToGlobal({210, 275}), "+$ " + large(amount),
                        AppFonts::MONEY_AND_STARS_FONT, SALE_COLOR, -30, 2.5);
    const std::string text = AppStrings::yourCryptaSell.replace(
        contract->getCryptoName(), large(amount), contract->getLastOperationMultiplier());
    // The running number keeps ids apart within one run. It is not saved and starts again with a
    // new panel, so the random part makes a clash with earlier ids unlikely. A draw of 123456789
    // for the first deal gives "id123456789_1".
    const auto draw = static_cast<long long>(std::floor(velora::Random::next() * 1e9));
    const std::string id = "id" + std::to_string(draw) + "_" + std::to_string(++dealCount_);
    notificationCenterMining_.addNotification(
        engine::notificationsCenter::Notification(text, id, NotificationTypes::SIMPLE));
  }
  soundController_.playSound(SoundsNames::CRYPTOCONTRACT_DEAL);
}

// Keeps the player's choice in fanStopped_, apart from spinning_, which says whether the fan turns
// right now. The informator is told 1 for stopped and 0 for running.
void MiningPanel::onFanTouch() {
  fanStopped_ = !fanStopped_;
  if (fanStopped_) {
    setSpinning(false);
    informator_.changeValue(InformatorNames::FAN_STOPPED, 1.0);
  } else {
    // Follows the visibility, so the frame listener is never put on for a hidden panel.
    setSpinning(visible());
    informator_.changeValue(InformatorNames::FAN_STOPPED, 0.0);
  }
}

// Counts only when the finger is lifted inside the spot, so sliding off before letting go cancels
// the touch. The location is relative to the spot's own corner, and the edges still belong to it.
void MiningPanel::onSpotTouch(velora::Event& e) {
  auto& touch = static_cast<velora::TouchEvent&>(e);
  const velora::Touch* t = touch.getTouch(spot_.get(), velora::TouchPhase::Ended);
  if (!t) return;
  const velora::Point p = t->getLocation(spot_.get());
  if (p.x < 0 || p.y < 0 || p.x > SPOT_WIDTH || p.y > SPOT_HEIGHT) return;
  informator_.changeValue(InformatorNames::COVFEFE_TOUCHED, 1.0);
}

// The only place that adds or removes the frame listener. The early return keeps calls in any
// order from adding it twice, which could turn the fan at double speed.
void MiningPanel::setSpinning(bool spin) {
  if (spin == spinning_) return;
  spinning_ = spin;
  if (spin)
    addEventListener(velora::EnterFrameEvent::ENTER_FRAME, this, &MiningPanel::onFrame);
  else
    removeEventListener(velora::EnterFrameEvent::ENTER_FRAME, this, &MiningPanel::onFrame);
}

// Turns by a fixed angle per frame, so the speed of the fan follows the frame rate. FAN_STEP is
// converted to the radians that the rotation uses.
void MiningPanel::onFrame() {
  imgFanBreeze_->setRotation(imgFanBreeze_->rotation() +
                             engine::utils::MathExtended::convertToRad(FAN_STEP));
}

// Writes one array per coin and one per contract, under keys such as "idCurrency0" and
// "idContract2". The bid and the stopped fan are not saved, so a new panel begins with START_BID.
void MiningPanel::onStore(engine::storageSystem::Data& data) {
  for (int i = 0; i < COINS; ++i)
    data.putArray("idCurrency" + std::to_string(i), aCryptocurrency_[i]->getDataArray());
  for (int i = 0; i < COINS; ++i)
    data.putArray("idContract" + std::to_string(i), aCryptoContracts_[i]->getDataArray());
}

// Reads the same keys as onStore(), and the two must change together. The coins are restored
// first, so each contract gets its data when its coin already holds the saved state.
void MiningPanel::onRestore(const engine::storageSystem::Data& data) {
  for (int i = 0; i < COINS; ++i)
    aCryptocurrency_[i]->setDataArray(data.getValue("idCurrency" + std::to_string(i)));
  for (int i = 0; i < COINS; ++i)
    aCryptoContracts_[i]->setDataArray(data.getValue("idContract" + std::to_string(i)));
}

}  // namespace gameDisplay
