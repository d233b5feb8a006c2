/*
 * Declares the display object for one business row and the state it keeps between events. The row
 * holds references to the business, pack, informator and upgrades it works with, and shared
 * pointers to the display parts it shows. Touch handlers and change handlers are private, so
 * outside code drives the row through onStart, onStop and the touch-me calls and otherwise reads
 * its parts. Whether the lock layer or the touch-me mark is showing is read from the display tree,
 * not from a separate flag.
 */
#pragma once
// The row of one business in the business list: lock layer, picture, production and upgrade.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/PressButtonWithText.h"
#include "engine/ui/TouchDispetcher.h"
#include "gameDisplay/businessesPanel/PanelItem.h"
#include "gameDisplay/businessesPanel/RowServices.h"
#include "gameDisplay/other/TouchMeRect.h"
#include "velora/Image.h"
#include "velora/Quad.h"
#include "velora/TextField.h"

namespace engine {
class Informator;
}

namespace gameDisplay {
class Business;
class Upgrades;
namespace other {
class NewResourceView;
}
}  // namespace gameDisplay

namespace gameDisplay::businessesPanel {

class ResPack;

namespace other {
// This namespace is gameDisplay::businessesPanel::other, distinct from gameDisplay::other above.
// Inside BusinessView the bare name other finds this one first, so TouchMeRect and NewResourceView
// have to be written with gameDisplay::other.
class ProgressLine;
class LevelView;
class BoostersLay;
class ForMoney;
class NeedLevelView;
class UpgradeAnim;
class SuperUpgradeAnim;
class MegaUpgradeAnim;
namespace starTitlePanel {
class StarTitlePanel;
}
}  // namespace other

class BusinessView : public PanelItem {
 public:
  static constexpr double PICTURE_WIDTH = 70;
  // The two fixed columns take 70 + 70 = 140, so a row 320 wide has 180 left for everything else.
  static constexpr double UPGRADE_COLUMN_WIDTH = 70;
  // The effective cycle time under which the bar stays full with stripes.
  static constexpr double LIGHT_SPEED_TIME = 0.2;
  // Frames between two steps of the unlock price's blink.
  static constexpr int FLASH_FRAMES = 30;
  static constexpr double SHAKE_DISTANCE = 25;

  // The business, pack and upgrades must outlive the row.
  BusinessView(Business& business, double width, double height, ResPack& pack, RowServices services,
               engine::Informator& informator, Upgrades& upgrades, bool withTopShadow = true);
  ~BusinessView() override;

  void onStart() override;
  void onStop() override;
  // Returns the stored size, not the measured width() that PanelItem falls back on, so a child
  // that sticks out of the row does not by itself change the space the list reserves.
  double getWidth() const override { return sizeWidth_; }
  double getHeight() const override { return sizeHeight_; }

  void showTouchMe();
  void removeTouchMe();

  // For the list, the tests and the screenshot tool.
  Business& getBusiness() const { return business_; }
  // A lock layer that exists but is detached, or hangs under another parent, counts as not shown.
  bool isLockShown() const { return lockLayout_ && lockLayout_->parent() == this; }
  bool isLightSpeed() const { return lightSpeedAchived_; }
  bool isPlayFlash() const { return isPlayFlash_; }
  // Unlike the lock test, any parent will do here, so the mark need not be a direct child of the
  // row.
  bool isTouchMeShown() const { return touchMeRect_ && touchMeRect_->parent(); }
  // Null while no price field exists, so callers must check it first.
  const velora::TextField* unlockCostText() const { return tfUnlockCost_.get(); }
  double unlockCostRestX() const { return unlockCostPosX_; }
  // The accessors that return references dereference their pointer unchecked, so the part must
  // have been built before the call.
  const velora::TextField& titleText() const { return *tfTitle_; }
  const velora::TextField& managerText() const { return *tfManager_; }
  const velora::TextField& averageText() const { return *tfAverage_; }
  const velora::TextField& percentText() const { return *tfPercent_; }
  const velora::Quad* separator() const { return shadow_.get(); }
  const engine::ui::PressButtonWithText& upgradeButton() const { return *bUpgrade_; }
  const other::ProgressLine& progressLine() const { return *progressLine_; }
  const other::LevelView& levelView() const { return *levelView_; }
  const other::BoostersLay& boostersLay() const { return *boostersLay_; }
  const other::ForMoney& forUpgradeCost() const { return *forUpgradeCost_; }
  const other::UpgradeAnim& upgradeAnim() const { return *upgradeAnim_; }
  const other::starTitlePanel::StarTitlePanel& starTitlePanel() const { return *starTitlePanel_; }
  // The texts of the strip, inputs first, then the profit.
  std::vector<std::string> stripTexts() const;
  // The stage rectangle of the middle area and the picture column (for taps).
  velora::Rect middleAreaBounds() const;
  // Both rectangles are returned by value and go stale once the row moves, for example when the
  // list scrolls.
  velora::Rect pictureBounds() const;

