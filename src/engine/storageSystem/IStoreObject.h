#pragma once
#include "engine/storageSystem/Data.h"

namespace engine::storageSystem {

// Every saved object: writes its keys into an empty record and reads them back.
class IStoreObject {
 public:
  virtual ~IStoreObject() = default;
  virtual void onStore(Data& data) = 0;
  virtual void onRestore(const Data& data) = 0;
};

}  // namespace engine::storageSystem
