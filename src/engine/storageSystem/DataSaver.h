#pragma once
// Moves records between memory and one store of the device's persistent object store.
#include <string>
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

  // Reads the store into the buffer; a store never written leaves the buffer as it is.
  void load(const std::string& storeName);
  // Writes the buffer as the store's whole content; whether the device took it.
  bool save(const std::string& storeName);

 private:
  platform::PersistentStore& store_;
  std::vector<Data> buffer_;
};

}  // namespace engine::storageSystem
