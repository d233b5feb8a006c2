/*
 * Builds the first entry of the business list and ties its life to that list. The constructor lays
 * out the card strip and the boosts row, plus the background when the list is full width. onStart
 * passes the start on to the cards and boosts, hooks the background to the list's scrolling and
 * starts the timer that turns the cards' info; onStop undoes this, and the destructor repeats the
 * clean-up for a panel that was never stopped. Saved data goes straight through to the cards by
 * position.
 */
#include "gameDisplay/businessesPanel/mainPanel/MainPanel.h"

#include "Main.h"
#include "engine/ui/stackScroll/StackScroll.h"
#include "gameDisplay/businessesPanel/mainPanel/MainPanelPictures.h"
#include "gameDisplay/businessesPanel/mainPanel/miniGameCard/FilmsCard.h"
#include "gameDisplay/businessesPanel/mainPanel/miniGameCard/MiningCard.h"
#include "gameDisplay/businessesPanel/mainPanel/miniGameCard/PyramidCard.h"
#include "velora/PictureCache.h"

namespace gameDisplay::businessesPanel::mainPanel {

using engine::ui::stackScroll::StackScroll;
using miniGameCard::MiniGameCard;

// The density is scaled by how much the picture is stretched or shrunk: on a screen of 2 pixels
// per unit, a panel 400 wide with a picture 800 wide asks for 2 * 400 / 800 = 1.
std::shared_ptr<velora::Texture> MainPanel::tBack(double width) {
  constexpr const char* PICTURE = "mainPanelBack";
  // Its size in nominal units; the pixels of a picture are made only when it is drawn.
  double nominalWidth = velora::PictureCache::get(PICTURE)->width();
  double screen = Main::velora ? Main::velora->pixelsPerUnit() : 1;
  return velora::PictureCache::get(PICTURE, 1.0, screen * width / nominalWidth);
}

MainPanel::MainPanel(double width, double height, MiniGamePanels panels, engine::Counter& stars,
                     StackScroll& businessScroll, Activators* activators,
                     MiniGameCard::PlaySound playSound, bool fullWidth,
                     std::shared_ptr<activatorsPanel::VideoActivator> videoActivator)
    : sizeWidth_(width), sizeHeight_(height) {
  // Without fullWidth both businessScroll_ and back_ stay null, and the later methods test them to
  // skip all scrolling work.
  if (fullWidth) {
    businessScroll_ = &businessScroll;
    // A list held by a shared pointer is also watched weakly, so the destructor can tell whether
    // it is still there. Otherwise only the raw pointer is kept, and the list has to outlive the
    // panel.
    if (auto s = businessScroll.self()) {
      scrollRef_ = s;
      scrollShared_ = true;
    }
    back_ = std::make_shared<velora::Image>(tBack(sizeWidth_));
    const double scale = sizeWidth_ / back_->quadWidth();
    back_->setScale(scale);
    // The background needs spare height to slide. For a panel 170 high, one below 178.5 is
    // stretched by a further tenth, in height only.
    if (back_->height() < 1.05 * sizeHeight_) back_->setScaleY(scale * 1.1);
    back_->setBlendMode(velora::BlendMode::None);
    back_->setSmoothing(velora::TextureSmoothing::None);
    back_->setTouchable(false);
    addChild(back_);
  }

  strip_ = std::make_shared<engine::ui::horizontalScroll::HorizontalScroll>(sizeWidth_ - 2 * SIDE,
                                                                            100, false);
  strip_->setPosition(SIDE, STRIP_Y);
  const double w = MiniGameCard::WIDTH;
  // This order is also the order of the saved array, so moving a card would hand it another card's
  // data.
  aCards_.push_back(std::make_shared<miniGameCard::PyramidCard>(w, 100, stars, playSound, panels));
  aCards_.push_back(std::make_shared<miniGameCard::MiningCard>(w, 100, stars, playSound, panels));
  aCards_.push_back(std::make_shared<miniGameCard::FilmsCard>(w, 100, stars, playSound, panels));
  for (auto& c : aCards_) strip_->addItem(c);
  // The crypto card in the middle; the others are reached by dragging.
  strip_->setPosition(0.5);
  addChild(strip_);

  activatorsPanel_ = std::make_shared<activatorsPanel::ActivatorsPanel>(
      sizeWidth_ - 2 * SIDE, activators, playSound, std::move(videoActivator));
  activatorsPanel_->setPosition(SIDE, BOOSTS_Y);
  addChild(activatorsPanel_);

  timer_.addEventListener(velora::Timer::TIMER, this, &MainPanel::rotate);
}

MainPanel::~MainPanel() {
  timer_.stop();
  timer_.removeListenersOf(this);
  // The list may be going already: it owns this entry.
  if (businessScroll_ && (!scrollShared_ || !scrollRef_.expired()))
    businessScroll_->removeListenersOf(this);
}

void MainPanel::onStart() {
  for (auto& c : aCards_) c->onStart();
  activatorsPanel_->onStart();
  if (back_ && businessScroll_) {
    businessScroll_->addEventListener(StackScroll::POSITIONS_CHANGED, this,
                                      &MainPanel::onPositionChanged);
    // The list may have moved while nobody listened, so the background is placed at once.
    onPositionChanged();
  }
  // Shows info right away; the timer's first turn comes only after ROTATION_MS.
  rotate();
  timer_.start();
}

void MainPanel::onStop() {
  for (auto& c : aCards_) c->onStop();
  activatorsPanel_->onStop();
  if (businessScroll_) businessScroll_->removeListenersOf(this);
  timer_.stop();
}

void MainPanel::rotate() {
  for (auto& c : aCards_) c->showNextInfo();
}

void MainPanel::onPositionChanged() {
  if (!back_) return;
  // The list moves the entry's slot; the background goes at two thirds of its speed.
  const double rowY = parent() ? parent()->y() : y();
  // With the row at -90 the background sits at +30 inside it, so on screen it has moved 60 of the
  // 90 units.
  back_->setY(-rowY / 3);
}

platform::StoreValue MainPanel::getDataArray() const {
  platform::StoreList list;
  for (const auto& c : aCards_) list.push_back(c->getDataArray());
  return list;
}

void MainPanel::setDataArray(const platform::StoreValue& array) {
  const auto* list = array.list();
  // Data that is not a list leaves the cards as they are, and a shorter list fills just the first
  // ones.
  if (!list) return;
  for (std::size_t i = 0; i < aCards_.size() && i < list->size(); ++i)
    aCards_[i]->setDataArray((*list)[i]);
}

}  // namespace gameDisplay::businessesPanel::mainPanel
