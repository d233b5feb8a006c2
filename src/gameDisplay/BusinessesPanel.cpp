/*
 * Builds the businesses and the scrolling list that presents them, then fans start, stop, speed,
 * profit and save calls out to them. One index ties everything together: start values, title,
 * resource pack, business and row number i all belong to the same business. The businesses are
 * owned here, while rows and statistics only refer to them, which fixes the order of construction
 * and teardown. Saving and restoring go through one keyed record in which each business, the main
 * panel, the statistics and each shop has its own entry.
 */
#include "gameDisplay/BusinessesPanel.h"

#include "AppStrings.h"
#include "Main.h"
#include "engine/storageSystem/Data.h"
#include "engine/ui/stackScroll/StackScroll.h"
#include "engine/utils/LargeNumbers.h"
#include "gameDisplay/Business.h"
#include "gameDisplay/BusinessesStatistics.h"
#include "gameDisplay/ResourceTypes.h"
#include "gameDisplay/businessesPanel/BusinessStartTables.h"
#include "gameDisplay/businessesPanel/BusinessView.h"
#include "gameDisplay/businessesPanel/EndLine.h"
#include "gameDisplay/businessesPanel/PanelItem.h"
#include "gameDisplay/businessesPanel/mainPanel/MainPanel.h"
#include "gameDisplay/businessesPanel/resPacks/Burgers.h"
#include "gameDisplay/businessesPanel/resPacks/Cars.h"
#include "gameDisplay/businessesPanel/resPacks/Football.h"
#include "gameDisplay/businessesPanel/resPacks/Metal.h"
#include "gameDisplay/businessesPanel/resPacks/Oil.h"
#include "gameDisplay/businessesPanel/resPacks/Processor.h"
#include "gameDisplay/businessesPanel/resPacks/Rent.h"
#include "gameDisplay/businessesPanel/resPacks/Robots.h"
#include "gameDisplay/businessesPanel/resPacks/Smartphone.h"
#include "gameDisplay/businessesPanel/resPacks/Space.h"
#include "gameDisplay/businessesPanel/resPacks/Timber.h"
#include "gameDisplay/businessesPanel/resPacks/Wood.h"
#include "gameDisplay/businessesPanel/stores/AutoStore.h"
#include "gameDisplay/businessesPanel/stores/ConstructionResourcesStore.h"
#include "gameDisplay/businessesPanel/stores/SmartphonesStore.h"

