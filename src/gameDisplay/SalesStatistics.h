#pragma once
// The wood sold on the market over all games, for the wood-selling missions.
#include <string>

#include "engine/Informator.h"
#include "engine/storageSystem/IStoreObject.h"

namespace gameDisplay {

class SalesStatistics : public engine::storageSystem::IStoreObject {
 public:
  // The board must outlive this object.
  explicit SalesStatistics(engine::Informator& informator) : informator_(informator) {}

  // After a completed market sale: wood is counted and published, other goods are not.
  void addDealOfSale(const std::string& resourceType, double amount);
  double getSoldWood() const { return soldWood_allTime_; }

  void onStore(engine::storageSystem::Data& data) override;
  // Also publishes the restored total.
  void onRestore(const engine::storageSystem::Data& data) override;

 private:
  engine::Informator& informator_;
  double soldWood_allTime_ = 0;
};

}  // namespace gameDisplay
