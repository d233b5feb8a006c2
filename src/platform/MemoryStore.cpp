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
    return false;
  }
  stores_[storeName] = content;
  return true;
}

}  // namespace platform
