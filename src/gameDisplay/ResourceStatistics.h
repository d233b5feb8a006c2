#pragma once
// Units of each good added to the stock during this run, published on the value board for
// the production missions. Not saved.
#include <array>

#include "engine/Informator.h"
#include "gameDisplay/ResourceStorage.h"

namespace gameDisplay {

class ResourceStatistics {
 public:
  static constexpr std::size_t GOODS = 8;

  // Both must outlive this object.
  ResourceStatistics(engine::Informator& informator, ResourceStorage& storage)
      : informator_(informator), storage_(storage) {}
  ~ResourceStatistics();
  ResourceStatistics(const ResourceStatistics&) = delete;
  ResourceStatistics& operator=(const ResourceStatistics&) = delete;

  // Begins to follow the stock's changes.
  void start();

 private:
  void onResourcesChanged();

  engine::Informator& informator_;
  ResourceStorage& storage_;
  std::array<double, GOODS> aAllTimeResNums_{};
  // The stock last seen; starts at 0, so the first change counts the whole restored stock.
  std::array<double, GOODS> aPrevResNums_{};
};

}  // namespace gameDisplay
