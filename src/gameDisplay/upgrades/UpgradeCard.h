#pragma once
// One row of the business card's upgrade list: a one-time upgrade, locked or with its effect and
// price, bought with a tap. Rows are pooled and pointed at other upgrades, never destroyed.
#include <memory>
#include <string>

#include "engine/ui/TouchDispetcher.h"
#include "engine/ui/stackScroll/StackScrollItem.h"
#include "velora/Image.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay {
class SoundController;
class Upgrade;
}  // namespace gameDisplay

namespace gameDisplay::upgrades {

class UpgradeCard : public engine::ui::stackScroll::StackScrollItem {
 public:
  static constexpr double HEIGHT = 38;
  static constexpr std::uint32_t TITLE_COLOR = 0x565656;
  static constexpr std::uint32_t PRICE_LABEL_COLOR = 0xD7D7D7;

  UpgradeCard(double width, SoundController& soundController);
  ~UpgradeCard() override;

  // Follows that upgrade from now on (and no longer the one before) and shows it.
  void changeUpgrade(Upgrade& upgrade);
  // Kept whole for reuse when the list lets the row go.
  void destroy() override {}

  Upgrade* getUpgrade() const { return upgrade_; }
  bool isLockedShown() const { return lockLayout_->parent() != nullptr; }
  const velora::TextField& hintText() const { return *tfHint_; }
  const velora::TextField& titleText() const { return *tfTitle_; }
  const velora::TextField& effectText() const { return *tfEffect_; }
  const velora::TextField& percentText() const { return *tfPercent_; }
  const velora::TextField& priceLabel() const { return *tfPriceLabel_; }
  const velora::TextField& priceText() const { return *tfPrice_; }
  const velora::Image& icon() const { return *icon_; }

  // The picture of an upgrade, or null when it has none.
  static std::shared_ptr<velora::Texture> iconFor(const Upgrade& upgrade);
  // The grey axe of upgrades without a picture, made once.
  static std::shared_ptr<velora::Texture> greyAxe();

 private:
  void build();
  void refresh();
  void showLayout();
  void showBought();
  void onTap();
  void onAvailableChanged();
  void onUpgradeBought();

  double width_;
  SoundController& soundController_;
  Upgrade* upgrade_ = nullptr;
  std::shared_ptr<velora::Sprite> lockLayout_, availableLayout_, pricePill_;
  std::shared_ptr<velora::TextField> tfHint_, tfTitle_, tfEffect_, tfPercent_, tfPriceLabel_,
      tfPrice_;
  std::shared_ptr<velora::Image> icon_;
  std::shared_ptr<engine::ui::TouchDispetcher> router_;
};

}  // namespace gameDisplay::upgrades
