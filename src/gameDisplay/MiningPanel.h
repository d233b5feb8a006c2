#pragma once
// The crypto exchange: price monitors of the three coins, the bid, the three contract cards,
// the spinning fan and a hidden spot; saves the prices and contracts.
#include <array>
#include <memory>

#include "engine/gameFeatures/animations/FallAnim.h"
#include "engine/storageSystem/IStoreObject.h"
#include "engine/ui/TouchDispetcher.h"
#include "gameDisplay/miningPanel/CryptoContract.h"
#include "gameDisplay/miningPanel/CryptoDisplay.h"
#include "gameDisplay/miningPanel/Cryptocurrency.h"
#include "gameDisplay/miningPanel/PercentsBar.h"
#include "velora/Image.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"
#include "velora/Timer.h"

namespace engine {
class Counter;
class Informator;
namespace gameFeatures::animations {
class PopUpText;
}
namespace notificationsCenter {
class NotificationsCenter;
}
}  // namespace engine

namespace gameDisplay {

class SoundController;

class MiningPanel : public velora::Sprite, public engine::storageSystem::IStoreObject {
 public:
  static constexpr double START_BID = 50000;
  static constexpr double COST_STEP_MS = 2000;
  static constexpr int COINS = 3;
  // The content is laid out on a canvas this wide and centred on wider ones.
  static constexpr double CONTENT_WIDTH = 303;
  static constexpr double STATION_WIDTH = 270;
  static constexpr double STATION_HEIGHT = 140;
  static constexpr double SPOT_WIDTH = 25;
  static constexpr double SPOT_HEIGHT = 42;
  // Degrees a frame while the fan spins.
  static constexpr double FAN_STEP = 10;
  static constexpr std::uint32_t SALE_COLOR = 0x1CBA47;

  // Every collaborator must outlive the panel. Built hidden; nothing runs before onStart.
  MiningPanel(engine::Counter& moneyCounter, engine::Informator& informator,
              engine::gameFeatures::animations::PopUpText& popUpText, double width, double height,
              SoundController& soundController,
              engine::notificationsCenter::NotificationsCenter& notificationCenterMining);
  ~MiningPanel() override;

  void show();
  // Safe to repeat.
  void hide();
  // Starts the price steps and the contracts; both run for the whole game, shown or hidden.
  void onStart();
  void onStop();

  double getBytecoinPotencialProfit() const { return aCryptoContracts_[0]->getPotencialProfit(); }
  double getGigacoinPotencialProfit() const { return aCryptoContracts_[1]->getPotencialProfit(); }
  double getTeracoinPotencialProfit() const { return aCryptoContracts_[2]->getPotencialProfit(); }

  void onStore(engine::storageSystem::Data& data) override;
  void onRestore(const engine::storageSystem::Data& data) override;

  miningPanel::Cryptocurrency& getCryptocurrency(int i) { return *aCryptocurrency_[i]; }
  miningPanel::CryptoContract& getContract(int i) { return *aCryptoContracts_[i]; }
  miningPanel::CryptoDisplay& getDisplay(int i) { return *aDisplays_[i]; }
  miningPanel::PercentsBar& getPercentsBar() { return *percentsBar_; }
  engine::Counter& getBidCounter() { return *bidCounter_; }
  const velora::TextField& getBidText() const { return *tfBid_; }
  velora::Sprite& getContainer() { return *container_; }
  velora::Image& getFan() { return *imgFanBreeze_; }
  velora::Quad& getHiddenSpot() { return *spot_; }
  velora::DisplayObject& getBackdrop() { return *backdrop_; }
  velora::DisplayObject& getCloseButton() { return *closeButton_; }
  bool isFanStopped() const { return fanStopped_; }
  bool isFanSpinning() const { return spinning_; }

 private:
  void buildHeader(double left);
  void buildStation(double left, double top);
  void buildContracts(double left, double top);
  void onCostTimer();
  void onPercentsTouch();
  void onDeal(velora::Event& e);
  void onFanTouch();
  void onSpotTouch(velora::Event& e);
  void setSpinning(bool spin);
  void onFrame();

  engine::Counter& moneyCounter_;
  engine::Informator& informator_;
  engine::gameFeatures::animations::PopUpText& popUpText_;
  SoundController& soundController_;
  engine::notificationsCenter::NotificationsCenter& notificationCenterMining_;

  std::unique_ptr<engine::Counter> bidCounter_;
  std::array<std::unique_ptr<miningPanel::Cryptocurrency>, COINS> aCryptocurrency_;
  std::array<std::shared_ptr<miningPanel::CryptoContract>, COINS> aCryptoContracts_;
  std::array<std::shared_ptr<miningPanel::CryptoDisplay>, COINS> aDisplays_;
  std::unique_ptr<velora::Timer> costTimer_;

  std::shared_ptr<velora::Quad> backdrop_;
  std::shared_ptr<engine::ui::TouchDispetcher> backdropRouter_;
  std::shared_ptr<velora::Sprite> container_;
  std::shared_ptr<velora::Image> closeButton_;
  std::shared_ptr<engine::ui::TouchDispetcher> closeRouter_;
  std::shared_ptr<velora::Image> imgFanBreeze_;
  std::shared_ptr<engine::ui::TouchDispetcher> fanRouter_;
  std::shared_ptr<velora::Quad> spot_;
  std::shared_ptr<miningPanel::PercentsBar> percentsBar_;
  std::shared_ptr<velora::TextField> tfBid_;
  std::unique_ptr<engine::gameFeatures::animations::FallAnim> fallAnim_;
  bool fanStopped_ = false;
  bool spinning_ = false;
  // Makes every notice id unique even when two random draws agree.
  int dealCount_ = 0;
};

}  // namespace gameDisplay
