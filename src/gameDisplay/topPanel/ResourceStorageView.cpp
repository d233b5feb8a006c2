/*
 * Keeps a row of resource cells in step with the storage and centres it in the strip, beside a
 * description text while there are few cells. onStart() catches up with the storage and then
 * listens to it, and a new kind later runs the same add, check and layout steps. Cells are added
 * and never removed, so stopping and starting again reuses them. The focus is followed for the
 * object's whole life, and the storage only between onStart() and onStop().
 */
#include "gameDisplay/topPanel/ResourceStorageView.h"

#include "AppFonts.h"
#include "AppStrings.h"

namespace gameDisplay::topPanel {

using other::VerticalResourceView;

ResourceStorageView::ResourceStorageView(double width, ResourceStorage& resourceStorage,
                                         CurrentResourceFocus& resourceFocus)
    : width_(width),
      storage_(resourceStorage),
      focus_(resourceFocus),
      description_(std::make_shared<velora::TextField>(10, HEIGHT,
                                                       AppStrings::resorcesDescription.toString(),
                                                       AppFonts::NEW_MAIN_FONT, 8, 0xFFFFFF)),
      cells_(std::make_shared<velora::Sprite>()) {
  description_->setAutoSize(velora::TextFieldAutoSize::Horizontal);
  description_->setHAlign(velora::HAlign::Left);
  description_->setWordWrap(false);
  description_->setAlpha(DESCRIPTION_ALPHA);
  description_->setTouchable(false);
  description_->setPosition(MARGIN, 0);
  addChild(description_);
  addChild(cells_);
  // The market sets the focus whether or not the strip is started.
  focus_.addEventListener(CurrentResourceFocus::RESOURCE_CHANGED, this,
                          &ResourceStorageView::onFocusChanged);
}

// onStop() runs here even if the strip was never started, so its removals may find nothing
// registered.
ResourceStorageView::~ResourceStorageView() {
  onStop();
  focus_.removeEventListener(CurrentResourceFocus::RESOURCE_CHANGED, this,
                             &ResourceStorageView::onFocusChanged);
}

// The order matters: numbers can only go to cells that exist, and layout() reads whether the
// description is still there, so checkDescription() has to come first.
void ResourceStorageView::onStart() {
  addMissingCells();
  updateNumbers();
  checkDescription();
  layout();
  storage_.addEventListener(ResourceStorage::RESOURCES_CHANGED, this,
                            &ResourceStorageView::updateNumbers);
  storage_.addEventListener(ResourceStorage::NEW_RESOURCE_ADDED, this,
                            &ResourceStorageView::onNewResource);
}

void ResourceStorageView::onStop() {
  storage_.removeEventListener(ResourceStorage::RESOURCES_CHANGED, this,
                               &ResourceStorageView::updateNumbers);
  storage_.removeEventListener(ResourceStorage::NEW_RESOURCE_ADDED, this,
                               &ResourceStorageView::onNewResource);
}

void ResourceStorageView::onNewResource() {
  addMissingCells();
  checkDescription();
  layout();
}

// Adds cells only for kinds that have none yet, which makes it harmless to call again and keeps
// the cells already placed in their order.
void ResourceStorageView::addMissingCells() {
  for (const std::string& type : storage_.getResourceTypes()) {
    bool present = false;
    for (const auto& cell : aResourceViews_) present = present || cell->getType() == type;
    if (present) continue;
    auto cell = std::make_shared<VerticalResourceView>(type);
    // A cell made after the focus was set has missed that event, so it takes its light from the
    // current focus here.
    if (type == focus_.getCurRes()) cell->showLight();
    aResourceViews_.push_back(cell);
    cells_->addChild(cell);
  }
}

void ResourceStorageView::updateNumbers() {
  for (const auto& cell : aResourceViews_) {
    cell->changeNum(storage_.getResourceInfo(cell->getType()));
  }
}

// Four cells leave the text in place and the fifth removes it. This goes one way: the pointer is
// reset, nothing makes the text again, and later calls stop at the null check.
void ResourceStorageView::checkDescription() {
  if (description_ && aResourceViews_.size() > DESCRIPTION_CELLS) {
    description_->removeFromParent();
    description_.reset();
  }
}

void ResourceStorageView::layout() {
  for (std::size_t k = 0; k < aResourceViews_.size(); ++k) {
    aResourceViews_[k]->setPosition(static_cast<double>(k) * CELL_STEP, 0);
  }
  // The last cell counts with its own width, not a full step: five cells take 4 * 35 = 140 plus
  // one cell width. The empty case is apart because size() - 1 would wrap around on an unsigned
  // zero.
  const double rowWidth = aResourceViews_.empty()
                              ? 0
                              : static_cast<double>(aResourceViews_.size() - 1) * CELL_STEP +
                                    VerticalResourceView::WIDTH;
  double left = 0;
  double right = width_;
  // With the text shown, the room begins one margin after it. In a strip 300 wide with a text of
  // 60, left is 13 + 60 + 13 = 86 and right is 287.
  if (description_) {
    left = description_->x() + description_->width() + MARGIN;
    right = width_ - MARGIN;
  }
  // A row wider than its room gets a negative share here and sticks out equally on both sides.
  cells_->setPosition(left + (right - left - rowWidth) / 2,
                      (HEIGHT - VerticalResourceView::HEIGHT) / 2);
}

// Cell types are unique, so at most one cell ends up lit; a focus that matches no cell darkens
// them all.
void ResourceStorageView::onFocusChanged() {
  for (const auto& cell : aResourceViews_) {
    if (cell->getType() == focus_.getCurRes()) {
      cell->showLight();
    } else {
      cell->hideLight();
    }
  }
}

}  // namespace gameDisplay::topPanel