namespace gameDisplay {

using businessesPanel::BusinessStartTables;
using businessesPanel::BusinessView;
using businessesPanel::EndLine;
using businessesPanel::PanelItem;
namespace packs = businessesPanel::resPacks;

namespace {

// The order must match the business order, since only the index links a title to its business.
// at() throws for an index outside 0 to 11 instead of reading past the table.
const AppStrings::AppString& titleOf(int index) {
  static const std::array<const AppStrings::AppString*, 12> titles = {
      &AppStrings::burgersBusinessTitle,   &AppStrings::woodBusinessTitle,
      &AppStrings::timberBusinessTitle,    &AppStrings::metalBusinessTitle,
      &AppStrings::processorBusinessTitle, &AppStrings::smartphoneBusinessTitle,
      &AppStrings::oilBusinessTitle,       &AppStrings::carsBusinessTitle,
      &AppStrings::propertyBusinessTitle,  &AppStrings::spaceBusinessTitle,
      &AppStrings::robotsBusinessTitle,    &AppStrings::footballBusinessTitle};
  return *titles.at(index);
}

}  // namespace

// The order of the steps matters: rows need the businesses and packs, the main panel and the end
// line need the scroll container, and the shops must exist before the loop that slots them between
// the rows.
BusinessesPanel::BusinessesPanel(double width, double height, ResourceStorage& stock,
                                 engine::Counter& money, engine::Counter& stars,
                                 engine::Informator& informator, Managers& managers,
                                 LevelAndXp& levelAndXp, Upgrades& upgrades,
                                 businessesPanel::RowServices services, bool fullWidth,
                                 Activators* activators,
                                 businessesPanel::mainPanel::MiniGamePanels ventures) {
  std::vector<std::unique_ptr<businessesPanel::ResPack>> packList;
  // Keep these in business order: row i takes pack i by position, and the pack's own id is not
  // compared with that of the business.
  packList.push_back(std::make_unique<packs::Burgers>());
  packList.push_back(std::make_unique<packs::Wood>());
  packList.push_back(std::make_unique<packs::Timber>());
  packList.push_back(std::make_unique<packs::Metal>());
  packList.push_back(std::make_unique<packs::Processor>());
  packList.push_back(std::make_unique<packs::Smartphone>());
  packList.push_back(std::make_unique<packs::Oil>());
  packList.push_back(std::make_unique<packs::Cars>());
  packList.push_back(std::make_unique<packs::Rent>());
  packList.push_back(std::make_unique<packs::Space>());
  packList.push_back(std::make_unique<packs::Robots>());
  packList.push_back(std::make_unique<packs::Football>());
  for (auto& p : packList) {
    // Take the id while p still owns the pack; after the next line p is null.
    std::string id = p->getBusinessId();
    aResPacks_.emplace_back(std::move(id), std::move(p));
  }

  // Titles and packs each have twelve entries, so COUNT must not exceed twelve.
  for (int i = 0; i < BusinessStartTables::COUNT; ++i) {
    const auto& s = BusinessStartTables::get(i);
    mBusinesses_.push_back(std::make_unique<Business>(
        s.id, titleOf(i).toString(), money, stars, stock, managers, levelAndXp, informator,
        s.costsTypes, s.costs, s.profitType, s.profit, s.upgradeCost, s.time, s.locked,
        s.unlockCost, s.unlockStarCost, s.unlockLevel));
    // The plain pointer stays valid when mBusinesses_ grows, because only the owning unique_ptr
    // moves and not the business itself.
    businessPtrs_.push_back(mBusinesses_.back().get());
  }

  scrollContainer_ =
      std::make_shared<engine::ui::stackScroll::StackScroll>(Main::juggler(), width, height);
  scrollContainer_->changeMask(false);
  addChild(scrollContainer_);

  // ventures is moved into the main panel and must not be read after this.
  mainPanel_ = std::make_shared<businessesPanel::mainPanel::MainPanel>(
      width, businessesPanel::mainPanel::MainPanel::HEIGHT, std::move(ventures), stars,
      *scrollContainer_, activators, services.playSound, fullWidth);

  // The three shops, each after the business whose goods it sells (cars after property).
  namespace stores = businessesPanel::stores;
  using engine::utils::LargeNumbers;
  // This shop takes stock before money, the other two take money before stock. Money and stars are
  // both Counter, so the compiler would not notice if those two were swapped.
  aStoreObjects_.push_back(std::make_shared<stores::ConstructionResourcesStore>(
      width, std::vector<std::string>{ResourceTypes::TIMBER}, 100200, stock, money, stars));
  aStoreObjects_.push_back(std::make_shared<stores::SmartphonesStore>(
      width, std::vector<std::string>{ResourceTypes::SMARTPHONE}, 7 * LargeNumbers::getN("T"),
      money, stock, stars));
  aStoreObjects_.push_back(
      std::make_shared<stores::AutoStore>(width, std::vector<std::string>{ResourceTypes::CAR},
                                          5 * LargeNumbers::getN("QQ"), money, stock, stars));
  for (auto& shop : aStoreObjects_) shop->setOptions(services.playSound);

  // From here the order of pushes is the order of the list, and also the order in which entries
  // are started and stopped.
  aPanelItems_.push_back(mainPanel_);
  for (int i = 0; i < BusinessStartTables::COUNT; ++i) {
    // services is copied into each row, so it must not be moved inside the loop. The last argument
    // is false for the first row alone.
    auto row =
        std::make_shared<BusinessView>(*mBusinesses_[i], width, ROW_HEIGHT, *aResPacks_[i].second,
                                       services, informator, upgrades, i != 0);
    // A non-owning shortcut that counts rows only, unlike aPanelItems_, which also holds the main
    // panel, the shops and the end line.
    businessViews_.push_back(row.get());
    aPanelItems_.push_back(row);
    // After the timber, smartphone and property rows.
    if (i == 2) aPanelItems_.push_back(aStoreObjects_[0]);
    // With twelve businesses the list has 17 entries: main panel at 0, rows 0 to 2 at 1 to 3,
    // first shop at 4, rows 3 to 5 at 5 to 7, second shop at 8, rows 6 to 8 at 9 to 11, third shop
    // at 12, rows 9 to 11 at 13 to 15, end line at 16.
    if (i == 5) aPanelItems_.push_back(aStoreObjects_[1]);
    if (i == 8) aPanelItems_.push_back(aStoreObjects_[2]);
  }
  aPanelItems_.push_back(
      std::make_shared<EndLine>(width, *scrollContainer_, fullWidth, informator));
  // Each entry passes its own height, since shops and main panel need not be as tall as a row.
  for (auto& item : aPanelItems_) scrollContainer_->addAnyItem(item, width, item->getHeight());

  // Comes last because it needs the complete pointer list.
  businessesStatistics_ = std::make_unique<BusinessesStatistics>(informator, businessPtrs_);
}

BusinessesPanel::~BusinessesPanel() {
  // Rows listen to the businesses: they go first.
  businessesStatistics_.reset();
  // The base Sprite is destroyed after the members, so a container still held as its child could
  // keep rows alive past mBusinesses_. Emptying the container first lets the clears below release
  // them in time.
  if (scrollContainer_) scrollContainer_->removeItems(nullptr, false);
  aPanelItems_.clear();
  aStoreObjects_.clear();
  // These pointers do not own the rows and are already dangling here, so they are only dropped.
  businessViews_.clear();
}

void BusinessesPanel::start() {
  for (auto& item : aPanelItems_) item->onStart();
  for (auto& b : mBusinesses_) b->onStart();
  businessesStatistics_->onStart();
}

// Runs in the same order as start, not in reverse.
void BusinessesPanel::stop() {
  for (auto& item : aPanelItems_) item->onStop();
  for (auto& b : mBusinesses_) b->onStop();
  businessesStatistics_->onStop();
}

// Reaches locked businesses too, unlike increaseProfit.
void BusinessesPanel::superSpeed(bool on) {
  for (auto& b : mBusinesses_) b->superSpeed(on);
}

void BusinessesPanel::showTouchMe() {
  if (!businessViews_.empty()) businessViews_.front()->showTouchMe();
}

// The manager is tested first, so a business without one is skipped before its manager id is read.
// The loop does not stop at a match, so every business with that manager loses it.
void BusinessesPanel::removeManagerFromBusiness(const std::string& managerId) {
  for (auto& b : mBusinesses_)
    if (b->getManager() && b->getManagerId() == managerId) b->removeManager();
}

// Searches by the id the pack reports, not by the id in the start table, so the two must agree for
// a picture to be found.
std::shared_ptr<velora::Texture> BusinessesPanel::getBusinessPict(const std::string& businessId) {
  for (auto& [id, pack] : aResPacks_)
    if (id == businessId) return pack->getMainPictTexture();
  return nullptr;
}

// Returns null when no id matches. The business stays owned by this panel, so callers must not
// delete it.
Business* BusinessesPanel::getBusinessById(const std::string& id) const {
  for (auto* b : businessPtrs_)
    if (b->getId() == id) return b;
  return nullptr;
}

// Locked businesses are skipped, and one unlocked later does not get this raise afterwards.
void BusinessesPanel::increaseProfit(double percent) {
  for (auto& b : mBusinesses_)
    if (!b->isLocked()) b->increaseProfit(percent);
}

// The index is a business index, not a list position: 3 gives the metal row, although that sits at
// position 5 in the list. A negative or too large index gives null.
BusinessView* BusinessesPanel::getBusinessView(int index) const {
  return index >= 0 && index < static_cast<int>(businessViews_.size()) ? businessViews_[index]
                                                                       : nullptr;
}

// All entries share one flat set of keys, so business ids, shop ids and the two fixed keys must
// stay distinct. Renaming one would leave the data saved under the old key unread.
void BusinessesPanel::onStore(engine::storageSystem::Data& data) {
  for (auto& b : mBusinesses_) data.putArray(b->getId(), b->getDataArray());
  data.putArray(MINI_GAMES_VIEW, mainPanel_->getDataArray());
  data.putArray(BUSINESSES_STATISTICS, businessesStatistics_->getDataArray());
  for (auto& shop : aStoreObjects_) data.putArray(shop->getId(), shop->getDataArray());
}

void BusinessesPanel::onRestore(const engine::storageSystem::Data& data) {
  // Turns an entry that is not a list into a default StoreValue. Every owner therefore still gets
  // its setDataArray call, and must accept a value without saved data.
  auto arrayOf = [&](const std::string& key) -> platform::StoreValue {
    const auto& v = data.getValue(key);
    return v.isList() ? v : platform::StoreValue();
  };
  // Entries are looked up by key, so a changed business order does not mix up saved data.
  for (auto& b : mBusinesses_) b->setDataArray(arrayOf(b->getId()));
  mainPanel_->setDataArray(arrayOf(MINI_GAMES_VIEW));
  businessesStatistics_->setDataArray(arrayOf(BUSINESSES_STATISTICS));
  for (auto& shop : aStoreObjects_) shop->setDataArray(arrayOf(shop->getId()));
}

}  // namespace gameDisplay
