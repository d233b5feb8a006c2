/*
 * Builds a mission row with one digit tile for each character of the code and checks the whole
 * code after every tap. A match locks the tiles, announces the success and shows the OK button;
 * the prize is paid only when that button is pressed. The completed and received flags carry this
 * progress and are all that is saved. Texts, prize and saved data must be set before create, which
 * reads them once to lay out the row.
 */
#include "gameDisplay/missionsPanel/otherExtraMissions/Puzzle.h"

#include <cmath>

#include "engine/Counter.h"
#include "engine/utils/LargeNumbers.h"
#include "gameDisplay/missionsPanel/MissionAssets.h"
#include "gameDisplay/missionsPanel/otherExtraMissions/NumberView.h"
#include "velora/TextField.h"

namespace gameDisplay::missionsPanel::otherExtraMissions {

using engine::utils::LargeNumbers;

Puzzle::Puzzle(std::string id, double width, engine::Counter& money, engine::Counter& stars,
               engine::gameFeatures::notificationDirector::NotificationDirector& banners,
               std::string code, engine::gameFeatures::animations::ExpansionAndMoving& burst)
    : Mission(std::move(id), width, money, stars, banners, burst), code_(std::move(code)) {}

// getTiles hands out shared tiles that may outlive the mission, so their listeners must be removed
// first.
Puzzle::~Puzzle() { stopTiles(); }

void Puzzle::setTexts(const std::string& title, const std::string& description,
                      std::shared_ptr<velora::Texture> picture, std::uint32_t color) {
  title_ = title;
  description_ = description;
  picture_ = std::move(picture);
  color_ = color;
}

void Puzzle::setPrize(double money, int stars) {
  prizeMoney_ = money;
  prizeStars_ = stars;
}

void Puzzle::create() {
  // A second call would add another set of tiles and another prize line.
  if (created_) return;
  created_ = true;
  MissionAssets::init();
  const double descBottom = buildRowTop(width_, picture_, title_, description_, color_);
  // A solved puzzle whose prize is still waiting gets no mark here, only the OK button at the end.
  if (completed_ && prizeReceived_) showMark(MissionAssets::tComplete);
  if (!completed_) showMark(MissionAssets::tNoComplete);

  const double left = descriptionField()->x();
  const double tilesY = std::round(descBottom + 5);
  for (std::size_t i = 0; i < code_.size(); ++i) {
    auto tile = std::make_shared<NumberView>(color_);
    // Tiles are 20 wide with a gap of 2, so the third one starts 44 units from the left.
    tile->setPosition(left + static_cast<double>(i) * (NumberView::WIDTH + 2), tilesY);
    tile->setName("puzzleTile");
    addChild(tile);
    tiles_.push_back(tile);
    // A puzzle restored as solved shows locked tiles at 0, not the answer.
    if (completed_)
      tile->deactivate();
    else
      tile->addEventListener(NumberView::TOUCH, this, &Puzzle::onTileTouched);
  }

  // Money ends at the middle of the row and the stars start there, half the gap either side.
  auto prize = makePrizeLine("$ " + LargeNumbers::getLargeString(prizeMoney_, "M"), prizeStars_, "",
                             MIDDLE_GAP);
  const double prizeY = tilesY + NumberView::HEIGHT + 3;
  // The first child of the prize line is taken as the money text. In a row 300 wide with money 60
  // wide, the line starts at 150 - 60 - 6 = 84 and the money ends at 144.
  const double moneyWidth = prize->getChildAt(0)->width();
  prize->setPosition(std::round(width_ / 2 - moneyWidth - MIDDLE_GAP / 2), prizeY);
  addChild(prize);
  fitRow(prizeY + prize->height() + 10);

  // The prize was earned but not collected before the restore, so it is offered again.
  if (completed_ && !prizeReceived_) showOkButton();
}

void Puzzle::onTileTouched() {
  if (completed_) return;
  // Each code character is turned into its digit, '7' becoming 7. The first difference ends the
  // check; a code with anything but digits could never match, since tiles hold 0 to 9.
  for (std::size_t i = 0; i < tiles_.size(); ++i)
    if (tiles_[i]->getNum() != code_[i] - '0') return;
  // Set first, so isPrizeAwaits is already true when the completion is sent.
  completed_ = true;
  stopTiles();
  showMark(nullptr);
  showOkButton();
  postBanner(*banners_, title_, picture_, color_);
  sendComplete();
}

void Puzzle::stopTiles() {
  for (const auto& t : tiles_) {
    t->removeListenersOf(this);
    t->deactivate();
  }
}

void Puzzle::onOkTouched() {
  // Once the prize is received this returns early, so it is paid only once.
  if (!isPrizeAwaits()) return;
  payPrize(prizeMoney_, prizeStars_);
  // Set before the event goes out, so data saved in response already counts the prize as received.
  prizeReceived_ = true;
  sendReceivePrize();
  destroyOkButton();
  showMark(MissionAssets::tComplete);
}

platform::StoreValue Puzzle::getDataArray() const {
  return platform::StoreList{completed_, prizeReceived_};
}

void Puzzle::setDataArray(const platform::StoreValue& array) {
  // Entries that are absent or not boolean leave their flags unchanged.
  const auto* list = array.list();
  if (!list) return;
  if (list->size() > 0 && (*list)[0].boolean()) completed_ = *(*list)[0].boolean();
  if (list->size() > 1 && (*list)[1].boolean()) prizeReceived_ = *(*list)[1].boolean();
  // A prize cannot be received for an unsolved puzzle: a saved pair of false and true loads as
  // false and false.
  if (!completed_) prizeReceived_ = false;
}

void Puzzle::destroy() {
  stopTiles();
  destroyOkButton();
  Mission::destroy();
}

}  // namespace gameDisplay::missionsPanel::otherExtraMissions
