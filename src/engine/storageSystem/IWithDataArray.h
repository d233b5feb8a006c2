#pragma once
#include "platform/StoreValue.h"

namespace engine::storageSystem {

// A sub-object saved as one positional array under a key of its parent's record.
class IWithDataArray {
 public:
  virtual ~IWithDataArray() = default;
  // The state as a list, or none.
  virtual platform::StoreValue getDataArray() const = 0;
  // Given none (the key was absent) the sub-object stays as it is.
  virtual void setDataArray(const platform::StoreValue& array) = 0;
};

}  // namespace engine::storageSystem
