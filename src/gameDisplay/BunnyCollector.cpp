/*
 * Turns single touches into a list of distinct bunny ids. A touched id arrives through the
 * informator, is added if new, and the new total goes back out the same way. Restoring rebuilds
 * the list from the record and publishes it whole, which lets bunnies built beforehand remove
 * their pictures.
 */
#include "gameDisplay/BunnyCollector.h"

#include <algorithm>

#include "engine/Informator.h"
#include "engine/storageSystem/Data.h"
#include "gameDisplay/BunnyIds.h"
#include "gameDisplay/InformatorNames.h"

namespace gameDisplay {

BunnyCollector::BunnyCollector(engine::Informator& informator) : informator_(informator) {}

// Takes the listener off, so the informator cannot call a destroyed collector.
BunnyCollector::~BunnyCollector() { onStop(); }

void BunnyCollector::onStart() {
  informator_.addEventListener(InformatorNames::LAST_TOUCHED_BUNNY, this,
                               &BunnyCollector::onLastTouchedBunny);
}

void BunnyCollector::onStop() {
  informator_.removeEventListener(InformatorNames::LAST_TOUCHED_BUNNY, this,
                                  &BunnyCollector::onLastTouchedBunny);
}

void BunnyCollector::onLastTouchedBunny() {
  const auto value = informator_.getValue(InformatorNames::LAST_TOUCHED_BUNNY);
  const std::string* id = value.string();
  // The value may hold something other than a string; nothing is counted then.
  if (!id) return;
  if (std::find(aTouchedBunnies_.begin(), aTouchedBunnies_.end(), *id) != aTouchedBunnies_.end())
    return;
  aTouchedBunnies_.push_back(*id);
  // Sent only for a new id: the third distinct bunny publishes 3, and touching it again publishes
  // nothing.
  informator_.changeValue(InformatorNames::TOTAL_TOUCHED_BUNNY,
                          static_cast<double>(aTouchedBunnies_.size()));
}

void BunnyCollector::onStore(engine::storageSystem::Data& data) {
  platform::StoreList ids;
  for (const auto& id : aTouchedBunnies_) ids.emplace_back(id);
  data.putArray(A_TOUCHED_BUNNIES, std::move(ids));
}

// Replaces whatever was collected so far. A saved list of "endPanel", "endPanel" and an unknown id
// comes back as "endPanel" alone; a record without the list leaves the collector empty and
// publishes an empty list.
void BunnyCollector::onRestore(const engine::storageSystem::Data& data) {
  aTouchedBunnies_.clear();
  platform::StoreList found;
  if (const auto* saved = data.getArray(A_TOUCHED_BUNNIES))
    for (const auto& v : *saved) {
      const std::string* id = v.string();
      // Only the game's bunnies count; a repeat would count one bunny twice.
      if (!id ||
          std::find(BunnyIds::PLACES.begin(), BunnyIds::PLACES.end(), *id) ==
              BunnyIds::PLACES.end() ||
          std::find(aTouchedBunnies_.begin(), aTouchedBunnies_.end(), *id) !=
              aTouchedBunnies_.end())
        continue;
      aTouchedBunnies_.push_back(*id);
      found.emplace_back(*id);
    }
  // The count stays unpublished until the next new bunny.
  informator_.changeValue(InformatorNames::ALL_TOUCHED_BUNNIES, std::move(found));
}

}  // namespace gameDisplay
