/*
 * Keeps three loan offers in step with the player's income and looks after the running loans. A
 * half-minute timer recomputes the offers; takeCredit pays one out, and both it and onRestore hand
 * the loan to addCredit, which listens to it, lists it and starts its clock. A loan that reports
 * completion leaves the list. Changes to the offers and to the list are announced by separate
 * events.
 */
#include "gameDisplay/bankPanel/BankCredits.h"

#include <algorithm>
#include <cmath>

#include "AppStrings.h"
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/storageSystem/SavedNumbers.h"
#include "engine/utils/Rounding.h"
#include "gameDisplay/InformatorNames.h"
#include "velora/Clock.h"
#include "velora/Random.h"

namespace gameDisplay::bankPanel {

using engine::utils::nearest;

// aObtainCosts_ runs parallel to aTariffs_: position i in one belongs to position i in the other,
// so a further tariff needs a further starting amount. The first offer starts between 10000 and
// 30000.
BankCredits::BankCredits(engine::Counter& moneyCounter, engine::Informator& informator)
    : moneyCounter_(moneyCounter),
      informator_(informator),
      aTariffs_{
          Tariff("tKey1", AppStrings::tariff1.toString(), 90, 5, {0x5CBC00, 0x009B62}),
          Tariff("tKey2", AppStrings::tariff2.toString(), 80, 2, {0x00AFEF, 0x4874E5}),
          Tariff("tKey3", AppStrings::tariff3.toString(), 70, 0.5, {0xE69720, 0xE58A48}),
      },
      updateTimer_(updateTimeInMin * 60 * 1000) {
  // First amounts until the first refresh.
  for (double from : {10000.0, 30000.0, 50000.0})
    aObtainCosts_.push_back(nearest(velora::Random::next() * 20000 + from));
  updateTimer_.addEventListener(velora::Timer::TIMER, this, &BankCredits::refreshOffers);
}

BankCredits::~BankCredits() {
  updateTimer_.stop();
  // The loans are shared, so another holder may keep one alive after the list is gone; its clock
  // must stop here.
  for (auto& c : aCredits_) c->destroy();
}

void BankCredits::onStart() {
  // Replaces the constructor's random amounts at once; the timer alone would leave them standing
  // for 30 seconds.
  refreshOffers();
  updateTimer_.start();
}

void BankCredits::onStop() { updateTimer_.stop(); }

void BankCredits::refreshOffers() {
  double base = informator_.getNumber(InformatorNames::PROFIT_IN_SEC) * 60 * 2;
  // A broken income must not turn into a loan that can never be repaid.
  if (!(base >= 0) || !std::isfinite(base)) base = 0;
  for (std::size_t i = 0; i < aObtainCosts_.size(); ++i) {
    const double u = velora::Random::next();
    // With an income of 100 a second the base is 12000; for i = 1 and u = 0.5 the factor is 0.05 +
    // 0.4 + 0.5 = 0.95, an offer of 11400.
    aObtainCosts_[i] = nearest((u * 0.1 + 0.2 * static_cast<double>(i + 1) + 0.5) * base);
  }
  dispatchEventWith(OFFERS_CHANGED);
}

// The pointer leads into aTariffs_, so it must not be kept longer than the bank; an unknown key
// gives null.
const Tariff* BankCredits::getTariffByKey(const std::string& key) const {
  for (const auto& t : aTariffs_)
    if (t.getKey() == key) return &t;
  return nullptr;
}

double BankCredits::getCost(std::size_t tariffIndex) const {
  return aTariffs_.at(tariffIndex).getRepaymentSum(getObtainCost(tariffIndex));
}

std::shared_ptr<Credit> BankCredits::takeCredit(std::size_t tariffIndex) {
  if (aCredits_.size() >= MAX_CREDITS || tariffIndex >= aTariffs_.size()) return nullptr;
  const double amount = getObtainCost(tariffIndex);
  moneyCounter_.addSome(amount);
  auto credit = addCredit(std::make_shared<Credit>(moneyCounter_, aTariffs_[tariffIndex], amount,
                                                   getCost(tariffIndex)));
  dispatchEventWith(CREDITS_CHANGED);
  return credit;
}

std::shared_ptr<Credit> BankCredits::addCredit(std::shared_ptr<Credit> credit) {
  Credit* raw = credit.get();
  // The handler holds a raw pointer because a shared one, stored in the loan's own listener, would
  // make the loan keep itself alive.
  credit->on(Credit::COMPLETE, [this, raw](velora::Event&) { onCreditComplete(raw); });
  aCredits_.push_back(credit);
  credit->start();
  return credit;
}

void BankCredits::onCreditComplete(Credit* credit) {
  const auto it = std::find_if(aCredits_.begin(), aCredits_.end(),
                               [credit](const auto& c) { return c.get() == credit; });
  if (it == aCredits_.end()) return;
  // Erasing may drop the last other reference while the loan is still sending COMPLETE, so this
  // copy holds it.
  std::shared_ptr<Credit> done = *it;
  aCredits_.erase(it);
  done->destroy();
  // The loan is still inside its own tick or tap: let it go on the next turn.
  velora::Clock::current().callLater([done] {});
  dispatchEventWith(CREDITS_CHANGED);
}

void BankCredits::onStore(engine::storageSystem::Data& data) {
  data.putNumber("numOfCredits", static_cast<double>(aCredits_.size()));
  for (std::size_t i = 0; i < aCredits_.size(); ++i) {
    const std::string n = std::to_string(i);
    data.putArray("c" + n, aCredits_[i]->getDataArray());
    data.putString("ctKey" + n, aCredits_[i]->getTariff().getKey());
  }
}

void BankCredits::onRestore(const engine::storageSystem::Data& data) {
  // The game never writes more than three; a larger count is damage, not loans, and reads the
  // three there may be. A count that is no amount loses the loans it held.
  const double* saved = data.findNumber("numOfCredits");
  if (saved) engine::storageSystem::accepted(engine::storageSystem::isAmount(*saved));
  const int count =
      saved ? std::min(engine::utils::toIntSafe(*saved), static_cast<int>(MAX_CREDITS)) : 0;
  bool added = false;
  // Loans already running count towards the limit too. A skipped entry uses up its saved number
  // but leaves no gap in aCredits_.
  for (int i = 0; i < count && aCredits_.size() < MAX_CREDITS; ++i) {
    const std::string n = std::to_string(i);
    const std::string* key = data.getString("ctKey" + n);
    const Tariff* tariff = key ? getTariffByKey(*key) : nullptr;
    const platform::StoreList* array = data.getArray("c" + n);
    if (!tariff || !array) continue;
    auto credit = std::make_shared<Credit>(moneyCounter_, *tariff);
    credit->setDataArray(*array);
    addCredit(std::move(credit));
    added = true;
  }
  if (added) dispatchEventWith(CREDITS_CHANGED);
}

}  // namespace gameDisplay::bankPanel
