#pragma once
// The roster of the twelve businesses and the business list: start values, rows, statistics,
// start order, record "n4" and the lookups other panels use.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/storageSystem/IStoreObject.h"
#include "gameDisplay/businessesPanel/RowServices.h"
#include "gameDisplay/businessesPanel/mainPanel/MiniGamePanels.h"
#include "platform/StoreValue.h"
#include "velora/Sprite.h"
#include "velora/Texture.h"

namespace engine {
class Counter;
class Informator;
}  // namespace engine
namespace engine::ui::stackScroll {
class StackScroll;
}

namespace gameDisplay {

class Activators;
class Business;
class BusinessesStatistics;
class LevelAndXp;
class Managers;
class ResourceStorage;
class Upgrades;

namespace businessesPanel {
class PanelItem;
class ResPack;
class BusinessView;
namespace mainPanel {
class MainPanel;
}
namespace stores::resourcesStore {
class ResourcesStore;
}
}  // namespace businessesPanel

class BusinessesPanel : public velora::Sprite, public engine::storageSystem::IStoreObject {
 public:
  static constexpr double ROW_HEIGHT = 85;
  // Keys of record "n4" whose owners are the main panel and the shops.
  static constexpr const char* MINI_GAMES_VIEW = "miniGamesView";
  static constexpr const char* BUSINESSES_STATISTICS = "businessesStatistics";
  static constexpr std::array<const char*, 3> STORE_IDS = {"constructionStoreId",
                                                           "smartphonesStoreId", "autoStoreId"};

  // The collaborators must outlive the roster. fullWidth: the list spans the whole stage.
  BusinessesPanel(double width, double height, ResourceStorage& stock, engine::Counter& money,
                  engine::Counter& stars, engine::Informator& informator, Managers& managers,
                  LevelAndXp& levelAndXp, Upgrades& upgrades,
                  businessesPanel::RowServices services = {}, bool fullWidth = true,
                  Activators* activators = nullptr,
                  businessesPanel::mainPanel::MiniGamePanels ventures = {});
  ~BusinessesPanel() override;

  // Every list entry, then every business, then the statistics.
  void start();
  void stop();

  void superSpeed(bool on);
  void showTouchMe();
  void removeManagerFromBusiness(const std::string& managerId);
  // Null for an id that is no business id.
  std::shared_ptr<velora::Texture> getBusinessPict(const std::string& businessId);
  const std::vector<Business*>& getBusinesses() const { return businessPtrs_; }
  Business* getBusinessById(const std::string& id) const;
  engine::ui::stackScroll::StackScroll& getScrollContainer() const { return *scrollContainer_; }
  void increaseProfit(double percent);
  const std::vector<std::shared_ptr<businessesPanel::PanelItem>>& getPanelItems() const {
    return aPanelItems_;
  }
  businessesPanel::BusinessView* getBusinessView(int index) const;
  BusinessesStatistics& getStatistics() const { return *businessesStatistics_; }
  // The first entry of the list: the venture cards and the boosts.
  businessesPanel::mainPanel::MainPanel& getMainPanel() const { return *mainPanel_; }
  // The three shops, in the order timber, smartphone, car.
  const std::vector<std::shared_ptr<businessesPanel::stores::resourcesStore::ResourcesStore>>&
  getStoreObjects() const {
    return aStoreObjects_;
  }

  void onStore(engine::storageSystem::Data& data) override;
  void onRestore(const engine::storageSystem::Data& data) override;

 private:
  std::vector<std::unique_ptr<Business>> mBusinesses_;
  std::vector<Business*> businessPtrs_;
  std::vector<std::pair<std::string, std::unique_ptr<businessesPanel::ResPack>>> aResPacks_;
  std::vector<std::shared_ptr<businessesPanel::PanelItem>> aPanelItems_;
  std::vector<businessesPanel::BusinessView*> businessViews_;
  std::unique_ptr<BusinessesStatistics> businessesStatistics_;
  std::shared_ptr<engine::ui::stackScroll::StackScroll> scrollContainer_;
  std::vector<std::shared_ptr<businessesPanel::stores::resourcesStore::ResourcesStore>>
      aStoreObjects_;
  std::shared_ptr<businessesPanel::mainPanel::MainPanel> mainPanel_;
};

}  // namespace gameDisplay
