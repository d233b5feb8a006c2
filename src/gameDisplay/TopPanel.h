#pragma once
// The top bar: money, stars and the buy multiplier, the stock strip, the crypto-deal notices,
// the settings and save buttons; the one writer of the game store.
#include <functional>
#include <memory>
#include <string>

#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/notificationsCenter/NotificationsCenter.h"
#include "engine/storageSystem/Storage.h"
#include "engine/ui/AnimButton.h"
#include "engine/ui/TouchDispetcher.h"
#include "gameDisplay/CurrentResourceFocus.h"
#include "gameDisplay/ResourceStorage.h"
#include "gameDisplay/SoundsNames.h"
#include "gameDisplay/topPanel/NotificationPanel.h"
#include "gameDisplay/topPanel/ResourceStorageView.h"
#include "gameDisplay/topPanel/SaveAnim.h"
#include "velora/Image.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"
#include "velora/Timer.h"
#include "velora/Velora.h"

namespace gameDisplay {

class TopPanel : public velora::Sprite {
 public:
  // Plays a named sound (the game's sound controller).
  using PlaySound = std::function<void(const std::string&)>;

  static constexpr const char* BUTTON_SOUND = SoundsNames::TOP_PANEL_BUTTON;
  static constexpr double MAIN_ROW_HEIGHT = 47;
  static constexpr double BUTTON_SIZE = 47;
  static constexpr double SAVE_BUTTON_X = 33;
  static constexpr double STRIP_Y = 46.5;
  static constexpr double NOTICE_Y = 86.5;
  static constexpr double BONUS_BUTTON_FROM_RIGHT = 105;
  static constexpr int MONEY_REFRESH_FRAMES = 5;
  static constexpr double NOTICE_TIME_MS = 3000;
  static constexpr double MONEY_SIZE = 19;

  // settingsToggle opens the settings panel when it is closed and closes it when it is open.
  TopPanel(velora::Velora& framework, engine::Counter& money, engine::Counter& stars,
           std::function<void()> settingsToggle, double width, ResourceStorage& resourceStorage,
           engine::storageSystem::Storage& gameStorage, PlaySound playSound,
           engine::Informator& informator, CurrentResourceFocus& resourceFocus,
           engine::notificationsCenter::NotificationsCenter& cryptoNotifications);
  ~TopPanel() override;

  // The bonus offer button of the store build: placed in the main row above the multiplier
  // area and started (onStart) with the bar.
  void setBonusButton(std::shared_ptr<velora::DisplayObject> button, std::function<void()> onStart);

  void start();
  void stop();

  // App-level store, then game store, then the badge when both writes went through.
  void save();
  // The same writes with no badge, for quitting and going to the background.
  void saveQuietly();
  // Called after every save, whatever came of it.
  void setAfterSave(std::function<void()> afterSave) { afterSave_ = std::move(afterSave); }

  const velora::TextField& getMoneyText() const { return *tfMoney_; }
  const velora::TextField& getStarsText() const { return *tfStars_; }
  const velora::Image& getStarIcon() const { return *star_; }
  const velora::TextField& getMultiplierText() const { return *tfMultiplier_; }
  const velora::Quad& getMultiplierArea() const { return *multiplierArea_; }
  engine::ui::AnimButton& getSaveButton() { return *saveButton_; }
  engine::ui::AnimButton& getSettingsButton() { return *settingsButton_; }
  const topPanel::SaveAnim& getSaveAnim() const { return *saveAnim_; }
  const topPanel::ResourceStorageView& getResourceStorageView() const { return *resources_; }
  const topPanel::NotificationPanel& getNotificationPanel() const { return *notices_; }

 private:
  void buildBackground();
  std::shared_ptr<engine::ui::AnimButton> iconButton(const char* picture, double x);
  void onEnterFrame();
  void updateStars();
  void onTimeFromStart();
  void onSaveTap();
  bool writeStores();
  void onSettingsTap();
  void onMultiplierTap();
  void onCryptoNotification();
  void onNoticeTimer();
  bool showNextCryptoNotice();

  velora::Juggler& clock_;
  engine::Counter& money_;
  engine::Counter& stars_;
  std::function<void()> settingsToggle_;
  double width_;
  engine::storageSystem::Storage& gameStorage_;
  PlaySound playSound_;
  engine::Informator& informator_;
  engine::notificationsCenter::NotificationsCenter& cryptoCentre_;

  std::shared_ptr<velora::TextField> tfMoney_;
  std::shared_ptr<velora::TextField> tfMultiplier_;
  std::shared_ptr<velora::TextField> tfStars_;
  std::shared_ptr<velora::Image> star_;
  std::shared_ptr<velora::Quad> multiplierArea_;
  std::shared_ptr<engine::ui::TouchDispetcher> multiplierRouter_;
  std::shared_ptr<engine::ui::AnimButton> settingsButton_;
  std::shared_ptr<engine::ui::AnimButton> saveButton_;
  std::shared_ptr<topPanel::SaveAnim> saveAnim_;
  std::function<void()> afterSave_;
  std::shared_ptr<topPanel::ResourceStorageView> resources_;
  std::shared_ptr<topPanel::NotificationPanel> notices_;
  std::shared_ptr<velora::DisplayObject> bonusButton_;
  std::function<void()> bonusStart_;
  velora::Timer noticeTimer_{NOTICE_TIME_MS, 1};
  velora::ListenerId cryptoAddedId_;
  int counter_ = 0;
  int prevLength_ = -1;
  bool started_ = false;
};

}  // namespace gameDisplay
