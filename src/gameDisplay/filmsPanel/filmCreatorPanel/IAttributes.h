#pragma once
// The attribute list the creator shows, seen through what it needs.
#include <string>
#include <vector>

namespace gameDisplay::filmsPanel::filmCreatorPanel {

class IAttributes {
 public:
  virtual ~IAttributes() = default;
  virtual std::vector<std::string> getAttributesIds() const = 0;
  virtual std::vector<std::string> getAttributesNames() const = 0;
};

}  // namespace gameDisplay::filmsPanel::filmCreatorPanel
