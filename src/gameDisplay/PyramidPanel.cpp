/*
 * Runs a betting game in a popup box. A picked percent of the money becomes the bid, Play takes it
 * from the counter, each opened cell multiplies the prize, and a zero cell or the prize button
 * ends the game. Control runs from onBidPicked through onPlayTap and onItemTap to endGame, which
 * pays out and updates the statistics, with isGameStarted_ deciding what a tap may do. The
 * multiplier on screen is a separate value that counts towards the real one, so no sum depends on
 * the animation.
 */
#include "gameDisplay/PyramidPanel.h"

#include <cmath>
#include <string>

#include "AppFonts.h"
#include "AppStrings.h"
#include "Main.h"
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/gameFeatures/animations/FallAnim.h"
#include "engine/storageSystem/Data.h"
#include "engine/storageSystem/SavedNumbers.h"
#include "engine/ui/AnimButton.h"
#include "engine/ui/CanvasExtended.h"
#include "engine/utils/FiniteAmounts.h"
#include "engine/utils/LargeNumbers.h"
#include "engine/utils/MathExtended.h"
#include "engine/utils/NumberText.h"
#include "engine/utils/Rounding.h"
#include "gameDisplay/BunnyPlaces.h"
#include "gameDisplay/GameDisplay.h"
#include "gameDisplay/InformatorNames.h"
#include "gameDisplay/SoundController.h"
#include "gameDisplay/SoundsNames.h"
#include "gameDisplay/other/BidPercentsPanel.h"
#include "gameDisplay/other/SimpleTextButton.h"
#include "gameDisplay/other/WidgetParts.h"
#include "gameDisplay/pyramidPanel/PyramidItem.h"
#include "velora/Image.h"
#include "velora/PictureCache.h"
#include "velora/Random.h"
#include "velora/Transitions.h"
#include "velora/Tween.h"

