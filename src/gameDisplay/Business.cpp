/*
 * Runs one business from the starting tap to the payout. A start pays the inputs, then ticks of a
 * shared timer add percent until a cycle completes, credits its product, and either pays the next
 * inputs or stops. Base values such as time_, profit_Number_ and upgradeCost_ are saved; the
 * totals and the WM previews are derived from them and need recomputing after a change. Money
 * events drive automatic starts and the availability flags, so a payment can re-enter the object,
 * and flags guard against that. Call setDataArray before onStart, which refreshes the derived
 * values and subscribes.
 */
#include "gameDisplay/Business.h"

#include <algorithm>
#include <cmath>

#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/storageSystem/SavedNumbers.h"
#include "engine/storageSystem/SavedTexts.h"
#include "engine/utils/FiniteAmounts.h"
#include "engine/utils/Rounding.h"
#include "engine/utils/Utf8Text.h"
#include "gameDisplay/InformatorNames.h"
#include "gameDisplay/LevelAndXp.h"
#include "gameDisplay/Manager.h"
#include "gameDisplay/ManagerScills.h"
#include "gameDisplay/Managers.h"
#include "gameDisplay/ResourceCosts.h"
#include "gameDisplay/ResourceStorage.h"
#include "gameDisplay/ResourceTypes.h"
#include "velora/Timer.h"

