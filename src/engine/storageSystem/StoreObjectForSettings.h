#pragma once
#include "engine/Settings.h"
#include "engine/storageSystem/IStoreObject.h"

namespace engine::storageSystem {

// Saves a Settings as two parallel lists, "keys" and "values", in the order the keys were first
// set.
class StoreObjectForSettings : public IStoreObject {
 public:
  explicit StoreObjectForSettings(Settings& settings) : settings_(settings) {}

  void onStore(Data& data) override;
  // Overwrites only keys the settings already hold; a record lacking either list changes nothing.
  void onRestore(const Data& data) override;

 private:
  Settings& settings_;
};

}  // namespace engine::storageSystem
