#pragma once
// A list entry saved as one positional array under its own key of the roster's record.
#include <string>

#include "engine/storageSystem/IWithDataArray.h"

namespace gameDisplay::businessesPanel::stores {

class IPanelObjectWithDataArray : public engine::storageSystem::IWithDataArray {
 public:
  // The key under which the roster writes the entry's array.
  virtual std::string getId() const = 0;
};

}  // namespace gameDisplay::businessesPanel::stores