namespace gameDisplay {

using engine::utils::finiteProduct;
using engine::utils::finiteSum;
using engine::utils::nearest;
using engine::utils::nearestTenth;
using IN = InformatorNames;

// Only the businesses own the timer: the static weak_ptr lets it die with the last of them, and
// the next one built gets a fresh timer. A shared_ptr here would keep it to the end of the
// program.
std::shared_ptr<velora::Timer> Business::sharedTimer() {
  static std::weak_ptr<velora::Timer> shared;
  auto timer = shared.lock();
  if (!timer) {
    timer = std::make_shared<velora::Timer>(PRODUCTION_TICK_MS, 0);
    shared = timer;
  }
  return timer;
}

Business::Business(std::string id, std::string title, engine::Counter& money,
                   engine::Counter& stars, ResourceStorage& stock, Managers& managers,
                   LevelAndXp& levelAndXp, engine::Informator& informator,
                   std::vector<std::string> resourcesTypes, std::vector<double> resources,
                   std::string profitType, double profit, double upgradeCost, double time,
                   bool locked, double unlockCost, int unlockStarCost, int unlockLevel)
    : productionTimer_(sharedTimer()),
      money_(money),
      stars_(stars),
      stock_(stock),
      managers_(managers),
      levelAndXp_(levelAndXp),
      informator_(informator),
      id_(std::move(id)),
      name_(std::move(title)),
      mIsLocked_(locked),
      unlockCost_(unlockCost),
      unlockStarCost_(unlockStarCost),
      unlockLevel_(unlockLevel),
      time_(time),
      timeTotal_(time),
      upgradeCost_(upgradeCost),
      aResourcesTypes_(std::move(resourcesTypes)),
      aResources_(std::move(resources)),
      profitType_(std::move(profitType)),
      profit_Number_(profit),
      profitTotal_(profit) {
  // The loops index kinds and amounts with one i. Three kinds given with two amounts get a third
  // amount of 0; surplus amounts are dropped.
  aResources_.resize(aResourcesTypes_.size(), 0);
}

// onStop leaves the production listener on the timer, so it is removed separately. The timer lives
// on while other businesses hold it and would keep calling a destroyed object.
Business::~Business() {
  onStop();
  productionTimer_->removeListenersOf(this);
}

// ---- lifecycle ----

void Business::onStart() {
  // Another business may have started the shared timer already.
  if (!productionTimer_->running()) productionTimer_->start();
  startProduction();
  // The previews come before updateUpgradeAvailable, which compares the balance with
  // upgradeCostWM_. The totals are refreshed too, because setDataArray writes the base fields
  // without recomputing them.
  updateValuesWM(true);
  updateUpgradeAvailable();
  updateUnlockAvailable();
  updateProfitTotal();
  updateTimeTotal();
  // A repeated onStart refreshes the values above but must not subscribe twice.
  if (listening_) return;
  listening_ = true;
  money_.addEventListener(engine::Counter::NUMBER_CHANGED, this, &Business::onMoneyChanged);
  informator_.addEventListener(IN::ACTIVATORS_SPEED_MULT, this, &Business::onSpeedMultChanged);
  informator_.addEventListener(IN::ACTIVATORS_PROFIT_MULT, this, &Business::onProfitMultChanged);
  informator_.addEventListener(IN::UPGRADES_MULTIPLIER, this, &Business::onMultiplierChanged);
}

// Drops the subscriptions only. A running cycle stays on the timer and still completes, and with a
// manager it goes on to the next one.
void Business::onStop() {
  if (!listening_) return;
  listening_ = false;
  money_.removeEventListener(engine::Counter::NUMBER_CHANGED, this, &Business::onMoneyChanged);
  informator_.removeEventListener(IN::ACTIVATORS_SPEED_MULT, this, &Business::onSpeedMultChanged);
  informator_.removeEventListener(IN::ACTIVATORS_PROFIT_MULT, this, &Business::onProfitMultChanged);
  informator_.removeEventListener(IN::UPGRADES_MULTIPLIER, this, &Business::onMultiplierChanged);
}

// ---- effective values ----

void Business::updateTimeTotal() {
  // From a base of 60 s, a skill of 20 gives 60 / 1.2 = 50 s, a multiplier of 2 gives 25 s and
  // super speed about 8.33 s. A multiplier of 0 counts as no boost, so it is never a divisor.
  timeTotal_ = time_ / (1 + managerSpeedScill_ / 100);
  const double v = informator_.getNumber(IN::ACTIVATORS_SPEED_MULT);
  if (v != 0) timeTotal_ /= v;
  if (mSuperSpeed_) timeTotal_ /= 3;
  dispatchEventWith(TIME_CHANGED);
}

void Business::updateProfitTotal() {
  // A profit of 100 with a skill of 50 and a multiplier of 2 becomes 100 * 1.5 * 2 = 300. The
  // inputs are left alone: skills and boosts raise the output only.
  profitTotal_ = finiteProduct(profit_Number_, 1 + managerProfitScill_ / 100);
  const double v = informator_.getNumber(IN::ACTIVATORS_PROFIT_MULT);
  if (v != 0) profitTotal_ = finiteProduct(profitTotal_, v);
  dispatchEventWith(PROFIT_AND_COSTS_CHANGED);
}

// ---- production ----

bool Business::subtractResources() {
  const std::size_t n = aResourcesTypes_.size();
  if (n == 0) return true;
  // Every input is checked before the first is taken, so a lack found here costs nothing. Goods
  // are rounded alike in the check, the take and the give-back; money is compared unrounded.
  for (std::size_t i = 0; i < n; ++i) {
    const std::string& kind = aResourcesTypes_[i];
    if (kind == ResourceTypes::MONEY) {
      if (money_.getNumber() < aResources_[i]) return false;
    } else if (stock_.getResourceInfo(kind) < nearest(aResources_[i])) {
      return false;
    }
  }
  // Goods first: taking them wakes no other business, so none can spend a checked good before
  // it is ours. Money last, since its event lets other businesses start and pay.
  std::size_t taken = 0;
  bool ok = true;
  for (; taken < n; ++taken) {
    const std::string& kind = aResourcesTypes_[taken];
    if (kind == ResourceTypes::MONEY) continue;
    // On a failure, taken stays at the entry that failed, so the give-back loop covers just the
    // goods before it.
    if (!stock_.getResource(kind, nearest(aResources_[taken]))) {
      ok = false;
      break;
    }
  }
  if (ok) {
    for (std::size_t i = 0; i < n; ++i)
      if (aResourcesTypes_[i] == ResourceTypes::MONEY && !money_.getSome(aResources_[i])) {
        ok = false;
        taken = n;
        break;
      }
  }
  if (ok) return true;
  // A take failed after the check: give back the goods already taken, so no cycle is half-paid.
  for (std::size_t i = 0; i < taken; ++i)
    if (aResourcesTypes_[i] != ResourceTypes::MONEY)
      stock_.addResource(aResourcesTypes_[i], nearest(aResources_[i]));
  return false;
}

// Without a manager only a tap (manual) starts a cycle. If inputs are lacking the business stays
// idle until a later call, such as the one made on the next money change.
void Business::startProduction(bool manual) {
  if (productionRunning_ || productionStarting_ || mIsLocked_) return;
  if (!manager_ && !manual) return;
  productionStarting_ = true;
  const bool paid = subtractResources();
  productionStarting_ = false;
  if (!paid) return;
  runProduction();
}

// Leaves productionPercent_ alone: it is 0 after a completed cycle, and setDataArray puts in the
// saved progress after this call.
void Business::runProduction() {
  productionRunning_ = true;
  productionTimer_->addEventListener(velora::Timer::TIMER, this, &Business::onProductionTimer);
}

void Business::stopProduction() {
  productionRunning_ = false;
  productionTimer_->removeEventListener(velora::Timer::TIMER, this, &Business::onProductionTimer);
}

void Business::onProductionTimer() {
  // A tick is 0.1 s, so a 5 s cycle gains 2 percent and takes 50 ticks. Progress is kept as
  // percent, so a changed timeTotal_ affects only what is left of the cycle.
  addProductionPercent(PRODUCTION_TICK_MS / 1000 / timeTotal_ * 100);
}

// Serves ticks and taps alike. With an effective time of 0.04 s a tick adds 250 percent: two
// cycles are paid and 50 percent is lost. The event follows the reset, so its listeners read 0 at
// the end of a cycle.
void Business::addProductionPercent(double p) {
  productionPercent_ += p;
  if (productionPercent_ >= 100) {
    // Cycles shorter than a tick complete several at once; the remainder is dropped.
    onCompleteProduction(std::floor(productionPercent_ / 100));
    productionPercent_ = 0;
  }
  dispatchEventWith(PRODUCTION_PERCENT_CHANGED);
}

// The product is credited before the next inputs are taken, so a cycle's income can pay for the
// next one. productionRunning_ stays true meanwhile, which keeps the payout's money event from
// starting another cycle. Without a manager the && skips the payment and the business goes idle.
void Business::onCompleteProduction(double n) {
  const double amount = finiteProduct(profitTotal_, n);
  if (profitType_ == ResourceTypes::MONEY)
    money_.addSome(amount);
  else
    stock_.addResource(profitType_, amount);
  // One set of inputs, however many cycles completed.
  if (!(manager_ && subtractResources())) stopProduction();
}

void Business::onMoneyChanged() {
  if (mIsLocked_) {
    updateUnlockAvailable();
    return;
  }
  // startProduction may spend money and raise this event again; the flag drops the nested call.
  // Availability is checked last, against the balance left after the payment.
  if (onMoneyChangedRunning_) return;
  onMoneyChangedRunning_ = true;
  startProduction();
  updateUpgradeAvailable();
  onMoneyChangedRunning_ = false;
}

void Business::onSpeedMultChanged() {
  // Boosts are ignored while locked; onUnlockTouch computes the totals when the business opens.
  if (mIsLocked_) return;
  updateTimeTotal();
  dispatchEventWith(TIME_BOOST_CHANGED);
}

void Business::onProfitMultChanged() {
  if (mIsLocked_) return;
  updateProfitTotal();
  dispatchEventWith(PROFIT_BOOST_CHANGED);
}

void Business::onMultiplierChanged() {
  if (mIsLocked_) return;
  updateValuesWM(true);
  updateUpgradeAvailable();
}

// ---- player actions ----

void Business::onTouch() {
  // With a click time of 0.5 and a 5 s cycle a tap adds 10 percent, and it can complete the cycle
  // just as a tick does. A locked business is turned away in startProduction.
  if (productionRunning_)
    addProductionPercent(informator_.getNumber(IN::CLICK_TIME) / timeTotal_ * 100);
  else
    startProduction(true);
}

int Business::multiplier() const {
  return engine::utils::toIntSafe(informator_.getNumber(IN::UPGRADES_MULTIPLIER));
}

// Buys one upgrade at a time at the price then current, so money short of the whole bundle still
// buys a part. A multiplier below 1 counts as 1. Successful steps before the last announce neither
// preview nor progress.
void Business::onUpgradeTouch() {
  const int m = std::max(1, multiplier());
  for (int step = 0; step < m; ++step) {
    const bool last = step == m - 1;
    if (!money_.getSome(upgradeCost_)) {
      if (step > 0) {
        updateValuesWM(last);
        dispatchEventWith(LEVEL_PROGRESS_CHANGED);
      }
      continue;
    }
    // f uses the percent before it is lowered: a profit of 100 goes to 125 at 25 percent, then to
    // 155.625 at 24.5. Inputs grow by the same factor. From the starting values, the profit
    // percent reaches its floor of 8 after 34 upgrades and the price percent its floor of 11 after
    // 28.
    const double f = 1 + businessPercent_ / 100;
    businessPercent_ = std::max(endBusinessPercent_, businessPercent_ - BP_change_);
    profit_Number_ = finiteProduct(profit_Number_, f);
    for (double& a : aResources_) a = finiteProduct(a, f);
    updateProfitTotal();
    upgradeCost_ = finiteProduct(upgradeCost_, 1 + upgradePercent_ / 100);
    upgradePercent_ = std::max(endUpgradePercent_, upgradePercent_ - UP_change_);
    if (last) updateValuesWM(true);
    simpleUpgrNum_ += 1;
    // The threshold keeps its fraction and is rounded only to compare: 10, then 10.53 read as 11,
    // 11.09 as 11, 11.68 as 12. Storing the rounded value would change this series.
    if (simpleUpgrNum_ >= nearest(simpleUpgrForSuper_)) {
      lastUpgradeType_ = SUPER_UPGRADE_TYPE;
      simpleUpgrNum_ = 0;
      simpleUpgrForSuper_ = finiteProduct(simpleUpgrForSuper_, 1 + SUFS_increasePercent_ / 100);
      superUpgrNum_ += 1;
      level_ += 1;
      starPrize_ = 1;
      // The fifth super upgrade is a mega one. A base time of 60 s falls to about 57.14 s on an
      // ordinary super upgrade and to 30 s on a mega one.
      if (superUpgrNum_ >= 5) {
        superUpgrNum_ = 0;
        starPrize_ = 10;
        time_ /= 2;
        lastUpgradeType_ = MEGA_UPGRADE_TYPE;
      } else {
        time_ /= 1.05;
      }
      updateTimeTotal();
      // The stars, the prize and the upgrade type are set before LEVEL_CHANGED, so its listeners
      // can read them.
      stars_.addSome(starPrize_);
      dispatchEventWith(LEVEL_CHANGED);
    }
    if (last) dispatchEventWith(LEVEL_PROGRESS_CHANGED);
  }
}

void Business::onUnlockTouch() {
  if (!mIsLocked_) return;
  // The level is a condition here only; isUnlockAvailable speaks of money and stars alone.
  if (money_.getNumber() < unlockCost_ || stars_.getNumber() < unlockStarCost_ ||
      levelAndXp_.getLevel() < unlockLevel_)
    return;
  // The money event of this payment finds the business still locked, so it can't start production.
  // If taking the stars then fails, the money goes back.
  if (!money_.getSome(unlockCost_)) return;
  if (!stars_.getSome(unlockStarCost_)) {
    money_.addSome(unlockCost_);
    return;
  }
  mIsLocked_ = false;
  // A boost that runs now reaches the new business at once.
  updateProfitTotal();
  updateTimeTotal();
  if (isTimeBoost()) dispatchEventWith(TIME_BOOST_CHANGED);
  if (isProfitBoost()) dispatchEventWith(PROFIT_BOOST_CHANGED);
  dispatchEventWith(UNLOCK);
  updateValuesWM(true);
  updateUpgradeAvailable();
  startProduction();
}

// ---- manager and names ----

void Business::setManager(Manager* manager) {
  if (!manager) {
    removeManager();
    return;
  }
  // The old manager is dismissed before manager_ changes, so whatever his dismissal does to this
  // business can't undo the new assignment.
  if (manager_) manager_->dismissFromBusiness();
  manager_ = manager;
  manager_->changeBusinessName(getName());
  // The totals are computed from these copies, so both are read before the updates below.
  managerProfitScill_ = manager_->getScill(ManagerScills::PROFIT_SCILL);
  managerSpeedScill_ = manager_->getScill(ManagerScills::SPEED_SCILL);
  updateProfitTotal();
  updateTimeTotal();
  dispatchEventWith(MANAGER_CHANGED);
  startProduction();
}

// A cycle already paid runs to its end; onCompleteProduction then finds no manager and stops.
void Business::removeManager() {
  manager_ = nullptr;
  managerProfitScill_ = 0;
  managerSpeedScill_ = 0;
  updateProfitTotal();
  updateTimeTotal();
  dispatchEventWith(MANAGER_CHANGED);
}

std::string Business::getManagerId() const { return manager_ ? manager_->getId() : ""; }

std::string Business::getManagerName() const { return manager_ ? manager_->getName() : ""; }

void Business::changeName(const std::string& name) {
  customName_ = engine::utils::Utf8Text::prefix(name, MAX_NAME_LENGTH);
  // The manager gets getName(), not the argument, so an empty name reaches him as the title.
  if (manager_) manager_->changeBusinessName(getName());
  dispatchEventWith(NAME_CHANGED);
}

// ---- modifiers ----

void Business::decreaseTime(double percent) {
  // Changes the saved base time, so calls compound: two with 10 percent turn 60 s into 48.6 s, not
  // 48.
  time_ *= 1 - percent / 100;
  updateTimeTotal();
}

void Business::increaseProfit(double percent) {
  // Unlike an upgrade this leaves the inputs unchanged, so the same inputs yield more.
  profit_Number_ = finiteProduct(profit_Number_, 1 + percent / 100);
  updateProfitTotal();
}

void Business::superSpeed(bool on) {
  // The flag is not part of getDataArray, so a reload alone doesn't bring the boost back.
  mSuperSpeed_ = on;
  updateTimeTotal();
}

// ---- preview and availability ----

void Business::updateValuesWM(bool announce) {
  // Replays the percent steps of onUpgradeTouch on local copies, so the two must change together.
  // With a multiplier of 3, a price of 100 and 25 percent, the prices are 100, 125 and 155.625, in
  // sum 380.625. A multiplier of 1 or less skips the loops and previews a single upgrade.
  const int m = multiplier();
  double c = upgradeCost_;
  double p = upgradePercent_;
  double sum = c;
  for (int i = 1; i < m; ++i) {
    c = finiteProduct(c, 1 + p / 100);
    p = std::max(endUpgradePercent_, p - UP_change_);
    sum = finiteSum(sum, c);
  }
  upgradeCostWM_ = sum;
  double b = 1 + businessPercent_ / 100;
  double q = businessPercent_;
  // The percents compound: 1.25 * 1.245 * 1.24 = 1.92975, shown as 93 percent.
  for (int i = 1; i < m; ++i) {
    q = std::max(endBusinessPercent_, q - BP_change_);
    b *= 1 + q / 100;
  }
  businessPercentWM_ = nearestTenth(b * 100 - 100);
  if (!announce) return;
  dispatchEventWith(UPGRDADE_COST_CHANGED);
  dispatchEventWith(BUSINESS_PERCENT_CHANGED);
}

void Business::updateUpgradeAvailable() {
  // Asks for the price of the whole bundle. The event goes out only when the answer flips, not on
  // every money change.
  const bool available = money_.getNumber() >= upgradeCostWM_;
  if (available == upgradeAvailable_) return;
  upgradeAvailable_ = available;
  dispatchEventWith(UPGRADE_AVAILABLE_CHANGED);
}

void Business::updateUnlockAvailable() {
  const bool available = money_.getNumber() >= unlockCost_ && stars_.getNumber() >= unlockStarCost_;
  if (available == unlockAvailable_) return;
  unlockAvailable_ = available;
  dispatchEventWith(UNLOCK_AVAILABLE_CHANGED);
}

// ---- queries ----

double Business::getLevelProgress() const {
  // Rounded as in onUpgradeTouch, so progress and the super upgrade share one threshold: 3 of 10
  // gives 0.3.
  const double need = nearest(simpleUpgrForSuper_);
  return need > 0 ? simpleUpgrNum_ / need : 0;
}

bool Business::isProfitBoost() const {
  const double v = informator_.getNumber(IN::ACTIVATORS_PROFIT_MULT);
  return v != 0 && v != 1;
}

bool Business::isTimeBoost() const {
  const double v = informator_.getNumber(IN::ACTIVATORS_SPEED_MULT);
  return v != 0 && v != 1;
}

double Business::getAverageProfit() const {
  return mIsLocked_ ? 0 : engine::utils::finiteAmount(profitTotal_ / time_);
}

double Business::getAverageDollarProfit() const {
  return mIsLocked_ ? 0
                    : engine::utils::finiteAmount(profitTotal_ *
                                                  ResourceCosts::getCost(profitType_) / timeTotal_);
}

// ---- saved form ----

platform::StoreValue Business::getDataArray() const {
  platform::StoreValue inputs;
  if (!aResourcesTypes_.empty()) {
    platform::StoreList list;
    for (double a : aResources_) list.emplace_back(a);
    inputs = platform::StoreValue(std::move(list));
  }
  // The positions are the save format, read back by index in setDataArray, so entries can't move.
  // superUpgrNum_ stands at 3 and at 13, and the later one wins on loading. Without inputs,
  // position 7 holds an empty value that keeps the rest in place.
  return platform::StoreList{getManagerId(),
                             mIsLocked_,
                             customName_,
                             superUpgrNum_,
                             time_,
                             level_,
                             upgradeCost_,
                             std::move(inputs),
                             profit_Number_,
                             businessPercent_,
                             upgradePercent_,
                             simpleUpgrNum_,
                             simpleUpgrForSuper_,
                             superUpgrNum_,
                             productionRunning_,
                             productionRunning_ ? productionPercent_ : 0.0};
}

using engine::storageSystem::accepted;
using engine::storageSystem::amountAt;
using engine::storageSystem::MAX_SAVED_COUNT;
using engine::storageSystem::wholeIn;

// Shorter saves are accepted: each early return leaves the remaining fields as they were.
void Business::setDataArray(const platform::StoreValue& array) {
  const platform::StoreList* a = array.list();
  if (!a) return;
  if (!a->empty()) {
    const std::string* managerId = (*a)[0].string();
    // An id that names no manager restores as no manager.
    if (managerId && !managerId->empty())
      if (Manager* m = managers_.getManagerById(*managerId)) setManager(m);
  }
  if (a->size() < 2) return;
  if (const bool* locked = (*a)[1].boolean()) mIsLocked_ = *locked;
  if (a->size() < 3) return;
  if (const std::string* name = (*a)[2].string()) {
    customName_ = engine::storageSystem::textIn(*name, MAX_NAME_LENGTH);
    // setManager above passed on the name before the saved one was read.
    if (manager_) manager_->changeBusinessName(getName());
  }
  if (a->size() < 4) return;
  // Counts stay whole and far from overflowing; amounts, prices and times finite and not
  // negative. The longer form is read as far as it goes; a damaged entry keeps the start value.
  auto count = [&](std::size_t i, int& into) {
    if (const double* d = amountAt(*a, i)) into = wholeIn(*d, 0, MAX_SAVED_COUNT, into);
  };
  auto amount = [&](std::size_t i, double& into) {
    if (const double* d = amountAt(*a, i)) into = *d;
  };
  count(3, superUpgrNum_);
  // The time is a divisor in the production step, so 0 is refused.
  if (const double* d = amountAt(*a, 4); d && accepted(*d > 0)) time_ = *d;
  if (const double* d = amountAt(*a, 5)) level_ = wholeIn(*d, 1, MAX_SAVED_COUNT, level_);
  amount(6, upgradeCost_);
  // The loop runs over the inputs the business was built with, so a saved list of another length
  // can't change their number.
  if (a->size() > 7)
    if (const platform::StoreList* inputs = (*a)[7].list())
      for (std::size_t i = 0; i < aResources_.size(); ++i)
        if (const double* d = amountAt(*inputs, i)) aResources_[i] = *d;
  amount(8, profit_Number_);
  amount(9, businessPercent_);
  amount(10, upgradePercent_);
  count(11, simpleUpgrNum_);
  amount(12, simpleUpgrForSuper_);
  count(13, superUpgrNum_);
  // The cycle that ran at the save goes on where it stood, its inputs already paid.
  const bool* running = a->size() > 15 ? (*a)[14].boolean() : nullptr;
  if (!running || !*running || mIsLocked_) return;
  const double* progress = amountAt(*a, 15);
  // A cycle is never saved complete: a progress of 100 or more is damage, not a cycle to pay.
  if (!progress || !accepted(*progress < 100)) return;
  // Restoring the manager may already have started a cycle; then only its progress is replaced,
  // with no second listener.
  if (!productionRunning_) runProduction();
  productionPercent_ = *progress;
}

}  // namespace gameDisplay
