#pragma once
// Shares the production points among the film attributes.
#include <string>
#include <vector>

namespace gameDisplay::filmsPanel::filmCreatorPanel {

class AttributePointsAllocator {
 public:
  explicit AttributePointsAllocator(const std::vector<std::string>& ids);
  // -1 for an id not in the list.
  int getAttributePoints(const std::string& id) const;
  // Stores at most the points left for this attribute.
  void setAttributePoints(const std::string& id, int points);
  // A lower total scales every attribute down by new / old total; a higher one gives nothing back.
  void setTotalPoints(int total);
  int getLeftPoints() const { return totalPoints_ - usePoints_; }
  int getTotalPoints() const { return totalPoints_; }

 private:
  std::vector<std::string> aAttributesIds_;
  std::vector<double> aAttributesValues_;
  int totalPoints_ = 70;
  int usePoints_ = 0;
};

}  // namespace gameDisplay::filmsPanel::filmCreatorPanel
