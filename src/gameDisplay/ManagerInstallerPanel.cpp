/*
 * Lays out a white box with a tile per business over a dimming veil and turns a tap on a tile into
 * an appointment. setAdditionalValues must run first, since it creates the tiles and adds Cancel;
 * then setManager picks who is placed and show() refreshes the tiles. A tap moves that manager to
 * the tile's business and closes the grid. The manager is held by plain pointer and must stay
 * alive while it is set here.
 */
#include "gameDisplay/ManagerInstallerPanel.h"

#include "AppFonts.h"
#include "AppStrings.h"
#include "Main.h"
#include "gameDisplay/Business.h"
#include "gameDisplay/BusinessesPanel.h"
#include "gameDisplay/Manager.h"

namespace gameDisplay {

using managerInstallerPanel::BusinessView;

namespace {

constexpr std::uint32_t kDarkGrey = 0x363636;
}  // namespace

ManagerInstallerPanel::ManagerInstallerPanel(double width, double height)
    : width_(width),
      height_(height),
      veil_(std::make_shared<velora::Quad>(width, height, 0x000000)),
      box_(std::make_shared<velora::Quad>(BOX_WIDTH, BOX_HEIGHT, 0xFFFFFF)),
      title_(std::make_shared<velora::TextField>(
          BOX_WIDTH - 30, 26, AppStrings::selectBusiness.toString(),
          AppFonts::MANAGER_INSTALLER_TITLE_FONT, 16, kDarkGrey)),
      cancel_(std::make_shared<other::SimpleTextButton>(Main::juggler(), 48, 23, kDarkGrey,
                                                        AppStrings::cancel.toString(),
                                                        AppFonts::MAIN_FONT, 9.5)) {
  // The veil takes every touch, so nothing under the grid can be touched; a tap on it does
  // nothing.
  veil_->setAlpha(0.6);
  addChild(veil_);
  // Centred: on a 320 by 480 screen the box starts at 30, 45.
  const double boxX = (width - BOX_WIDTH) / 2;
  const double boxY = (height - BOX_HEIGHT) / 2;
  box_->setPosition(boxX, boxY);
  addChild(box_);
  title_->setHAlign(velora::HAlign::Left);
  title_->setVAlign(velora::VAlign::Top);
  title_->setWordWrap(false);
  title_->setTouchable(false);
  title_->setPosition(boxX + 30, boxY + 20);
  addChild(title_);
  cancel_->getTouchDispetcher().addEventListener(engine::ui::TouchDispetcher::TOUCH, this,
                                                 &ManagerInstallerPanel::onCancel);
}

ManagerInstallerPanel::~ManagerInstallerPanel() {
  // The listeners point at this object, and a shared button or tile may live longer than it.
  cancel_->getTouchDispetcher().removeListenersOf(this);
  for (auto& tile : aBusinessViews_) tile->removeListenersOf(this);
}

void ManagerInstallerPanel::setAdditionalValues(BusinessesPanel& businessesPanel) {
  businessesPanel_ = &businessesPanel;
  // Tiles of an earlier call go first, so a repeated call does not leave two sets in
  // aBusinessViews_.
  for (auto& tile : aBusinessViews_) tile->destroy();
  aBusinessViews_.clear();

  const double blockWidth = COLUMNS * BusinessView::WIDTH + (COLUMNS - 1) * TILE_GAP;
  const double left = box_->x() + (BOX_WIDTH - blockWidth) / 2;
  const double top = box_->y() + TILES_TOP;
  int i = 0;
  for (Business* b : businessesPanel.getBusinesses()) {
    auto tile = std::make_shared<BusinessView>(*b, businessesPanel.getBusinessPict(b->getId()));
    // Filled row by row: i = 4 gives column 4 % 3 = 1 and row 4 / 3 = 1, the middle tile of the
    // second row.
    tile->setPosition(left + (i % COLUMNS) * (BusinessView::WIDTH + TILE_GAP),
                      top + (i / COLUMNS) * (BusinessView::HEIGHT + TILE_GAP));
    tile->addEventListener(BusinessView::TOUCH, this, &ManagerInstallerPanel::onTileTouch);
    addChild(tile);
    aBusinessViews_.push_back(tile);
    ++i;
  }

  // On the title's line, its right edge in line with the third column's.
  const velora::Rect t = title_->textBounds();
  // The middle comes from the text's own bounds, not from the 26-high field, since the text is
  // aligned to the field's top.
  const double titleMiddle = title_->y() + t.y + t.height / 2;
  cancel_->setPosition(left + blockWidth - cancel_->getWidth(),
                       titleMiddle - cancel_->getHeight() / 2);
  if (!cancel_->parent()) addChild(cancel_);
}

void ManagerInstallerPanel::show() {
  setVisible(true);
  for (auto& tile : aBusinessViews_) tile->update();
}

void ManagerInstallerPanel::hide() { setVisible(false); }

void ManagerInstallerPanel::onTileTouch(velora::Event& e) {
  auto* tile = dynamic_cast<BusinessView*>(e.currentTarget());
  if (!tile) return;
  Business& business = tile->getBusiness();
  // A locked business leaves the grid open for another choice; with no manager set, a tap on an
  // unlocked one just closes it.
  if (business.isLocked()) return;
  if (manager_ && businessesPanel_) {
    // Off every business first, so the manager ends up in this one only.
    businessesPanel_->removeManagerFromBusiness(manager_->getId());
    business.setManager(manager_);
  }
  hide();
}

void ManagerInstallerPanel::onCancel() { hide(); }

}  // namespace gameDisplay
