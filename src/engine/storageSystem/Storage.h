#pragma once
// A named store of records, one per added object, written and restored in add order.
#include <memory>
#include <string>
#include <vector>

#include "engine/storageSystem/DataSaver.h"
#include "engine/storageSystem/IStoreObject.h"

namespace engine::storageSystem {

class Storage {
 public:
  // On the app's default device store.
  explicit Storage(std::string name);
  Storage(std::string name, platform::PersistentStore& store);

  // Throws std::runtime_error "Storage.add(): this name has already used." for a name already
  // added, adding nothing. The object must outlive the storage.
  void add(const std::string& recordName, IStoreObject& object);
  // The same, the storage sharing the object's ownership.
  void add(const std::string& recordName, std::shared_ptr<IStoreObject> object);

  // Writes every object into its record; false when the device did not take the write
  // (the game goes on from memory).
  bool store();
  // Hands every saved record to its object; objects without one are left untouched. Records
  // that cannot be used, values of the wrong kind, and numbers an object refused (SavedNumbers.h)
  // put the saved content aside on the device.
  // Linear in the size of the store.
  void restore();

  // The records that hold the player's progress. A saved store in which not one of their
  // numbers can be used (each one NaN, infinite, negative or of another kind, or the records
  // missing) is unusable as a whole: it is put aside and nothing is restored.
  void setProgressRecords(std::vector<std::string> recordNames);

  const std::string& getName() const { return name_; }
  // The record names, in add order.
  const std::vector<std::string>& getRecordNames() const { return names_; }

 private:
  std::string name_;
  std::vector<std::string> names_;
  std::vector<IStoreObject*> objects_;
  std::vector<std::shared_ptr<IStoreObject>> owned_;
  DataSaver saver_;
  std::vector<std::string> progressRecords_;

  bool progressUsable() const;
};

}  // namespace engine::storageSystem
