#include "gameDisplay/BusinessesPanel.h"

#include "AppStrings.h"
#include "engine/storageSystem/Data.h"
#include "engine/ui/stackScroll/StackScroll.h"
#include "gameDisplay/Business.h"
#include "gameDisplay/BusinessesStatistics.h"
#include "gameDisplay/businessesPanel/BusinessStartTables.h"
#include "gameDisplay/businessesPanel/BusinessView.h"
#include "gameDisplay/businessesPanel/EndLine.h"
#include "gameDisplay/businessesPanel/PanelItem.h"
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

namespace gameDisplay {

using businessesPanel::BusinessStartTables;
using businessesPanel::BusinessView;
using businessesPanel::EndLine;
using businessesPanel::PanelItem;
namespace packs = businessesPanel::resPacks;

namespace {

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

BusinessesPanel::BusinessesPanel(double width, double height, ResourceStorage& stock,
                                 engine::Counter& money, engine::Counter& stars,
                                 engine::Informator& informator, Managers& managers,
                                 LevelAndXp& levelAndXp, Upgrades& upgrades,
                                 businessesPanel::RowServices services, bool fullWidth) {
  std::vector<std::unique_ptr<businessesPanel::ResPack>> packList;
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
    std::string id = p->getBusinessId();
    aResPacks_.emplace_back(std::move(id), std::move(p));
  }

  for (int i = 0; i < BusinessStartTables::COUNT; ++i) {
    const auto& s = BusinessStartTables::get(i);
    mBusinesses_.push_back(std::make_unique<Business>(
        s.id, titleOf(i).toString(), money, stars, stock, managers, levelAndXp, informator,
        s.costsTypes, s.costs, s.profitType, s.profit, s.upgradeCost, s.time, s.locked,
        s.unlockCost, s.unlockStarCost, s.unlockLevel));
    businessPtrs_.push_back(mBusinesses_.back().get());
  }

  scrollContainer_ =
      std::make_shared<engine::ui::stackScroll::StackScroll>(PanelItem::animClock(), width, height);
  scrollContainer_->changeMask(false);
  addChild(scrollContainer_);

  // The main panel heads the list and the three shops follow the timber, smartphone and car
  // rows; their entries join the list when those panels are built.
  for (int i = 0; i < BusinessStartTables::COUNT; ++i) {
    auto row =
        std::make_shared<BusinessView>(*mBusinesses_[i], width, ROW_HEIGHT, *aResPacks_[i].second,
                                       services, informator, upgrades, i != 0);
    businessViews_.push_back(row.get());
    aPanelItems_.push_back(row);
  }
  aPanelItems_.push_back(
      std::make_shared<EndLine>(width, *scrollContainer_, fullWidth, informator));
  for (auto& item : aPanelItems_) scrollContainer_->addAnyItem(item, width, item->getHeight());

  businessesStatistics_ = std::make_unique<BusinessesStatistics>(informator, businessPtrs_);
}

BusinessesPanel::~BusinessesPanel() {
  // Rows listen to the businesses: they go first.
  businessesStatistics_.reset();
  if (scrollContainer_) scrollContainer_->removeItems(nullptr, false);
  aPanelItems_.clear();
  businessViews_.clear();
}

void BusinessesPanel::start() {
  for (auto& item : aPanelItems_) item->onStart();
  for (auto& b : mBusinesses_) b->onStart();
  businessesStatistics_->onStart();
}

void BusinessesPanel::stop() {
  for (auto& item : aPanelItems_) item->onStop();
  for (auto& b : mBusinesses_) b->onStop();
  businessesStatistics_->onStop();
}

void BusinessesPanel::superSpeed(bool on) {
  for (auto& b : mBusinesses_) b->superSpeed(on);
}

void BusinessesPanel::showTouchMe() {
  if (!businessViews_.empty()) businessViews_.front()->showTouchMe();
}

void BusinessesPanel::removeManagerFromBusiness(const std::string& managerId) {
  for (auto& b : mBusinesses_)
    if (b->getManager() && b->getManagerId() == managerId) b->removeManager();
}

std::shared_ptr<velora::Texture> BusinessesPanel::getBusinessPict(const std::string& businessId) {
  for (auto& [id, pack] : aResPacks_)
    if (id == businessId) return pack->getMainPictTexture();
  return nullptr;
}

Business* BusinessesPanel::getBusinessById(const std::string& id) const {
  for (auto* b : businessPtrs_)
    if (b->getId() == id) return b;
  return nullptr;
}

void BusinessesPanel::increaseProfit(double percent) {
  for (auto& b : mBusinesses_)
    if (!b->isLocked()) b->increaseProfit(percent);
}

BusinessView* BusinessesPanel::getBusinessView(int index) const {
  return index >= 0 && index < static_cast<int>(businessViews_.size()) ? businessViews_[index]
                                                                       : nullptr;
}

void BusinessesPanel::onStore(engine::storageSystem::Data& data) {
  for (auto& b : mBusinesses_) data.putArray(b->getId(), b->getDataArray());
  data.putArray(MINI_GAMES_VIEW, miniGamesView_);
  data.putArray(BUSINESSES_STATISTICS, businessesStatistics_->getDataArray());
  for (std::size_t i = 0; i < STORE_IDS.size(); ++i) data.putArray(STORE_IDS[i], storeArrays_[i]);
}

void BusinessesPanel::onRestore(const engine::storageSystem::Data& data) {
  auto arrayOf = [&](const std::string& key) -> platform::StoreValue {
    const auto& v = data.getValue(key);
    return v.isList() ? v : platform::StoreValue();
  };
  for (auto& b : mBusinesses_) b->setDataArray(arrayOf(b->getId()));
  if (auto v = arrayOf(MINI_GAMES_VIEW); v.isList()) miniGamesView_ = v;
  businessesStatistics_->setDataArray(arrayOf(BUSINESSES_STATISTICS));
  for (std::size_t i = 0; i < STORE_IDS.size(); ++i)
    if (auto v = arrayOf(STORE_IDS[i]); v.isList()) storeArrays_[i] = v;
}

}  // namespace gameDisplay
