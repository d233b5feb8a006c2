#pragma once
// The device's persistent object store: named stores, each holding one value tree.
#include <memory>
#include <optional>
#include <string>

#include "platform/StoreValue.h"

namespace platform {

class PersistentStore {
 public:
  virtual ~PersistentStore() = default;

  // The content last written under storeName, or nothing for a store never written.
  virtual std::optional<StoreValue> read(const std::string& storeName) = 0;
  // Replaces the store's content as a whole; false (and one line on stderr) when it failed,
  // in which case the previous content is kept.
  virtual bool write(const std::string& storeName, const StoreValue& content) = 0;

  // The store the app's storages use: the one set, or a SqliteStore in the user's data folder.
  static PersistentStore& defaultStore();
  // Swaps the default (tests give a temporary folder); nullptr goes back to the device's store.
  static void setDefault(std::shared_ptr<PersistentStore> store);
};

}  // namespace platform
