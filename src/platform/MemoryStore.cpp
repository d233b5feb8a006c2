/*
 * Keeps each store's last written content in a map and moves content the game rejects to a
 * separate list, so the store reads as never written until the next write. Refused writes and
 * rejected contents are logged and passed to noteTrouble.
 */
#include "platform/MemoryStore.h"

#include <iostream>

namespace platform {

std::optional<StoreValue> MemoryStore::read(const std::string& storeName) {
  auto it = stores_.find(storeName);
  if (it == stores_.end()) return std::nullopt;
  return it->second;
}

bool MemoryStore::write(const std::string& storeName, const StoreValue& content) {
  if (failWrites_) {
    std::cerr << "Could not save \"" << storeName << "\": the memory store refuses writes\n";
    // The empty name stands for the saves as a whole, so refusals for several stores make one
    // trouble.
    noteTrouble({StoreTrouble::Kind::SaveFailed, ""});
    return false;
  }
  stores_[storeName] = content;
  return true;
}

void MemoryStore::putAside(const std::string& storeName, const std::string& reason, Unusable what) {
  auto it = stores_.find(storeName);
  // With nothing stored there is no copy, log line or trouble.
  if (it == stores_.end()) return;
  std::cerr << "The saved \"" << storeName << "\" could not be used (" << reason
            << "); it was kept aside and "
            << (what == Unusable::WholeStore ? "starts anew" : "those values were reset") << "\n";
  aside_.push_back(std::move(it->second));
  stores_.erase(it);
  noteTrouble({what == Unusable::WholeStore ? StoreTrouble::Kind::StoreKeptAside
                                            : StoreTrouble::Kind::ValuesReset,
               storeName});
}

}  // namespace platform
