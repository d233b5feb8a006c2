#pragma once
// Saves and restores AppSettings as record "n0" of the app-level store.
#include "engine/storageSystem/IStoreObject.h"

class AppSettingsRecover : public engine::storageSystem::IStoreObject {
 public:
  void onStore(engine::storageSystem::Data& data) override;
  // Reads by the record's data version: 1 has the consent fields, 1.1 also the language. The
  // consent version keeps 16 characters of valid UTF-8; a language that is not one of the
  // game's reads as none chosen.
  void onRestore(const engine::storageSystem::Data& data) override;
};
