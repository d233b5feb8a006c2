/*
 * Builds the upgrade chains from a static table and opens them link by link. The constructor
 * creates the upgrades and unlocks the first of each chain; after that, each purchase unlocks the
 * next one through the bought event. All chains lie one after another in a single vector, so
 * comparing the business ids of two neighbours is enough to find where a chain ends. Saves hold
 * just the bought flags, so onRestore() has to come before onStart(), which unlocks the upgrades
 * that follow a bought one.
 */
#include "gameDisplay/Upgrades.h"

#include "AppStrings.h"
#include "engine/storageSystem/Data.h"
#include "gameDisplay/BusinessIds.h"
#include "gameDisplay/GameValues.h"
#include "gameDisplay/UpgradeTypes.h"

namespace gameDisplay {
namespace {

struct Chain {
  const char* businessId;
  // The digit in the upgrades' ids; it differs from the group's index for six groups, and the
  // ids are save keys, so it is kept as it is.
  int idDigit;
  std::vector<std::pair<const char*, bool>> upgrades;  // title key, raises profit (else time)
};

constexpr bool P = true;
constexpr bool T = false;

// Groups in business order; the football business has no upgrades.
const std::vector<Chain>& chains() {
  using B = BusinessIds;
  // Order matters here: a group's place and an upgrade's place in it are the indexes for
  // GameValues, and the upgrade's place is also the last number of its save key. Moving an upgrade
  // within its chain would therefore change its price and hand it another one's saved flag.
  static const std::vector<Chain> table = {
      {B::BURGER_BUSINESS,
       0,
       {{"doubleCutlet", P},
        {"tomatoes", T},
        {"cheese", P},
        {"chile", T},
        {"champion", P},
        {"drones", T},
        {"chicken", P}}},
      {B::WOOD_BUSINESS,
       1,
       {{"axes", T},
        {"chainsawStorm", P},
        {"specialMachines", T},
        {"andrewSword", P},
        {"rapidlyTrees", T}}},
      {B::TIMBER_BUSINESS, 2, {{"circualSaw", P}, {"bandSaw", T}, {"dollSaw", P}, {"hellSaw", P}}},
      {B::METAL_BUSINESS,
       6,
       {{"oven", P}, {"oldMetals", P}, {"metalOre", T}, {"goldMining", P}, {"superMetal", P}}},
      {B::PROCESSOR_BUSINESS,
       3,
       {{"technological32", T},
        {"develop64", P},
        {"ddp4", P},
        {"technological20", T},
        {"coolingSystem", P}}},
      {B::SMARTPHONE_BUSINESS,
       4,
       {{"fingerPrint", P},
        {"doubleCamera", P},
        {"uspTypeD", P},
        {"minBorders", P},
        {"metalDesign", T},
        {"edgeBorders", P},
        {"trueLed", P},
        {"displaySensor", P}}},
      {B::OIL_BUSINESS,
       8,
       {{"filtration", P}, {"africa", T}, {"mars", P}, {"gasStations", P}, {"pipeline", T}}},
      {B::CAR_BUSINESS,
       5,
       {{"aluminiumFrame", T},
        {"brakesBrendo", T},
        {"powerEngine", P},
        {"xenonLight", P},
        {"robots", T},
        {"lasers", T},
        {"modernDesign", P}}},
      {B::RENT_BUSINESS,
       7,
       {{"cottages", P}, {"brigade", T}, {"crane", T}, {"skyscrapers", P}, {"bridges", P}}},
      {B::SPACE_BUSINESS,
       9,
       {{"durableCovering", P}, {"newPowerResource", P}, {"hyperJump", T}, {"moonBase", T}}},
      {B::ROBOTS_BUSINESS, 10, {{"robodrons", P}, {"ai", T}, {"battery", P}}},
  };
  return table;
}

}  // namespace

// UPDATE_TIME is in seconds and the timer counts milliseconds, hence 5 * 1000 = 5000.
Upgrades::Upgrades(engine::Counter& moneyCounter) : timer_(UPDATE_TIME * 1000, 0) {
  const auto& table = chains();
  for (int g = 0; g < static_cast<int>(table.size()); ++g) {
    const Chain& chain = table[g];
    for (int u = 0; u < static_cast<int>(chain.upgrades.size()); ++u) {
      const auto& [titleKey, profit] = chain.upgrades[u];
      // The id uses the chain's digit, while the values use the group's index. The third metal
      // upgrade, in group 3 with digit 6, is "id6_2", but its cost is getCost(3, 2).
      std::string id = "id" + std::to_string(chain.idDigit) + "_" + std::to_string(u);
      // One picture per upgrade, named after its id.
      std::string icon = "upgrade_" + id;
      // The id is moved away here, so the icon name had to be made from it beforehand.
      aUpgrades_.push_back(std::make_unique<Upgrade>(
          moneyCounter, std::move(id), chain.businessId, AppStrings::text(titleKey),
          profit ? UpgradeTypes::INCREASE_PROFIT : UpgradeTypes::DECREASE_TIME,
          GameValues::getPercent(g, u), GameValues::getCost(g, u), std::move(icon)));
      if (u == 0) aUpgrades_.back()->changeAvailable(true);
    }
  }
  timer_.addEventListener(velora::Timer::TIMER, this, &Upgrades::onTimer);
}

Upgrades::~Upgrades() { onStop(); }

// May be called again after onStop(): listening_ keeps the bought listeners from being added
// twice, while the unlocking pass runs each time.
void Upgrades::onStart() {
  for (std::size_t i = 0; i < aUpgrades_.size(); ++i) {
    Upgrade& u = *aUpgrades_[i];
    if (!listening_) u.addEventListener(Upgrade::UPGRADE_BOUGHT, this, &Upgrades::onUpgradeBought);
    if (i > 0) {
      const Upgrade& prev = *aUpgrades_[i - 1];
      // Opens the upgrade after a bought one. With id0_0 and id0_1 restored as bought, this
      // unlocks id0_1 and id0_2. The id check keeps the end of one chain from acting on the start
      // of the next.
      if (prev.getBusinessId() == u.getBusinessId() && prev.isBought()) u.changeAvailable(true);
    }
  }
  listening_ = true;
  timer_.start();
}

void Upgrades::onStop() { timer_.stop(); }

void Upgrades::onTimer() { dispatchEventWith(UPDATE); }

// Finds the sender by its address and unlocks its neighbour if both belong to the same business.
// After id0_6, the last burger upgrade, comes id1_0 of another business, so nothing opens. The
// loop stops one short of the end because the very last upgrade has no neighbour.
void Upgrades::onUpgradeBought(velora::Event& e) {
  for (std::size_t i = 0; i + 1 < aUpgrades_.size(); ++i) {
    if (aUpgrades_[i].get() != e.target()) continue;
    Upgrade& next = *aUpgrades_[i + 1];
    if (next.getBusinessId() == aUpgrades_[i]->getBusinessId()) next.changeAvailable(true);
    return;
  }
}

// The pointers still belong to aUpgrades_ and are valid only as long as this object lives. A
// business without upgrades gives an empty list.
std::vector<Upgrade*> Upgrades::getUpgradesBy(const std::string& businessId) const {
  std::vector<Upgrade*> out;
  for (const auto& u : aUpgrades_)
    if (u->getBusinessId() == businessId) out.push_back(u.get());
  return out;
}

// Relies on each business's upgrades lying together: once the scan has been inside the group and
// leaves it, the answer is false and the rest is skipped. An unknown id is scanned to the end and
// gives false.
bool Upgrades::isPurchaseAvailable(const std::string& businessId) const {
  bool inside = false;
  for (const auto& u : aUpgrades_) {
    if (u->getBusinessId() == businessId) {
      inside = true;
      if (u->isAvailableForPurchase()) return true;
    } else if (inside) {
      return false;
    }
  }
  return false;
}

void Upgrades::onStore(engine::storageSystem::Data& data) {
  for (const auto& u : aUpgrades_) data.putArray(u->getId(), u->getDataArray());
}

// Values that aren't a filled list are ignored by setDataArray(), so such an upgrade keeps its
// present flag.
void Upgrades::onRestore(const engine::storageSystem::Data& data) {
  for (const auto& u : aUpgrades_) u->setDataArray(data.getValue(u->getId()));
}

}  // namespace gameDisplay
