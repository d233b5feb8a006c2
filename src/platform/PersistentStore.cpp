/*
 * Holds the process-wide default store and the trouble bookkeeping that stores inherit.
 * noteTrouble queues a trouble, and takeNewTroubles empties that queue but leaves told_ alone, so
 * a trouble already handed out is not queued again.
 */
#include "platform/PersistentStore.h"

#include <ostream>
#include <utility>

#include "platform/SqliteStore.h"

namespace platform {

namespace {
std::shared_ptr<PersistentStore>& defaultSlot() {
  static std::shared_ptr<PersistentStore> slot;
  return slot;
}
}  // namespace

PersistentStore& PersistentStore::defaultStore() {
  auto& slot = defaultSlot();
  // Made on first use, and made anew after setDefault(nullptr).
  if (!slot) slot = std::make_shared<SqliteStore>();
  return *slot;
}

std::shared_ptr<PersistentStore> PersistentStore::setDefault(
    std::shared_ptr<PersistentStore> store) {
  return std::exchange(defaultSlot(), std::move(store));
}

}  // namespace platform

namespace platform {

void PersistentStore::noteTrouble(StoreTrouble trouble) {
  // Kind and store must both match: the same kind of trouble in another store is still new.
  for (const StoreTrouble& t : told_)
    if (t == trouble) return;
  told_.push_back(trouble);
  pending_.push_back(trouble);
}

std::vector<StoreTrouble> PersistentStore::takeNewTroubles() { return std::exchange(pending_, {}); }

std::ostream& operator<<(std::ostream& os, const StoreTrouble& trouble) {
  // Indexed by StoreTrouble::Kind, so the order must follow the enum: SavingOff is 2 and prints
  // "saving off".
  static const char* const kinds[] = {"store kept aside", "values reset", "saving off",
                                      "save failed"};
  return os << kinds[static_cast<int>(trouble.kind)] << " \"" << trouble.store << "\"";
}

}  // namespace platform
