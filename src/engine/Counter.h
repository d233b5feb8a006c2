#pragma once
#include <string>

#include "velora/Event.h"

namespace engine {

// An observable amount (money, stars, a bid); every change sends "numberChanged".
class Counter : public velora::EventDispatcher {
 public:
  static inline const std::string NUMBER_CHANGED = "numberChanged";

  explicit Counter(double number = 0) : number_(number) {}

  // Sends the event also when n equals the current number.
  void setNumber(double n);
  double getNumber() const { return number_; }
  // Amounts of 0 or less, and non-finite ones, change nothing and send nothing. The number stays
  // finite: a sum past the largest double stays at it.
  void addSome(double n);
  // All or nothing: spends n only when the whole amount is there. A negative or non-finite n
  // spends nothing and gives false, so a spend can never add money.
  bool getSome(double n);

 private:
  double number_;
};

}  // namespace engine
