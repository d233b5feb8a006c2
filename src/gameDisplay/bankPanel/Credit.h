#pragma once
// One running loan: its figures, its one-second clock, repayment by instalments after the term,
// and repayment in full on demand. The loan card shows it.
#include <string>

#include "engine/storageSystem/IWithDataArray.h"
#include "gameDisplay/bankPanel/Tariff.h"
#include "velora/Event.h"
#include "velora/Timer.h"

namespace engine {
class Counter;
}

namespace gameDisplay::bankPanel {

class Credit : public velora::EventDispatcher, public engine::storageSystem::IWithDataArray {
 public:
  // Sent once, when the loan is repaid; the timer is already stopped.
  static inline const std::string COMPLETE = "creditViewComplete";
  // The progress, the debt or the remaining time moved.
  static inline const std::string CHANGED = "changed_Credit";
  // Share of the repayment sum taken each second of the repayment phase.
  static constexpr double INSTALMENT_SHARE = 0.01;

  // A new loan gets both amounts, the debt being the repayment sum; a restored one gets neither
  // (the -1 defaults, read as 0) and then its saved array.
  Credit(engine::Counter& moneyCounter, Tariff tariff, double obtainCost = -1, double debt = -1);
  ~Credit() override;
  Credit(const Credit&) = delete;
  Credit& operator=(const Credit&) = delete;

  // Enters the repayment phase at once when the term is already over; starts the clock.
  void start();
  // Pays the whole remaining debt when the money covers it; false (and nothing changes) if not.
  bool repayAll();
  // Stops the clock for good.
  void destroy();

  const Tariff& getTariff() const { return tariff_; }
  double getObtainCost() const { return obtainCost_; }
  // Unrounded; the card shows it rounded.
  double getDebt() const { return debt_; }
  double getStartCost() const { return startCost_; }
  // 0 to 100.
  double getProgress() const { return progress_; }
  bool isFineTime() const { return isFineTime_; }
  bool isCompleted() const { return completed_; }
  // Minutes the time text shows: the whole term until the first tick, then what is left of it.
  double getRemainingTime() const { return remainingTime_; }
  std::string getTimeText() const { return getTimeText(remainingTime_); }
  // "4.9 min" while more than a minute is left, then whole seconds ("29 sec").
  static std::string getTimeText(double minutes);

  // [amount received, remaining debt, repayment sum, progress]
  platform::StoreValue getDataArray() const override;
  // Reads as far as the array goes (an older one has no progress); an item that is not a finite
  // amount of 0 or more keeps the figure it replaces.
  void setDataArray(const platform::StoreValue& array) override;

 private:
  void onTick();
  void complete();

  engine::Counter& moneyCounter_;
  Tariff tariff_;
  double timeInMin_;
  double obtainCost_;
  double debt_;
  double startCost_;
  double progress_ = 0;
  double remainingTime_;
  bool isFineTime_ = false;
  bool completed_ = false;
  velora::Timer secTimer_;
};

}  // namespace gameDisplay::bankPanel
