#pragma once
// Moves records between memory and one store of the device's persistent object store.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/storageSystem/Data.h"
#include "platform/PersistentStore.h"

namespace engine::storageSystem {

class DataSaver {
 public:
  explicit DataSaver(platform::PersistentStore& store) : store_(store) {}

  // Replaces the buffered record of the same name in place, or appends it.
  void addData(Data data);
  // The first buffered record of that name, or nullptr.
  const Data* getData(const std::string& name) const;
  void clearDataBufer();
  const std::vector<Data>& getBuffer() const { return buffer_; }

  // Reads the store into the buffer; a store never written leaves the buffer as it is. A store
  // whose records cannot be used (of the wrong shape, repeated, names that are no texts) is
  // put aside on the device and leaves the buffer empty. Linear in the number of records.
  void load(const std::string& storeName);
  // The store's saved content cannot be used, as a whole or in part: the device keeps a copy.
  void putAside(const std::string& storeName, const std::string& reason, platform::Unusable what) {
    store_.putAside(storeName, reason, what);
  }
  // Writes the buffer as the store's whole content; whether the device took it.
  bool save(const std::string& storeName);

 private:
  platform::PersistentStore& store_;
  std::vector<Data> buffer_;
  // Record name to its place in the buffer.
  std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace engine::storageSystem
