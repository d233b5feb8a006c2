#pragma once
// A persistent store kept in memory, for tests.
#include <map>
#include <vector>

#include "platform/PersistentStore.h"

namespace platform {

class MemoryStore : public PersistentStore {
 public:
  std::optional<StoreValue> read(const std::string& storeName) override;
  bool write(const std::string& storeName, const StoreValue& content) override;
  void putAside(const std::string& storeName, const std::string& reason, Unusable what) override;

  // The contents put aside, oldest first.
  const std::vector<StoreValue>& asideCopies() const { return aside_; }

  // While set, every write fails and keeps the previous content, like a full disk.
  void setFailWrites(bool fail) { failWrites_ = fail; }

 private:
  std::map<std::string, StoreValue> stores_;
  std::vector<StoreValue> aside_;
  bool failWrites_ = false;
};

}  // namespace platform
