/*
 * Tracks two independent conditions of a manager: available, reached through the player's level,
 * and locked, cleared by paying. start() tests the level at once and listens for level changes
 * only while it is too low; the listener removes itself on success. Only the locked flag is saved,
 * so availability is worked out again by start() in each run.
 */
#include "gameDisplay/Manager.h"

#include "engine/Counter.h"
#include "gameDisplay/LevelAndXp.h"
#include "gameDisplay/ManagerScills.h"

namespace gameDisplay {

Manager::Manager(std::string id, engine::Counter& moneyCounter, LevelAndXp& levelAndXp)
    : moneyCounter_(moneyCounter),
      levelAndXp_(levelAndXp),
      id_(std::move(id)),
      aScillTypes_{ManagerScills::PROFIT_SCILL, ManagerScills::SPEED_SCILL} {}

Manager::~Manager() { stop(); }

void Manager::setScill(const std::string& type, double percent) {
  // aScillTypes_ and aScills_ are parallel: index 0 is profit, index 1 is speed.
  for (std::size_t i = 0; i < aScillTypes_.size(); ++i)
    if (aScillTypes_[i] == type) aScills_[i] = percent;
}

void Manager::setUnlockRequirements(double cost, int playerLevel) {
  cost_ = cost;
  playerLevel_ = playerLevel;
}

void Manager::setMainInfo(std::string name, std::string description, std::uint32_t color) {
  name_ = std::move(name);
  description_ = std::move(description);
  color_ = color;
}

void Manager::start() {
  if (isAvailable_) return;
  // The requirements must be set by now, since the default level 0 makes the manager available at
  // once.
  if (!trySetAvailable() && !listening_) {
    levelAndXp_.addEventListener(LevelAndXp::LEVEL_CHANGED, this, &Manager::onLevelChanged);
    listening_ = true;
  }
}

void Manager::stop() {
  if (!listening_) return;
  levelAndXp_.removeEventListener(LevelAndXp::LEVEL_CHANGED, this, &Manager::onLevelChanged);
  listening_ = false;
}

void Manager::onLevelChanged() {
  if (trySetAvailable()) stop();
}

bool Manager::trySetAvailable() {
  if (levelAndXp_.getLevel() >= playerLevel_) {
    // Set before the event so that its listeners already read the new state.
    isAvailable_ = true;
    dispatchEventWith(AVAILABLE_CHANGED);
  }
  return isAvailable_;
}

void Manager::tryUnlock() {
  if (!locked_) return;
  // A failed getSome leaves the manager locked, and the check above keeps a hired one from being
  // charged again.
  if (moneyCounter_.getSome(cost_)) locked_ = false;
}

void Manager::changeBusinessName(const std::string& name) {
  businessName_ = name;
  dispatchEventWith(BUSINESS_CHANGED);
}

void Manager::dismissFromBusiness() {
  businessName_.clear();
  dispatchEventWith(BUSINESS_CHANGED);
}

double Manager::getScill(const std::string& type) const {
  for (std::size_t i = 0; i < aScillTypes_.size(); ++i)
    if (aScillTypes_[i] == type) return aScills_[i];
  return 0;
}

platform::StoreValue Manager::getDataArray() const { return platform::StoreList{locked_}; }

void Manager::setDataArray(const platform::StoreValue& array) {
  const auto* list = array.list();
  if (!list || list->empty()) return;
  // A damaged entry keeps the manager as it is.
  if (const bool* b = (*list)[0].boolean()) locked_ = *b;
}

}  // namespace gameDisplay
