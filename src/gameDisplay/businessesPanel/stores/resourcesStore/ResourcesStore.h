#pragma once
// A shop of the business list: bought once for stars, it then sells its goods from the stock
// every second at the price set on its slider, and can be upgraded to sell more.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gameDisplay/businessesPanel/PanelItem.h"
#include "gameDisplay/businessesPanel/stores/IPanelObjectWithDataArray.h"
#include "velora/Image.h"
#include "velora/Quad.h"
#include "velora/TextField.h"
#include "velora/Timer.h"

namespace engine {
class Counter;
}
namespace engine::ui {
class PressButtonWithText;
class TouchDispetcher;
}  // namespace engine::ui

namespace gameDisplay {
class ResourceStorage;
}

namespace gameDisplay::businessesPanel::stores::resourcesStore {

class PriceCoefPanel;
class ResourceRect;

class ResourcesStore : public PanelItem, public IPanelObjectWithDataArray {
 public:
  static constexpr double HEIGHT = 115;
  static constexpr double BAND_WIDTH = 131;
  static constexpr double UPGRADE_PERCENT = 25;
  static constexpr double TIME_FOR_UPGRADE_COST = 30;
  static constexpr const char* DATA_VERSION = "v1.0";
  static constexpr int POP_UP_TEXTS = 4;
  // The shop's picture: drawn in a square of this many nominal pixels, placed at SHOP_X, with
  // its sign SIGN_Y nominal pixels below the picture's top.
  static constexpr double SHOP_PICTURE_SIZE = 200;
  static constexpr double SHOP_X = 18;
  static constexpr double SIGN_Y = 30;

  // What a subclass draws under the shop's controls.
  struct Decoration {
    std::uint32_t skyTop, skyBottom, groundTop, groundBottom;
    // The shop's own picture (art for 1280-high screens) and its sign over it.
    std::string picture;
    std::string title;
    std::uint32_t titleColor;
    bool titleRight = false;
  };

  // S: money per second of all the shop's sales at price 0 % before any upgrade, shared
  // equally among the goods.
  ResourcesStore(std::string id, double width, std::vector<std::string> resourceTypes, double S,
                 engine::Counter& money, ResourceStorage& stock, int unlockStarCost,
                 engine::Counter& stars, std::uint32_t popUpColor = 0x000000,
                 double popUpAlpha = 0.66, std::uint32_t bandColor = 0x1FBBFF,
                 std::uint32_t boxColor = 0x1E2A3C);
  ~ResourcesStore() override;

  // How the shop plays its sounds, by their names of the sound list.
  void setOptions(std::function<void(const std::string&)> playSound);
  void onStart() override;

  std::string getId() const override { return id_; }
  double getWidth() const override { return width_; }
  double getHeight() const override { return HEIGHT; }
  platform::StoreValue getDataArray() const override;
  void setDataArray(const platform::StoreValue& array) override;

  bool isLocked() const { return isLocked_; }
  int getUnlockStarCost() const { return unlockStarCost_; }
  double getPricePercent() const { return pricePercent_; }
  const std::vector<std::string>& getResources() const { return aResources_; }
  const std::vector<double>& getResourcesNums() const { return aResourcesNums_; }
  const std::vector<double>& getResourcesNumsWPP() const { return aResourcesNumsWPP_; }
  const std::vector<double>& getResourcesCostsWPP() const { return aResourcesCostsWPP_; }
  double getProfitInSec() const { return profitInSec_; }
  double getProfitInSecWPP() const { return profitInSecWPP_; }
  double getUpgradeCost() const { return upgradeCost_; }
  bool isSelling() const { return timer_.running(); }

  // Parts of the row, for a look at what it shows.
  PriceCoefPanel& priceCoefPanel() const { return *priceCoefPanel_; }
  ResourceRect& resourceRect(int i) const { return *aResourceRects_.at(i); }
  engine::ui::PressButtonWithText& upgradeButton() const { return *bUpgrade_; }
  const velora::TextField& profitText() const { return *tfProfit_; }
  const velora::TextField& upgradeCostText() const { return *tfUpgradeCost_; }
  // Null before the subclass has laid the decoration.
  const velora::TextField* titleText() const { return tfTitle_.get(); }
  // Null once the shop is bought.
  velora::Sprite* lockLayer() const { return lockLayer_.get(); }
  // The pop-up texts now on the row.
  std::vector<const velora::TextField*> shownPopUps() const;
  // The pop-up texts shown or waiting for their start.
  int popUpsInUse() const;

 protected:
  // Called by the subclass's constructor: lays the decoration under everything else.
  void addDecoration(const Decoration& d);

 private:
  void buildRow();
  void buildLockLayer();
  void destroyLockLayer();
  void updateValuesWPP();
  void updateUpgradeCost();
  void updateTiles();
  void onPricePercentChanged();
  void onTimer();
  void showPopUpText(double amount, double delaySeconds);
  void onUpgrade();
  void onUnlockTouch();
  void playSound(const std::string& name) const;

  std::string id_;
  double width_;
  std::vector<std::string> aResources_;
  std::vector<double> aResourcesCosts_;
  std::vector<double> aResourcesNums_;
  std::vector<double> aResourcesCostsWPP_;
  std::vector<double> aResourcesNumsWPP_;
  double pricePercent_ = 0;
  bool isLocked_ = true;
  double profitInSec_ = 0;
  double profitInSecWPP_ = 0;
  double upgradeCost_ = 0;
  int unlockStarCost_;
  std::uint32_t popUpColor_, bandColor_, boxColor_;
  double plusTextAlpha_;

  engine::Counter& money_;
  engine::Counter& stars_;
  ResourceStorage& stock_;
  std::function<void(const std::string&)> playSound_;
  velora::Timer timer_{1000, 0};

  std::shared_ptr<velora::Sprite> decoration_;
  std::shared_ptr<velora::TextField> tfProfit_, perSec_, tfUpgradeCost_, tfTitle_;
  std::shared_ptr<velora::Image> shopPicture_;
  std::shared_ptr<engine::ui::PressButtonWithText> bUpgrade_;
  std::vector<std::shared_ptr<ResourceRect>> aResourceRects_;
  std::shared_ptr<PriceCoefPanel> priceCoefPanel_;
  std::shared_ptr<velora::Sprite> lockLayer_;
  std::shared_ptr<engine::ui::TouchDispetcher> lockTouch_;
  std::array<std::shared_ptr<velora::TextField>, POP_UP_TEXTS> aPlusTexts_;
};

}  // namespace gameDisplay::businessesPanel::stores::resourcesStore
