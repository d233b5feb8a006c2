#pragma once
// The bank page of the bottom bar: three loan offers that follow the income, up to three running
// loans, saved as record "n3".
#include <memory>
#include <vector>

#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/storageSystem/IStoreObject.h"
#include "engine/ui/TouchDispetcher.h"
#include "engine/ui/stackScroll/StackScroll.h"
#include "gameDisplay/Bunny.h"
#include "gameDisplay/bankPanel/BankCredits.h"
#include "gameDisplay/bankPanel/CreditView.h"
#include "gameDisplay/bankPanel/TariffView.h"
#include "gameDisplay/bottomPanel/Panel.h"
#include "velora/Quad.h"
#include "velora/TextField.h"

namespace gameDisplay {

class BankPanel : public bottomPanel::Panel, public engine::storageSystem::IStoreObject {
 public:
  static constexpr double mainWidth = 255;
  static constexpr double CARD_WIDTH = 243;
  // Below the top bar and its stock strip, which stay in front of the page.
  static constexpr double TITLE_TOP = 90;
  static constexpr double TITLE_HEIGHT = 42;
  static constexpr std::uint32_t NO_CREDITS_CAPTION = 0x444444;

  // Both must outlive the page.
  BankPanel(engine::Counter& moneyCounter, engine::Informator& informator, double width,
            double height);
  ~BankPanel() override;

  // Fresh offers, then one refresh every 30 s for the whole run.
  void onStart();
  // Stops the refreshes only; the loans run on.
  void onStop();
  void show() override;
  void hide() override;

  void onStore(engine::storageSystem::Data& data) override;
  void onRestore(const engine::storageSystem::Data& data) override;

  bankPanel::BankCredits& getBank() { return bank_; }
  const std::vector<std::shared_ptr<bankPanel::TariffView>>& getTariffViews() const {
    return aAvailableTariffs_;
  }
  // The loan cards in the order taken.
  const std::vector<std::shared_ptr<bankPanel::CreditView>>& getCreditViews() const {
    return aCredits_;
  }
  engine::ui::stackScroll::StackScroll& getList() { return *stackScroll_; }
  const velora::Quad& getCreditsBand() const { return *backForCreditsTitle_; }
  const velora::TextField& getCreditsCaption() const { return *tfObtainCredits_; }
  const velora::Quad& getSheet() const { return *mainBack_; }

 private:
  void build(double width, double height);
  void onTariffTouch(std::size_t index);
  void onOffersChanged();
  // Brings the loan cards in line with the running loans.
  void onCreditsChanged();
  void layout();

  engine::Counter& moneyCounter_;
  engine::Informator& informator_;
  bankPanel::BankCredits bank_;

  std::vector<std::shared_ptr<bankPanel::TariffView>> aAvailableTariffs_;
  std::vector<std::shared_ptr<bankPanel::CreditView>> aCredits_;

  std::shared_ptr<Bunny> pageBunny_, titleBunny_;
  std::shared_ptr<engine::ui::stackScroll::StackScroll> stackScroll_;
  std::shared_ptr<velora::Sprite> content_;
  std::shared_ptr<velora::Quad> mainBack_, backForCreditsTitle_;
  std::shared_ptr<velora::Sprite> tariffsLayout_, creditsLayout_;
  std::shared_ptr<velora::TextField> tfDescription_, tfAvailable_, tfObtainCredits_;
};

}  // namespace gameDisplay
