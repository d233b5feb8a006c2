#pragma once
// The contract card of one coin: a tap buys coins for the bid, a second tap or the end of the
// holding time sells them back at the price of that moment.
#include <memory>
#include <string>

#include "engine/storageSystem/IWithDataArray.h"
#include "engine/ui/AnimButton.h"
#include "velora/Image.h"
#include "velora/Quad.h"
#include "velora/TextField.h"
#include "velora/Timer.h"

namespace engine {
class Counter;
}

namespace gameDisplay::miningPanel {

class Cryptocurrency;

class CryptoContract : public engine::ui::AnimButton, public engine::storageSystem::IWithDataArray {
 public:
  static constexpr const char* DEAL = "touchCryptoContract";
  static constexpr const char* BUY_OPERATION = "buyCryptoContract";
  static constexpr const char* SELL_OPERATION = "sellCryptoContract";
  static constexpr int TIME_FOR_SALE = 180;
  static constexpr double WIDTH = 90;
  static constexpr double HEIGHT = 140;
  // The buy price of an empty contract: real prices never come this low.
  static constexpr double EMPTY_BUY_COST = 1;
  static constexpr std::uint32_t PROFIT_COLOR = 0x1CBA47;
  static constexpr std::uint32_t LOSS_COLOR = 0xCE1F1F;
  static constexpr std::uint32_t SELL_LABEL_COLOR = 0x865200;

  // All three must outlive the card.
  CryptoContract(Cryptocurrency& cryptocurrency, engine::Counter& bidCounter,
                 engine::Counter& moneyCounter);
  ~CryptoContract() override;

  // Shows the figures and, while coins are held, gives them a full holding time again.
  void onStart();
  void onStop() {}
  // The buy or sell action of a tap on the card.
  void touch();

  bool isHolding() const { return num_ > 0; }
  // Coins held x current price - money paid; 0 while nothing is held.
  double getPotencialProfit() const;
  double getNum() const { return num_; }
  double getCosts() const { return costs_; }
  double getBuyCost() const { return buyCost_; }
  const std::string& getLastOperation() const { return lastOperation_; }
  double getLastOperationAmount() const { return lastOperationAmount_; }
  double getLastOperationMultiplier() const { return lastOperationMult_; }
  const std::string& getCryptoName() const;
  Cryptocurrency& getCryptocurrency() const { return cryptocurrency_; }
  int getLeftTime() const { return leftTime_; }
  const velora::Timer& getAutosaleTimer() const { return *autosaleTimer_; }

  // The card's texts, for the panel's checks.
  const velora::TextField& getActionText() const { return *tfAction_; }
  const velora::TextField& getRatioText() const { return *tfRatio_; }
  const velora::TextField& getNumText() const { return *tfNum_; }
  const velora::TextField& getCostsText() const { return *tfCosts_; }
  const velora::TextField& getProfitText() const { return *tfProfit_; }
  const velora::TextField& getTimeText() const { return *tfTime_; }

  // [coins held, money paid, buy price]; setting only stores them, onStart shows them.
  platform::StoreValue getDataArray() const override;
  void setDataArray(const platform::StoreValue& array) override;

  // m:ss of a number of seconds.
  static std::string timeText(int seconds);

 private:
  void buildCard();
  void buy();
  void sell();
  void refresh();
  void refreshMoving();
  void listenToCoin(bool listen);
  void onCoinUpdated();
  void onAutosaleTick();
  void onAutosaleComplete();

  Cryptocurrency& cryptocurrency_;
  engine::Counter& bidCounter_;
  engine::Counter& moneyCounter_;
  double num_ = 0;
  double costs_ = 0;
  double buyCost_ = EMPTY_BUY_COST;
  std::string lastOperation_;
  double lastOperationAmount_ = 0;
  double lastOperationMult_ = 1;
  int leftTime_ = 0;
  bool listening_ = false;
  std::unique_ptr<velora::Timer> autosaleTimer_;

  std::shared_ptr<velora::TextField> tfProfit_, tfCosts_, tfNum_, tfRatio_, tfName_, tfTime_,
      tfAction_;
  std::shared_ptr<velora::Quad> actionBand_;
};

}  // namespace gameDisplay::miningPanel
