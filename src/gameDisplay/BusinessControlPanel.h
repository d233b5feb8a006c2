/*
 * Declares the card that shows one business at a time and lets the player rename it. The
 * constructor takes the long-lived services, while the business list and the business to show
 * arrive later through setAdditionalValues and changeBusiness, so both pointers start out null.
 * The two change handlers and the refresh methods serve the figures of the current business. The
 * rename state is shared between the buttons, the key handler and the name field through
 * allowKeyboard_ and nameBufer_.
 */
#pragma once
// The modal card of one business: picture, name with renaming, manager, three figures that
// follow the business, and the list of its one-time upgrades.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/TouchDispetcher.h"
#include "velora/Event.h"
#include "velora/Image.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace engine::gameFeatures::animations {
class PopUpText;
}
namespace engine::ui::stackScroll {
class StackScroll;
}
namespace engine::utils::virtualKeyboard {
// A forward declaration is enough for a unique_ptr member, but the full type must be visible
// wherever the panel's constructor and destructor are defined.
class VirtualKeyboard;
}

namespace gameDisplay {

class Business;
class BusinessesPanel;
class SoundController;
class Upgrades;
namespace businessControlPanel {
class AttributeView;
class DescriptionView;
}  // namespace businessControlPanel
namespace upgrades {
class UpgradeCard;
}
namespace other {
class SimpleButton;
class SimpleTextButton;
}  // namespace other

class BusinessControlPanel : public velora::Sprite {
 public:
  static constexpr double CARD_WIDTH = 250;
  // Leaves 25 of the card's 250, which is 12.5 on each side for a centred row.
  static constexpr double ROW_WIDTH = 225;
  static constexpr double ATTRIBUTE_WIDTH = 130;
  static constexpr double PICTURE_WIDTH = 70;
  static constexpr std::uint32_t TIME_COLOR = 0x1FA6FF;

  // The last three arguments are kept as references, so those objects must outlive the panel.
  BusinessControlPanel(double gameWidth, double gameHeight, Upgrades& upgrades,
                       SoundController& soundController,
                       engine::gameFeatures::animations::PopUpText& popUpText);
  // Defined out of line because the keyboard held by unique_ptr is an incomplete type in this
  // header.
  ~BusinessControlPanel() override;

  // Stores only the address: the list is not owned and must stay alive while the card uses it.
  void setAdditionalValues(BusinessesPanel& businessesPanel) { businessPanel_ = &businessesPanel; }
  // Fills the card for that business and follows it (and no longer the one before).
  void changeBusiness(Business& business);
  void show();
  void hide();

  // A cycle time as the card writes it: "1 min 5 sec", "2.5 sec".
  static std::string timeText(double seconds);
  // A button label longer than 8 characters keeps its first 8 and a ".".
  static std::string buttonLabel(const std::string& text);

  // Null as long as no business has been set, so callers must check it.
  Business* getBusiness() const { return business_; }
  bool isRenaming() const { return allowKeyboard_; }
  const std::string& getNameBufer() const { return nameBufer_; }
  // This and the following accessors that return references dereference their pointers unchecked,
  // so the parts must have been created first.
  const velora::TextField& nameText() const { return *tfName_; }
  const velora::TextField& managerText() const { return *tfManager_; }
  const velora::TextField& upgradesTitle() const { return *tfUpgradesTitle_; }
  bool isNameFrameShown() const { return nameFrame_->visible(); }
  const businessControlPanel::AttributeView& timeRow() const { return *timeRow_; }
  const businessControlPanel::AttributeView& profitRow() const { return *profitRow_; }
  const businessControlPanel::AttributeView& netProfitRow() const { return *netProfitRow_; }
  engine::ui::stackScroll::StackScroll& getUpgradeList() { return *list_; }
  // The card itself, over the dim layer.
  const velora::DisplayObject& cardFace() const { return *cardFace_; }
  // Hands out the live vector, not a copy. Iterators into it go stale when the cards are replaced.
  const std::vector<std::shared_ptr<upgrades::UpgradeCard>>& getUpgradeCards() const {
    return aUpgradeCards_;
  }
  const businessControlPanel::DescriptionView& getDescription() const { return *description_; }
  const velora::Image& picture() const { return *picture_; }
  other::SimpleTextButton& renameButton() { return *bRename_; }
  other::SimpleTextButton& defaultButton() { return *bDefault_; }
  other::SimpleButton& closeButton() { return *bClose_; }
  const velora::Quad& dimLayer() const { return *dim_; }

 private:
  void build();
  void buildHeader();
  void buildUpgradesTitle(double y);
  // Takes a pointer where changeBusiness takes a reference, so the signature also admits null.
  void followBusiness(Business* business);
  void refreshTime();
  void refreshProfit();
  void showName(const std::string& text);
  void rebuildList();
  void onProfitAndCostsChanged();
  void onTimeChanged();
  void onRenameTap();
  void onDefaultTap();
  void onCloseTap();
  void onKey(velora::Event& e);

  double gameWidth_, gameHeight_;
  Upgrades& upgrades_;
  SoundController& soundController_;
  engine::gameFeatures::animations::PopUpText& popUpText_;
  BusinessesPanel* businessPanel_ = nullptr;
  // Not owned. The businesses of the list belong to BusinessesPanel, so this pointer dangles once
  // that list is destroyed.
  Business* business_ = nullptr;
  std::unique_ptr<engine::utils::virtualKeyboard::VirtualKeyboard> virtualKeyboard_;

  // Display objects are held by shared_ptr because the display tree takes shared pointers as well.
  std::shared_ptr<velora::Quad> dim_;
  std::shared_ptr<engine::ui::TouchDispetcher> dimRouter_;
  std::shared_ptr<velora::Sprite> card_;
  std::shared_ptr<velora::DisplayObject> cardFace_;
  std::shared_ptr<velora::Image> picture_;
  std::shared_ptr<velora::TextField> tfName_, tfManager_, tfUpgradesTitle_;
  std::shared_ptr<velora::Sprite> nameFrame_;
  std::shared_ptr<businessControlPanel::AttributeView> timeRow_, profitRow_, netProfitRow_;
  std::shared_ptr<other::SimpleTextButton> bRename_, bDefault_;
  std::shared_ptr<other::SimpleButton> bClose_;
  std::shared_ptr<engine::ui::stackScroll::StackScroll> list_;
  std::vector<std::shared_ptr<upgrades::UpgradeCard>> aUpgradeCards_;
  std::shared_ptr<businessControlPanel::DescriptionView> description_;

  // The flag that isRenaming reports; a new card starts outside renaming.
  bool allowKeyboard_ = false;
  std::string nameBufer_;
  double prevTime_ = 0;
};

}  // namespace gameDisplay
