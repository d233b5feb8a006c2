/*
 * Declares a page that is driven by two independent pairs of calls: start() and stop() for its
 * timer and listeners, show() and hide() for what is seen. The page shares ownership of its views
 * with the display tree, but only borrows its collaborators. Saving goes through the two store
 * methods, which pass the work on to the star shop cards.
 */
#pragma once
// The market page of the bottom bar: buyers' offers renewed every minute and sold from the
// stock, the managers' hiring cards, and the star shop. Saved as record "n11" (the star shop).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/notificationsCenter/NotificationsCenter.h"
#include "engine/storageSystem/IStoreObject.h"
#include "engine/ui/TouchDispetcher.h"
#include "engine/ui/stackScroll/StackScroll.h"
#include "gameDisplay/bottomPanel/Panel.h"
#include "gameDisplay/marketPanel/OffersGenerator.h"
#include "gameDisplay/other/FillButton.h"
#include "velora/Timer.h"

namespace engine {
namespace gameFeatures::animations {
class PopUpText;
class ExpansionAndMoving;
}  // namespace gameFeatures::animations
}  // namespace engine

namespace gameDisplay {

// Forward declarations are enough because the header uses these classes only through references,
// raw pointers and shared pointers. The offers generator and the timer are members by value and
// need their full headers.
class AdsDirector;
class BusinessesPanel;
class CurrentResourceFocus;
class ManagerInstallerPanel;
class Managers;
class MusicController;
class ResourceStorage;
class SalesStatistics;
class SoundController;
namespace marketPanel {
class RewardPanel;
namespace buyerOfferViews {
class BuyerOfferView4;
class BuyersTip;
}  // namespace buyerOfferViews
namespace managers {
class ManagerView;
}
namespace unicalPanel {
class UnicalItem;
}
}  // namespace marketPanel

class MarketPanel : public bottomPanel::Panel, public engine::storageSystem::IStoreObject {
 public:
  // The three states are compared as text and tie a tab's button to its list. They are not saved,
  // so a new page opens on the buyers.
  static constexpr const char* BUYERS_STATE = "buyersState";
  static constexpr const char* MANAGERS_STATE = "managersState";
  static constexpr const char* UNICAL_STATE = "unicalState";
  // In milliseconds: the first offers come one second after the start, the following ones every 60
  // seconds.
  static constexpr double FIRST_DELAY = 1000;
  static constexpr double UPDATE_TIME = 60000;
  static constexpr double MAIN_WIDTH = 255;
  // Leaves (255 - 243) / 2 = 6 on each side of a card centred in its list.
  static constexpr double CARD_WIDTH = 243;
  static constexpr double BUYERS_TOP_PAD = 7;
  // A title row further below the list's top than this is not yet the one looked at.
  static constexpr double FOCUS_DISTANCE = 80;
  static constexpr const char* OFFERS_UPDATED_ID = "offersUpdated";
  static constexpr const char* NEW_MANAGERS_ID = "marketPanelSimpleNotif_id0";

  // Every collaborator must outlive the page; the appointment grid, the pop-up layer, the ad
  // director, the star burst, the music and the businesses may be null (tests), which leaves
  // out what needs them.
  MarketPanel(engine::Informator& informator, ResourceStorage& resourceStorage,
              engine::Counter& moneyCounter, Managers& managers,
              ManagerInstallerPanel* managerInstallerPanel, double width, double height,
              SalesStatistics& salesStatistics, SoundController& soundController,
              engine::notificationsCenter::NotificationsCenter& notificationCenter,
              engine::gameFeatures::animations::PopUpText* popUpText, engine::Counter& starsCounter,
              AdsDirector* adsDirector,
              engine::gameFeatures::animations::ExpansionAndMoving* flyingStars,
              MusicController* musicController, BusinessesPanel* businessesPanel,
              CurrentResourceFocus& curResFocus);
  ~MarketPanel() override;

  // Both calls may be repeated; the second one in a row does nothing.
  void start();
  void stop();
  void show() override;
  void hide() override;

  void onStore(engine::storageSystem::Data& data) override;
  void onRestore(const engine::storageSystem::Data& data) override;