namespace gameDisplay {

using engine::ui::TouchDispetcher;
using engine::utils::LargeNumbers;
using gameDisplay::other::WidgetParts;
using pyramidPanel::PyramidItem;
using velora::HAlign;
using velora::TextField;

namespace {

constexpr std::uint32_t kBoxColor = 0xFFFFFF;
constexpr std::uint32_t kTitleColor = 0x3A3F4B;
constexpr std::uint32_t kMutedColor = 0x8A8F99;
constexpr std::uint32_t kAmountColor = 0x3D3342;
constexpr std::uint32_t kMultiplierColor = 0xF5A623;
constexpr std::uint32_t kHintColor = 0xC5003E;
constexpr double kPad = 12;
constexpr double kCloseSize = 25;
constexpr double kButtonW = 48, kButtonH = 23;
constexpr double kDesertW = 235, kDesertH = 100;
constexpr double kCellsTop = 10;
constexpr double kCountTime = 0.35;
constexpr double kHintDelay = 1, kHintFade = 0.5;
// The first index and the length of each row, top to bottom.
constexpr int kRowStart[3] = {0, 2, 5};
constexpr int kRowLength[3] = {2, 3, 4};

std::shared_ptr<velora::Texture> picture(const char* name) {
  return velora::PictureCache::get(name, Main::scaleFHDtoCD, 3);
}

// Indices 0 and 1 are the top row, 2 to 4 the middle and 5 upwards the bottom, so 4 gives row 1.
int rowOf(int index) { return index < kRowStart[1] ? 0 : index < kRowStart[2] ? 1 : 2; }

std::string multiplierText(double x) {
  // Rounding first keeps the text short while the number is counting: 1.4437 is shown as 1.4.
  return "x " + engine::utils::numberText(engine::utils::nearestTenth(x));
}

}  // namespace

PyramidPanel::PyramidPanel(engine::Counter& money, double width, double height,
                           SoundController& soundController, engine::Informator& informator)
    : money_(money),
      width_(width),
      height_(height),
      soundController_(soundController),
      informator_(informator),
      clock_(Main::juggler()) {
  setName("pyramidPanel");
  build();
  // Needs the buttons that build() has just made; with no game running it paints Play as active.
  paintButtons();
  setVisible(false);
}

PyramidPanel::~PyramidPanel() {
  // The counting tween calls lambdas that capture this, and the clock is the application's own, so
  // a tween left there would write into a destroyed panel.
  clock_.removeTweens(&shownMultiplier_);
  clock_.removeTweens(bidFrom_.get());
  fallAnim_.reset();
  if (backdropRouter_) backdropRouter_->destroy();
  // The buttons' dispatchers hold this panel as a listener, so it takes itself off each one that
  // was created.
  for (auto* b : {bPlay_.get(), bGetPrize_.get()})
    if (b) b->getTouchDispetcher().removeListenersOf(this);
  if (bClose_) bClose_->getTouchDispetcher().removeListenersOf(this);
  if (pRatePercent_) pRatePercent_->removeListenersOf(this);
  for (auto& item : aPyramidItems_)
    if (item) item->removeListenersOf(this);
}

// ---- building ----

void PyramidPanel::build() {
  backdrop_ = std::make_shared<velora::Quad>(width_, height_, 0x000000);
  backdrop_->setAlpha(0.6);
  addChild(backdrop_);
  backdropRouter_ = std::make_shared<TouchDispetcher>(backdrop_.get());
  backdropRouter_->addEventListener(TouchDispetcher::TOUCH, this, &PyramidPanel::hide);

  box_ = std::make_shared<velora::Sprite>();
  box_->setName("pyramidBox");
  auto face = std::make_shared<engine::ui::CanvasExtended>();
  // Added before the controls so that it lies beneath them, though its shape can be drawn only
  // when the box height is known.
  box_->addChild(face);
  addChild(box_);

  // Each builder takes the y at which its part starts and returns the y for the next one, so their
  // order here is the order on screen.
  double y = buildHeader(8);
  y = buildFigures(y);
  y = buildPyramid(y);
  y = buildControls(y);
  const double boxHeight = y + kPad;

  // The face takes the touches that miss the controls, so they never reach the backdrop.
  face->beginFill(kBoxColor);
  face->drawRoundRectangle(0, 0, BOX_WIDTH, boxHeight, 12);
  face->endFill();
  // Centred across and set 15 below the middle: with a panel height of 400 and a box of 300, the
  // top is at 200 + 15 - 150 = 65.
  box_->setPosition(std::round((width_ - BOX_WIDTH) / 2),
                    std::round(height_ / 2 + 15 - boxHeight / 2));

  bunny_ = BunnyPlaces::onPyramidDescription(*box_, *tfDescription_, informator_);
}

double PyramidPanel::buildHeader(double y) {
  // The width leaves out the close button's space on both sides, not just the right, so the title
  // stays centred in the box.
  auto title =
      WidgetParts::label(BOX_WIDTH - 2 * (kCloseSize + 10), 28, AppStrings::pyramid.toString(),
                         AppFonts::PANEL_TITLE_FONT, 20, kTitleColor, HAlign::Center);
  title->setPosition(kCloseSize + 10, y);
  box_->addChild(title);

  bClose_ = std::make_shared<engine::ui::AnimButton>(clock_, kCloseSize, kCloseSize);
  auto cross = std::make_shared<velora::Image>(picture("iCloseCross"));
  cross->setSize(kCloseSize, kCloseSize);
  bClose_->getLayout().addChild(cross);
  bClose_->setPosition(BOX_WIDTH - kCloseSize - 8, 8);
  box_->addChild(bClose_);
  bClose_->getTouchDispetcher().addEventListener(TouchDispetcher::TOUCH, this, &PyramidPanel::hide);
  y += 32;

  tfDescription_ =
      WidgetParts::label(BOX_WIDTH - 2 * kPad, 10, AppStrings::pyramidDescription.toString(),
                         AppFonts::MAIN_FONT, 8, kMutedColor, HAlign::Center);
  tfDescription_->setWordWrap(true);
  // The label's height follows its wrapped text, and the value returned below is built on it, so a
  // longer translation pushes the rest of the box down.
  tfDescription_->setAutoSize(velora::TextFieldAutoSize::Vertical);
  tfDescription_->setPosition(kPad, y);
  box_->addChild(tfDescription_);
  return y + tfDescription_->height() + 6;
}

double PyramidPanel::buildFigures(double y) {
  const double side = 80;
  auto bidTitle = WidgetParts::label(side, 12, AppStrings::bid.toString(), AppFonts::MAIN_FONT, 8,
                                     kMutedColor, HAlign::Left);
  bidTitle->setPosition(kPad + 2, y);
  box_->addChild(bidTitle);
  tfBid_ = WidgetParts::label(side, 18, "$ 0", AppFonts::MONEY_AND_STARS_ECOFONT, 12, kAmountColor,
                              HAlign::Left);
  tfBid_->setPosition(kPad + 2, y + 12);
  box_->addChild(tfBid_);

  tfMultiplier_ = WidgetParts::label(BOX_WIDTH - 2 * side - 2 * kPad, 30, multiplierText(1),
                                     AppFonts::X_FONT, 18, kMultiplierColor, HAlign::Center);
  tfMultiplier_->setPosition(kPad + side, y);
  box_->addChild(tfMultiplier_);

  auto prizeTitle = WidgetParts::label(side, 12, AppStrings::prize.toString(), AppFonts::MAIN_FONT,
                                       8, kMutedColor, HAlign::Right);
  prizeTitle->setPosition(BOX_WIDTH - kPad - 2 - side, y);
  box_->addChild(prizeTitle);
  tfPrize_ = WidgetParts::label(side, 18, "$ 0", AppFonts::MONEY_AND_STARS_ECOFONT, 12,
                                ACTIVE_COLOR, HAlign::Right);
  tfPrize_->setPosition(BOX_WIDTH - kPad - 2 - side, y + 12);
  box_->addChild(tfPrize_);
  return y + 36;
}

double PyramidPanel::buildPyramid(double y) {
  auto desert = std::make_shared<velora::Image>(picture("iPyramidDesert"));
  desert->setSize(kDesertW, kDesertH);
  desert->setPosition((BOX_WIDTH - kDesertW) / 2, y);
  desert->setTouchable(false);
  box_->addChild(desert);

  // The cells alone in their layer, so the fall-in drops exactly them.
  cells_ = std::make_shared<velora::Sprite>();
  cells_->setPosition(0, y + kCellsTop);
  box_->addChild(cells_);

  // Listed from the top row down, to match the row index of the loop below.
  const AppStrings::AppString* ranges[3] = {&AppStrings::fromCtoD, &AppStrings::fromBtoC,
                                            &AppStrings::fromAtoB};
  const double middle = BOX_WIDTH / 2;
  for (int row = 0; row < 3; ++row) {
    // A row of n cells spans n - 1 steps plus one cell, so the middle row takes two steps and a
    // cell size.
    const double rowWidth = (kRowLength[row] - 1) * CELL_STEP + PyramidItem::SIZE;
    const double left = middle - rowWidth / 2;
    for (int k = 0; k < kRowLength[row]; ++k) {
      // Cells are numbered through all rows: the second cell of the bottom row is 5 + 1 = 6. This
      // number also finds the cell's row in rowOf.
      const int index = kRowStart[row] + k;
      auto item = std::make_shared<PyramidItem>(clock_);
      item->setPosition(std::round(left + k * CELL_STEP), row * CELL_STEP);
      item->on(PyramidItem::TOUCH, [this, index](velora::Event&) { onItemTap(index); });
      cells_->addChild(item);
      aPyramidItems_[index] = item;
    }
    const double rangeX = left + rowWidth + 5;
    auto range = WidgetParts::label(BOX_WIDTH - 6 - rangeX, 14, ranges[row]->toString(),
                                    AppFonts::FROM_TO_PYRAMID_FONT, 8, kAmountColor, HAlign::Left);
    range->setPosition(rangeX, y + kCellsTop + row * CELL_STEP + (PyramidItem::SIZE - 14) / 2);
    box_->addChild(range);
  }

  // Left of the top row: why its cells stay shut with a small bid.
  bidFrom_ = std::make_shared<velora::Sprite>();
  // The two cells of the top row span one step plus one cell, so half of that to the left of the
  // middle is the row's left edge; the 6 is a gap.
  const double hintRight = middle - (CELL_STEP + PyramidItem::SIZE) / 2 - 6;
  auto need = WidgetParts::label(hintRight - 8, 20, AppStrings::needBidFrom.toString(),
                                 AppFonts::MAIN_FONT, 8, kHintColor, HAlign::Right);
  need->setLeading(-2);
  need->setPosition(8, 0);
  bidFrom_->addChild(need);
  auto percent =
      WidgetParts::label(hintRight - 8, 14, engine::utils::numberText(TOP_ROW_PERCENT) + "%",
                         AppFonts::MONEY_AND_STARS_ECOFONT, 11, kHintColor, HAlign::Right);
  percent->setPosition(8, 19);
  bidFrom_->addChild(percent);
  bidFrom_->setPosition(0, y + kCellsTop - 4);
  bidFrom_->setTouchable(false);
  // Stays in place but invisible until showHint raises the alpha.
  bidFrom_->setAlpha(0);
  box_->addChild(bidFrom_);
  return y + kDesertH + 8;
}

double PyramidPanel::buildControls(double y) {
  // The third choice is TOP_ROW_PERCENT itself, so the smallest bid that opens the top row and the
  // percent shown in the hint cannot drift apart.
  pRatePercent_ =
      std::make_shared<other::BidPercentsPanel>(std::vector<double>{10, 25, TOP_ROW_PERCENT, 90});
  pRatePercent_->setPosition((BOX_WIDTH - other::BidPercentsPanel::WIDTH) / 2, y);
  box_->addChild(pRatePercent_);
  pRatePercent_->addEventListener(other::BidPercentsPanel::TOUCH, this, &PyramidPanel::onBidPicked);
  y += other::BidPercentsPanel::BAR_Y + other::BidPercentsPanel::BAR_HEIGHT + 8;

  // Both buttons line up with the percent panel: Play starts at its left edge and the prize button
  // ends at its right edge.
  const double buttonsX = (BOX_WIDTH - other::BidPercentsPanel::WIDTH) / 2;
  bPlay_ = std::make_shared<other::SimpleTextButton>(clock_, kButtonW, kButtonH, ACTIVE_COLOR,
                                                     AppStrings::play.toString(),
                                                     AppFonts::MAIN_FONT, 9);
  bGetPrize_ = std::make_shared<other::SimpleTextButton>(clock_, kButtonW, kButtonH, IDLE_COLOR,
                                                         AppStrings::getPrize.toString(),
                                                         AppFonts::MAIN_FONT, 9);
  bPlay_->setPosition(buttonsX, y);
  bGetPrize_->setPosition(BOX_WIDTH - buttonsX - kButtonW, y);
  for (const auto& b : {bPlay_, bGetPrize_}) box_->addChild(b);
  bPlay_->getTouchDispetcher().addEventListener(TouchDispetcher::TOUCH, this,
                                                &PyramidPanel::onPlayTap);
  bGetPrize_->getTouchDispetcher().addEventListener(TouchDispetcher::TOUCH, this,
                                                    &PyramidPanel::onGetPrizeTap);
  return y + kButtonH;
}

// ---- show and hide ----

void PyramidPanel::show() {
  if (GameDisplay::instance) GameDisplay::instance->onPanelShow();
  setVisible(true);
  // Made on the first show and then reused, so each later show replays the same animation on the
  // same cells.
  if (!fallAnim_)
    fallAnim_ = std::make_unique<engine::gameFeatures::animations::FallAnim>(clock_, cells_);
  fallAnim_->play();
}

// Only the view changes here: a running game keeps its bid, its multiplier and its opened cells
// for the next show.
void PyramidPanel::hide() {
  if (GameDisplay::instance) GameDisplay::instance->onPanelHide();
  setVisible(false);
}

// ---- statistics and saving ----

double PyramidPanel::getWinsPercent() const {
  // The test avoids dividing by zero before the first counted game; 3 wins in 4 games give 75.
  return numGames_ == 0 ? 0 : numWins_ / numGames_ * 100;
}

void PyramidPanel::onStore(engine::storageSystem::Data& data) {
  data.putNumber("averagePercent", averagePercent_);
  data.putNumber("numGames", numGames_);
  data.putNumber("numWins", numWins_);
  data.putNumber("averageMultiplier", averageMultiplier_);
  // A game left unfinished, by quitting or by the app being closed in the background, gives its
  // bid back at the next start instead of losing it.
  if (isGameStarted_) data.putNumber(BID_IN_PLAY, bid_);
}

void PyramidPanel::onRestore(const engine::storageSystem::Data& data) {
  // Counts and averages of the games played; a bad value keeps what stands.
  using engine::storageSystem::savedAmount;
  averagePercent_ = savedAmount(data, "averagePercent", averagePercent_);
  numGames_ = savedAmount(data, "numGames", numGames_);
  // Wins are capped by the games just restored, so a damaged record cannot give more than 100
  // percent. This is why numGames must be read first.
  numWins_ = std::min(savedAmount(data, "numWins", numWins_), numGames_);
  averageMultiplier_ = savedAmount(data, "averageMultiplier", averageMultiplier_);
  // The key is written only during a game, so after a finished one the default of 0 applies and
  // the money stays as it is.
  const double stake = savedAmount(data, BID_IN_PLAY, 0);
  money_.addSome(stake);
}

// ---- the game ----

void PyramidPanel::onBidPicked() {
  // The bid and its percent are fixed during a game, because the prize and the top-row rule are
  // worked out from them on each tap.
  if (isGameStarted_) return;
  soundController_.playSound(SoundsNames::MAIN_CLICK_SOUND);
  const double percent = pRatePercent_->getLastTouchPercent();
  // Taken from the money at the moment of the pick: 25 percent of 1240 gives 310. Later changes of
  // the money do not alter it, and a tiny sum can round to 0, which Play refuses.
  bid_ = engine::utils::nearest(money_.getNumber() * percent / 100);
  bidPercent_ = percent;
  tfBid_->setText(LargeNumbers::getLargeString(bid_));
}

void PyramidPanel::onPlayTap() {
  // getSome stands last because it takes the money: a running game or a zero bid stops the test
  // before anything is paid.
  if (isGameStarted_ || bid_ == 0 || !money_.getSome(bid_)) return;
  isGameStarted_ = true;
  // Running mean in which numGames_ does not yet include this game: a mean of 20 over 4 games and
  // a bid of 50 give (80 + 50) / 5 = 26.
  averagePercent_ = (numGames_ * averagePercent_ + bidPercent_) / (numGames_ + 1);
  soundController_.playSound(SoundsNames::MAIN_CLICK_SOUND);
  paintButtons();

  // One losing cell is drawn for each row; for the middle row the bounds are 2 and 4.
  std::array<int, 3> zeros{};
  for (int row = 0; row < 3; ++row)
    zeros[row] = engine::utils::MathExtended::getRandomIndex(kRowStart[row],
                                                             kRowStart[row] + kRowLength[row] - 1);
  for (int i = 0; i < NUM_ITEMS; ++i) {
    const int row = rowOf(i);
    double value = 0;
    if (i != zeros[row]) {
      const double min = aMinMultipliers_[row], max = aMaxMultipliers_[row];
      // A random share of the row's range, in tenths: with limits of 1.2 and 2, a draw of 0.5
      // gives 1.6. The row's losing cell skips this and keeps 0.
      value = engine::utils::nearestTenth(min + velora::Random::next() * (max - min));
    }
    aPyramidItems_[i]->reset();
    aPyramidItems_[i]->changeMultiplier(value);
  }

  moves_ = 0;
  // With a factor of 1 the prize equals the bid, so ending the game before opening a cell gives
  // the bid back.
  multiplier_ = 1;
  prize_ = engine::utils::nearest(engine::utils::finiteProduct(bid_, multiplier_));
  showPrize();
}

void PyramidPanel::onGetPrizeTap() {
  soundController_.playSound(SoundsNames::MAIN_CLICK_SOUND);
  if (isGameStarted_) endGame();
}

void PyramidPanel::onItemTap(int index) {
  // Played before the checks, so a tap that opens nothing is heard too.
  soundController_.playSound(SoundsNames::PYRAMID_ITEM_TOUCH);
  // Before the first game of a run the cells hold nothing worth showing.
  if (isFirstGame_ && !isGameStarted_) return;
  // A bid of exactly TOP_ROW_PERCENT is enough. The check stands before open(), so a refused cell
  // stays shut and costs no move, and it also holds when looking around after a game.
  if (bidPercent_ < TOP_ROW_PERCENT && rowOf(index) == 0) {
    showHint();
    return;
  }
  PyramidItem& item = *aPyramidItems_[index];
  item.open();
  // After a game the rest may be opened just to look.
  if (!isGameStarted_) return;

  ++moves_;
  isFirstGame_ = false;
  // Factors build up over the moves: a bid of 100 with cells of 1.5 and 2 reaches a multiplier of
  // 3 and a prize of 300.
  multiplier_ *= item.getMultiplier();
  prize_ = engine::utils::nearest(engine::utils::finiteProduct(bid_, multiplier_));
  showPrize();
  // Multiplying by a cell's 0 gives exactly 0, so the comparison needs no tolerance.
  if (multiplier_ == 0) {
    // A count still running from the previous cell would otherwise go on and overwrite the 0 on
    // screen.
    clock_.removeTweens(&shownMultiplier_);
    shownMultiplier_ = 0;
    tfMultiplier_->setText(multiplierText(0));
    soundController_.playSound(SoundsNames::PYRAMID_FAIL_TOUCH);
    endGame();
  } else {
    countMultiplierTo(engine::utils::nearestTenth(multiplier_));
  }
}

void PyramidPanel::endGame() {
  isGameStarted_ = false;
  // Pays whatever prize_ holds: the multiplied bid, the plain bid when no cell was opened, or 0
  // after a loss.
  money_.addSome(prize_);
  // A game ended without a move leaves the wins, the streak and the mean multiplier untouched.
  if (moves_ != 0) {
    if (prize_ != 0) ++numWins_;
    if (multiplier_ != 0) {
      // The same kind of running mean: 2 over 3 games and a new 6 give (6 + 6) / 4 = 3.
      averageMultiplier_ = (averageMultiplier_ * numGames_ + multiplier_) / (numGames_ + 1);
      ++winStreak_;
    } else {
      // A lost game counts into the mean with its 0.
      averageMultiplier_ = averageMultiplier_ * numGames_ / (numGames_ + 1);
      winStreak_ = 0;
    }
    // Raised only after the means, since both formulas above need the count without this game.
    ++numGames_;
    informator_.changeValue(InformatorNames::PYRAMID_WINNING_STREAK,
                            static_cast<double>(winStreak_));
  }
  paintButtons();
}

void PyramidPanel::showPrize() { tfPrize_->setText("$ " + LargeNumbers::getLargeString(prize_)); }

void PyramidPanel::countMultiplierTo(double value) {
  // Two tweens on one value would pull it both ways; the new one starts from the number now shown,
  // so a quick second tap causes no jump.
  clock_.removeTweens(&shownMultiplier_);
  auto tween = std::make_shared<velora::Tween>(&shownMultiplier_, kCountTime);
  tween->animate([this] { return shownMultiplier_; },
                 [this](double v) {
                   shownMultiplier_ = v;
                   tfMultiplier_->setText(multiplierText(v));
                 },
                 value);
  clock_.add(tween);
}

void PyramidPanel::showHint() {
  // Each refused tap starts the hint afresh: the old fade is dropped, the text is fully visible
  // for 1 second and is gone half a second later.
  clock_.removeTweens(bidFrom_.get());
  bidFrom_->setAlpha(1);
  clock_.tween(bidFrom_, kHintFade)->delay(kHintDelay).fadeTo(0);
}

void PyramidPanel::paintButtons() {
  // The colours only show which button has an effect; the tap handlers check isGameStarted_
  // themselves.
  bPlay_->changeBack(isGameStarted_ ? IDLE_COLOR : ACTIVE_COLOR);
  bGetPrize_->changeBack(isGameStarted_ ? ACTIVE_COLOR : IDLE_COLOR);
}

}  // namespace gameDisplay
