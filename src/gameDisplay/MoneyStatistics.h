#pragma once
// A mirror of the current money: the player's capital in the rivals ranking. Not saved.
#include "engine/Counter.h"

namespace gameDisplay {

class MoneyStatistics {
 public:
  // The counter must outlive this object.
  explicit MoneyStatistics(engine::Counter& money) : money_(money) {}
  ~MoneyStatistics();
  MoneyStatistics(const MoneyStatistics&) = delete;
  MoneyStatistics& operator=(const MoneyStatistics&) = delete;

  // Copies the money now and on every change from then on.
  void onStart();
  void onStop();
  double getCurCapital() const { return curCapital_; }

 private:
  void onMoneyChanged();

  engine::Counter& money_;
  double curCapital_ = 0;
};

}  // namespace gameDisplay
