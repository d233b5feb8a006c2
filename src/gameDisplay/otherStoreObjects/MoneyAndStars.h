#pragma once
// The saved record of the money and stars counters.
#include "engine/Counter.h"
#include "engine/storageSystem/IStoreObject.h"

namespace gameDisplay::otherStoreObjects {

class MoneyAndStars : public engine::storageSystem::IStoreObject {
 public:
  // Both counters must outlive this record.
  MoneyAndStars(engine::Counter& money, engine::Counter& stars) : money_(money), stars_(stars) {}

  void onStore(engine::storageSystem::Data& data) override;
  // Sets both counters, each announcing "numberChanged"; a saved value that is no number
  // keeps the counter's current amount.
  void onRestore(const engine::storageSystem::Data& data) override;

 private:
  engine::Counter& money_;
  engine::Counter& stars_;
};

}  // namespace gameDisplay::otherStoreObjects
