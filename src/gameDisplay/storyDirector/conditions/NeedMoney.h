#pragma once
// Turns true on a change of money that leaves the balance at the amount or above it.
#include "engine/Counter.h"
#include "engine/scriptRunner/Condition.h"

namespace gameDisplay::storyDirector::conditions {

class NeedMoney : public engine::scriptRunner::Condition {
 public:
  NeedMoney(engine::Counter& moneyCounter, double needMoney);
  ~NeedMoney() override;

  // Only changes of money are tested: a balance already there waits for the next change.
  void start() override;
  void stop() override;
  void destroy() override;

  double getNeedMoney() const { return needMoney_; }

 private:
  void onMoneyChanged();

  engine::Counter* money_;
  double needMoney_;
};

}  // namespace gameDisplay::storyDirector::conditions