 private:
  void buildLockLayout();
  void buildUnlockLayout();
  void buildStrip();

  void onBusinessTouch();
  void onPictureTouch();
  void onUpgradeTouch();
  void onUnlockTouch();

  void updateLockState();
  // The width from the middle area's left edge that the title and manager line are centred in.
  double headRoom() const;
  void updateHead();
  void updateManager();
  void updateSeparator();
  void updateTitle();
  void updateStrip();
  void updateAverage();
  void updateUpgradeButton();
  void updateBusinessPercent();
  void updateUpgradeCost();
  void updateUnlockFlash();
  void updateProductionPercent();
  void onLevelProgressChanged();
  void onLevelChanged();
  void onUnlock();
  void onTimeChanged();
  void onTimeBoostChanged();
  void onProfitBoostChanged();
  void onUpgradesUpdate();
  void onFlashFrame();

  // Members initialise in the order declared here, whatever the constructor's list says. Keep
  // business_ before businessId_ and pack_ before mainColor_, so that the later ones can be
  // derived from the earlier.
  Business& business_;
  std::string businessId_;
  double sizeWidth_, sizeHeight_;
  ResPack& pack_;
  std::uint32_t mainColor_;
  // Held by value, so the row has its own RowServices object, while its neighbours are references.
  RowServices services_;
  engine::Informator& informator_;
  Upgrades& upgrades_;
  bool withTopShadow_;

  std::shared_ptr<velora::Sprite> lockLayout_;
  std::shared_ptr<engine::ui::TouchDispetcher> lockTouchDispetcher_;
  std::shared_ptr<velora::Sprite> unlockLayout_;
  std::shared_ptr<velora::TextField> tfUnlockCost_;
  double unlockCostPosX_ = 0;
  bool isPlayFlash_ = false;
  // With FLASH_FRAMES at 30, a stage running at 60 frames a second blinks every half second.
  int flashCounter_ = 0;
  bool lightSpeedAchived_ = false;
  bool started_ = false;
  bool listensUpgrades_ = false;
  std::shared_ptr<gameDisplay::other::TouchMeRect> touchMeRect_;
  bool touchMeMade_ = false;

  std::shared_ptr<velora::Sprite> pictureColumn_, middle_, upgradeColumn_, strip_;
  std::shared_ptr<velora::Quad> middleBack_, shadow_;
  std::shared_ptr<velora::Image> picture_;
  std::shared_ptr<velora::TextField> tfTitle_, tfManager_, tfAverage_, tfPercent_;
  std::shared_ptr<velora::Sprite> managerIcon_, warningIcon_;
  std::shared_ptr<other::ProgressLine> progressLine_;
  std::shared_ptr<other::LevelView> levelView_;
  std::shared_ptr<other::BoostersLay> boostersLay_;
  std::shared_ptr<other::ForMoney> forUpgradeCost_;
  std::shared_ptr<other::UpgradeAnim> upgradeAnim_;
  std::shared_ptr<other::SuperUpgradeAnim> superUpgradeAnim_;
  std::shared_ptr<other::MegaUpgradeAnim> megaUpgradeAnim_;
  std::shared_ptr<other::starTitlePanel::StarTitlePanel> starTitlePanel_;
  // The inputs can vary in number, down to none, while the profit has a single view.
  std::vector<std::shared_ptr<gameDisplay::other::NewResourceView>> aCostResourcesViews_;
  std::shared_ptr<gameDisplay::other::NewResourceView> rvProfit_;
  std::shared_ptr<engine::ui::PressButtonWithText> bUpgrade_;
  std::shared_ptr<engine::ui::TouchDispetcher> pictureTouch_, middleTouch_;
};

}  // namespace gameDisplay::businessesPanel