  const std::string& getCurState() const { return curState_; }
  // False until the first timer tick, and never reset afterwards, not even by stop().
  bool isFirstOffersCreated() const { return firstOffersCreated_; }
  engine::ui::stackScroll::StackScroll& getBuyersList() { return *buyersStackScroll_; }
  engine::ui::stackScroll::StackScroll& getManagersList() { return *managersStackScroll_; }
  engine::ui::stackScroll::StackScroll& getUnicalList() { return *unicalStackScroll_; }
  other::FillButton& getBuyersButton() { return *bBuyers_; }
  other::FillButton& getManagersButton() { return *bManagers_; }
  other::FillButton& getUnicalButton() { return *bUnical_; }
  // Emptied and refilled by each timer tick, so a caller should not hold on to an iterator or a
  // plain pointer to a row. Resource titles are not included.
  const std::vector<std::shared_ptr<marketPanel::buyerOfferViews::BuyerOfferView4>>& getOfferViews()
      const {
    return aBuyersOffersViews_;
  }
  const std::vector<std::shared_ptr<marketPanel::unicalPanel::UnicalItem>>& getUnicalItems() const {
    return aUnicalItems_;
  }
  marketPanel::RewardPanel& getRewardPanel() { return *rewardPanel_; }
  marketPanel::OffersGenerator& getOffersGenerator() { return generator_; }

  // Carries out the sale of one row; refused silently when the stock is short.
  void sell(marketPanel::buyerOfferViews::BuyerOfferView4& row);

 private:
  // Ties together what one tab switches. Only the button is shared; the list and the band are
  // borrowed from the page, and the band is nullptr for the buyers, whose list has none.
  struct Tab {
    // Points to one of the state constants, which live as long as the program.
    const char* state;
    std::shared_ptr<other::FillButton> button;
    engine::ui::stackScroll::StackScroll* list;
    velora::DisplayObject* band;
  };

  void build(double width, double height);
  std::shared_ptr<other::FillButton> makeTab(const std::string& caption, double width);
  void onTabTouch(const std::string& state);
  void paintTab(const Tab& tab, bool active);
  Tab* findTab(const std::string& state);
  void onTimer();
  void rebuildBuyers();
  void updateFocus();
  void onNewManagers();
  void playSound(const std::string& name);

  engine::Informator& informator_;
  ResourceStorage& resourceStorage_;
  engine::Counter& moneyCounter_;
  Managers& managers_;
  SalesStatistics& salesStatistics_;
  SoundController& soundController_;
  engine::notificationsCenter::NotificationsCenter& notificationCenter_;
  engine::gameFeatures::animations::PopUpText* popUpText_;
  CurrentResourceFocus& curResFocus_;
  marketPanel::OffersGenerator generator_;

  // Has its value before the constructor body runs, which build() needs to choose the visible tab.
  std::string curState_ = BUYERS_STATE;
  // Does not run until start(). After the first tick its delay is UPDATE_TIME, and a later stop()
  // and start() do not bring the short delay back.
  velora::Timer timer_{FIRST_DELAY, 0};
  bool firstOffersCreated_ = false;
  // Guards start() and stop() against running twice in a row.
  bool started_ = false;

  // Created by build(), so the getters that dereference them are valid as soon as the constructor
  // is done.
  std::shared_ptr<engine::ui::stackScroll::StackScroll> buyersStackScroll_, managersStackScroll_,
      unicalStackScroll_;
  std::shared_ptr<velora::Sprite> managersBand_, unicalBand_;
  std::shared_ptr<other::FillButton> bBuyers_, bManagers_, bUnical_;
  // Filled once by build() in button order; pointers into it are handed out, so it must not grow
  // later.
  std::vector<Tab> tabs_;
  // Replaced in build() by the size at which the captions fit, and used for each repainting of a
  // tab.
  double tabTextSize_ = 10;
  std::vector<std::shared_ptr<marketPanel::buyerOfferViews::BuyerOfferView4>> aBuyersOffersViews_;
  // In roster order, and empty when the page was built without an appointment grid.
  std::vector<std::shared_ptr<marketPanel::managers::ManagerView>> aManagerViews_;
  std::vector<std::shared_ptr<marketPanel::unicalPanel::UnicalItem>> aUnicalItems_;
  // One object for the whole life of the page; rebuilds take it out and put it back.
  std::shared_ptr<marketPanel::buyerOfferViews::BuyersTip> buyersTip_;
  std::shared_ptr<marketPanel::RewardPanel> rewardPanel_;
};

}  // namespace gameDisplay
