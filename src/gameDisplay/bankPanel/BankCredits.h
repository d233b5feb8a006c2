#pragma once
// The bank's model: three tariffs with amounts that follow the income, up to three running loans,
// and their record.
#include <memory>
#include <string>
#include <vector>

#include "engine/storageSystem/IStoreObject.h"
#include "gameDisplay/bankPanel/Credit.h"
#include "gameDisplay/bankPanel/Tariff.h"
#include "velora/Event.h"
#include "velora/Timer.h"

namespace engine {
class Counter;
class Informator;
}  // namespace engine

namespace gameDisplay::bankPanel {

class BankCredits : public velora::EventDispatcher, public engine::storageSystem::IStoreObject {
 public:
  // The offered amounts (and their repayment sums) changed.
  static inline const std::string OFFERS_CHANGED = "offersChanged_BankCredits";
  // A loan was taken, restored or repaid.
  static inline const std::string CREDITS_CHANGED = "creditsChanged_BankCredits";
  static constexpr std::size_t MAX_CREDITS = 3;
  // Minutes between two refreshes of the offers.
  static constexpr double updateTimeInMin = 0.5;

  // Both must outlive the bank. Reads the texts table for the tariff names.
  BankCredits(engine::Counter& moneyCounter, engine::Informator& informator);
  ~BankCredits() override;
  BankCredits(const BankCredits&) = delete;
  BankCredits& operator=(const BankCredits&) = delete;

  // Refreshes the offers and starts their timer; onStop stops that timer only.
  void onStart();
  void onStop();
  // Two minutes of the income, spread over the tariffs: 0.7-0.8, 0.9-1.0 and 1.1-1.2 of it.
  void refreshOffers();

  // "tKey1", "tKey2", "tKey3", in that order.
  const std::vector<Tariff>& getTariffs() const { return aTariffs_; }
  const Tariff* getTariffByKey(const std::string& key) const;
  // The amount offered now on the tariff at that position, and what it costs to repay.
  double getObtainCost(std::size_t tariffIndex) const { return aObtainCosts_.at(tariffIndex); }
  double getCost(std::size_t tariffIndex) const;

  // Pays the offered amount out and starts a loan for it; none while three loans run.
  std::shared_ptr<Credit> takeCredit(std::size_t tariffIndex);
  // The running loans in the order taken.
  const std::vector<std::shared_ptr<Credit>>& getCredits() const { return aCredits_; }

  void onStore(engine::storageSystem::Data& data) override;
  // Builds and starts the saved loans at once; an entry without a known tariff or an array is
  // skipped, and no more than three are kept.
  void onRestore(const engine::storageSystem::Data& data) override;

 private:
  std::shared_ptr<Credit> addCredit(std::shared_ptr<Credit> credit);
  void onCreditComplete(Credit* credit);

  engine::Counter& moneyCounter_;
  engine::Informator& informator_;
  std::vector<Tariff> aTariffs_;
  std::vector<double> aObtainCosts_;
  std::vector<std::shared_ptr<Credit>> aCredits_;
  velora::Timer updateTimer_;
};

}  // namespace gameDisplay::bankPanel
