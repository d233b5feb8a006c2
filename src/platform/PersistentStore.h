#pragma once
// The device's persistent object store: named stores, each holding one value tree.
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/StoreValue.h"

namespace platform {

// What went wrong with the saves, as the player is told it.
struct StoreTrouble {
  enum class Kind {
    StoreKeptAside,  // a store's saved content could not be used: kept as a copy, it starts anew
    ValuesReset,     // some of a store's saved values could not be used: kept as a copy, they
                     // were reset and the rest loaded
    SavingOff,       // the saves cannot be opened or written: nothing is written in this run
    SaveFailed,      // a write did not reach the device (a full disk, a lost folder)
  };
  Kind kind;
  // The store concerned; "" for the saves as a whole.
  std::string store;

  bool operator==(const StoreTrouble&) const = default;
};
std::ostream& operator<<(std::ostream& os, const StoreTrouble& trouble);

// How much of a store's saved content the game could not use.
enum class Unusable { WholeStore, SomeValues };

class PersistentStore {
 public:
  virtual ~PersistentStore() = default;

  // The content last written under storeName, or nothing for a store never written.
  virtual std::optional<StoreValue> read(const std::string& storeName) = 0;
  // Replaces the store's content as a whole; false (and one line on stderr) when it failed,
  // in which case the previous content is kept.
  virtual bool write(const std::string& storeName, const StoreValue& content) = 0;
  // The store's content was read but cannot be used, as a whole or in part: a copy of the saved
  // data is kept aside and the store reads as never written until it is written again.
  virtual void putAside(const std::string& storeName, const std::string& reason, Unusable what) = 0;

  // The troubles met since the last call, each kind once per store and run.
  std::vector<StoreTrouble> takeNewTroubles();

  // The store the app's storages use: the one set, or a SqliteStore in the user's data folder.
  static PersistentStore& defaultStore();
  // Swaps the default (tests give a temporary folder); nullptr goes back to the device's store.
  // Returns the one it replaces.
  static std::shared_ptr<PersistentStore> setDefault(std::shared_ptr<PersistentStore> store);

 protected:
  void noteTrouble(StoreTrouble trouble);

 private:
  std::vector<StoreTrouble> pending_, told_;
};

}  // namespace platform
