/*
 * Builds the fifteen managers from a fixed table, owns them, and announces when a rising level
 * makes more of them available. Each manager watches the level itself; this class listens to the
 * same event and compares the available count with the last one it recorded. Saving and restoring
 * go through each manager's data array under its id. onStart belongs after the restore, as
 * LevelAndXp restores its level without an event.
 */
#include "gameDisplay/Managers.h"

#include <cstdint>
#include <stdexcept>

#include "AppStrings.h"
#include "engine/storageSystem/Data.h"
#include "gameDisplay/GameValues.h"
#include "gameDisplay/LevelAndXp.h"
#include "gameDisplay/ManagerIds.h"
#include "gameDisplay/ManagerScills.h"

namespace gameDisplay {
namespace {

struct Row {
  std::string id;
  const char* nameKey;
  const char* descriptionKey;
  std::uint32_t color;
  double cost;
  // Player level from which the manager is available; 0 and 1 both mean from the start, as levels
  // begin at 1.
  int level;
  double profit;
  double speed;
  const char* portrait;
};

// The roster in hiring order; names and descriptions are keys of the text table.
const std::vector<Row>& table() {
  using GV = GameValues;
  // Built on the first call and shared after that; the row order becomes the order of aManagers_.
  static const std::vector<Row> rows = {
      {ManagerIds::ZAMES, "zamesName", "zamesDescription", 0xE02C56, GV::MANAGER_COST_1, 0, 10, 20,
       "iZames"},
      {ManagerIds::RONALD, "ronaldName", "ronaldDescription", 0x35B43F, GV::MANAGER_COST_2, 1, 20,
       15, "iRonald"},
      {ManagerIds::SMIDT, "smidtName", "smidtDescription", 0x8956D5, GV::MANAGER_COST_3, 1, 15, 25,
       "iSmidt"},
      {ManagerIds::TORPEDA, "torpedaName", "torpedaDescription", 0xFDB100, GV::MANAGER_COST_4, 2,
       45, 15, "iTorpeda"},
      {"none1", "stigName", "stigDescription", 0x33A4E8, GV::MANAGER_COST_5, 2, 30, 35, "iStig"},
      {"none2", "veskerName", "veskerDescription", 0x726656, GV::MANAGER_COST_6, 3, 25, 60,
       "iVesker"},
      {"none3", "trooperName", "trooperDescription", 0x3C3C3C, GV::MANAGER_COST_7, 3, 45, 45,
       "iTrooper"},
      {"none4", "catName", "catDescription", 0x9E784F, GV::MANAGER_COST_8, 4, 65, 55, "iCat"},
      {"none5", "neoName", "neoDescription", 0x21B3FD, GV::MANAGER_COST_9, 4, 40, 90, "iNeo"},
      {"none6", "gomerName", "gomerDescription", 0x84B453, GV::MANAGER_COST_10, 5, 140, 10,
       "iGomer"},
      {"none7", "freddyName", "freddyDescription", 0x6D6253, GV::MANAGER_COST_11, 5, 70, 90,
       "iFordi"},
      {"none8", "ufoName", "ufoDescription", 0x0FAFEE, GV::MANAGER_COST_12, 6, 100, 150, "iUfo"},
      {"none9", "gaztielName", "gaztielDescription", 0x026CC5, GV::MANAGER_COST_13, 6, 90, 190,
       "iGaztiel"},
      {"none10", "goodCatName", "goodCatDescription", 0xFF7E9A, GV::MANAGER_COST_14, 7, 200, 120,
       "iGoodCat"},
      {"none11", "kelvoName", "kelvoDescription", 0x565E60, GV::MANAGER_COST_15, 8, 500, 400,
       "iKelvo"},
  };
  return rows;
}

}  // namespace

Managers::Managers(engine::Counter& moneyCounter, LevelAndXp& levelAndXp)
    : levelAndXp_(levelAndXp) {
  for (const Row& r : table()) {
    auto m = std::make_unique<Manager>(r.id, moneyCounter, levelAndXp);
    m->setMainInfo(AppStrings::text(r.nameKey), AppStrings::text(r.descriptionKey), r.color);
    m->setUnlockRequirements(r.cost, r.level);
    m->setIcon(r.portrait);
    m->setScill(ManagerScills::PROFIT_SCILL, r.profit);
    m->setScill(ManagerScills::SPEED_SCILL, r.speed);
    aManagers_.push_back(std::move(m));
  }
  // Ids serve as lookup and save keys, so a duplicate would hide the second manager from
  // getManagerById and make both write one saved entry. Starting j at i + 1 tests each of the 105
  // pairs once.
  for (std::size_t i = 0; i < aManagers_.size(); ++i)
    for (std::size_t j = i + 1; j < aManagers_.size(); ++j)
      if (aManagers_[i]->getId() == aManagers_[j]->getId())
        throw std::logic_error("Managers: есть менеджеры с одинаковым id.");
}

Managers::~Managers() { onStop(); }

void Managers::onStart() {
  // The managers add their listeners before this object does: onLevelChanged relies on being
  // called after theirs, when their availability is already up to date.
  for (auto& m : aManagers_) m->start();
  if (!listening_) {
    levelAndXp_.addEventListener(LevelAndXp::LEVEL_CHANGED, this, &Managers::onLevelChanged);
    listening_ = true;
  }
  // Counted from what this run already offers, so the first level change only announces
  // managers that really became available.
  lastAvailableManagers_ = countAvailable();
}

void Managers::onStop() {
  // Availability already gained is kept; only the watching ends.
  for (auto& m : aManagers_) m->stop();
  if (!listening_) return;
  levelAndXp_.removeEventListener(LevelAndXp::LEVEL_CHANGED, this, &Managers::onLevelChanged);
  listening_ = false;
}

int Managers::countAvailable() const {
  int n = 0;
  for (const auto& m : aManagers_) n += m->isAvailable() ? 1 : 0;
  return n;
}

void Managers::onLevelChanged() {
  int n = countAvailable();
  // One event covers several managers: from level 1 to 2 the count goes from 3 to 5, as two rows
  // ask for level 2.
  if (n > lastAvailableManagers_) {
    lastAvailableManagers_ = n;
    dispatchEventWith(NEW_MANAGERS_AVAILABLE);
  }
}

Manager* Managers::getManagerById(const std::string& id) const {
  // The caller gets a borrowed pointer, valid while this object lives.
  for (const auto& m : aManagers_)
    if (m->getId() == id) return m.get();
  return nullptr;
}

void Managers::onStore(engine::storageSystem::Data& data) {
  for (const auto& m : aManagers_) data.putArray(m->getId(), m->getDataArray());
}

void Managers::onRestore(const engine::storageSystem::Data& data) {
  // A value that is not a list starting with a boolean leaves that manager's locked flag
  // unchanged.
  for (const auto& m : aManagers_) m->setDataArray(data.getValue(m->getId()));
}

}  // namespace gameDisplay
