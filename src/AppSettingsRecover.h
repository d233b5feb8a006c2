#pragma once
// Saves and restores AppSettings as record "n0" of the app-level store.
#include "engine/storageSystem/IStoreObject.h"

class AppSettingsRecover : public engine::storageSystem::IStoreObject {
 public:
  void onStore(engine::storageSystem::Data& data) override;
  // Reads by the record's data version: 1 has the consent fields, 1.1 also the language.
  void onRestore(const engine::storageSystem::Data& data) override;
};
