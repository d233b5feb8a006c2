#pragma once
// The game screen: builds, wires, saves and starts every game subsystem.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/displaySystem/Display.h"
#include "velora/Event.h"

namespace engine {
class Counter;
class Informator;
class Settings;
class SoundPlayer;
namespace storageSystem {
class Storage;
class StoreObjectForSettings;
}  // namespace storageSystem
namespace notificationsCenter {
class NotificationsCenter;
}
namespace gameFeatures::director {
class Director;
}
namespace gameFeatures::notificationDirector {
class NotificationDirector;
}
namespace gameFeatures::animations {
class PopUpText;
class ExpansionAndMoving;
}  // namespace gameFeatures::animations
}  // namespace engine

namespace velora {
class BlurFilter;
class DisplayObject;
class Sprite;
}  // namespace velora

namespace gameDisplay {

class InterstitialCap;
class ResourceStorage;
class GameStatistics;
class ResourceStatistics;
class SalesStatistics;
class MoneyStatistics;
class LevelAndXp;
class Managers;
class Upgrades;
class Activators;
class PlayerInfo;
class CurrentResourceFocus;
class BusinessesPanel;
class BusinessControlPanel;
class StoryDirector;
class AdsDirector;
class SoundController;
class MusicController;
class TopPanel;
class ManagerInstallerPanel;
class BunnyCollector;
class BottomPanel;
class SaveNotices;
class MovingBackground;
class MissionsPanel;
class VorbisPanel;
class BankPanel;
class MarketPanel;
class MiningPanel;
class PyramidPanel;
namespace otherStoreObjects {
class MoneyAndStars;
}
namespace topRichestBusinessmans {
class TopRichestBusinessmans;
}
namespace marketPanel {
class VideoLoadingPanel;
}
namespace settingsPanel {
class SettingsPanel;
}
namespace filmsPanel {
class FilmsPanel;
}
namespace miniGame3cup {
class MiniGame3cup;
}
namespace topPanel {
class BonusButton;
}

class GameDisplay : public engine::displaySystem::Display {
 public:
  static constexpr const char* STORAGE_NAME = "kd9_hfaoqjymefh_6";
  static constexpr double LIST_TOP = 47;
  static constexpr double BARS_HEIGHT = 97;

  explicit GameDisplay(std::string name);
  ~GameDisplay() override;

  static GameDisplay* instance;
  // The launch-ad cover, shown and hidden by the ad director.
  static std::shared_ptr<InterstitialCap> interstitialCap;

  void onCreate() override;
  void onStart() override;

  // The layers of the screen, bottom to top; empty entries before the screen is built.
  std::vector<std::shared_ptr<velora::DisplayObject>> stackingOrder() const;
  // The names of the objects onStart starts, in the order it starts them.
  std::vector<std::string> startOrder();

  // The blur freeze of the business list behind a full-screen panel, and its lifting; hiding
  // is harmless before any show and when repeated.
  void onPanelShow();
  void onPanelHide();

  BusinessesPanel* getBusinessPanel() const { return businessesPanel_.get(); }
  AdsDirector* getAdsDirector() const { return adsDirector_.get(); }
  // The overlay of the rewarded-video buttons; null until the game is built.
  marketPanel::VideoLoadingPanel* getVideoLoadingPanel() const { return mVideoLoadingPanel.get(); }
  engine::storageSystem::Storage* getGameStorage() const { return storage_.get(); }
  // The queue of story speeches and dialogs.
  engine::gameFeatures::director::Director* getDirector() const { return director_.get(); }
  engine::Counter* getMoney() const { return money_.get(); }
  engine::Counter* getStars() const { return stars_.get(); }
  engine::Informator* getInformator() const { return informator_.get(); }
  ResourceStorage* getResourceStorage() const { return resources_.get(); }
  Managers* getManagers() const { return managers_.get(); }
  Upgrades* getUpgrades() const { return upgrades_.get(); }
  Activators* getActivators() const { return activators_.get(); }
  PlayerInfo* getPlayerInfo() const { return playerInfo_.get(); }
  LevelAndXp* getLevelAndXp() const { return levelAndXp_.get(); }
  velora::Sprite* getMainLayout() const { return mainLayout_.get(); }
  TopPanel* getTopPanel() const { return topPanel_.get(); }
  MiningPanel* getMiningPanel() const { return miningPanel_.get(); }
  PyramidPanel* getPyramidPanel() const { return pyramidPanel_.get(); }
  filmsPanel::FilmsPanel* getFilmsPanel() const { return filmsPanel_.get(); }
  BankPanel* getBankPanel() const { return bankPanel_.get(); }
  BusinessControlPanel* getBusinessControlPanel() const { return businessControlPanel_.get(); }
  engine::Settings* getSettings() const { return settings_.get(); }
  settingsPanel::SettingsPanel* getSettingsPanel() const { return settingsPanel_.get(); }
  miniGame3cup::MiniGame3cup* getMiniGame3cup() const { return miniGame3cup_.get(); }
  MarketPanel* getMarketPanel() const { return marketPanel_.get(); }
  MissionsPanel* getMissionsPanel() const { return missionsPanel_.get(); }
  VorbisPanel* getVorbisPanel() const { return vorbisPanel_.get(); }
  BottomPanel* getBottomPanel() const { return bottomPanel_.get(); }
  ManagerInstallerPanel* getManagerInstallerPanel() const { return managerInstallerPanel_.get(); }
  engine::gameFeatures::animations::ExpansionAndMoving* getFlyingStars() const {
    return flyingStars_.get();
  }
  engine::gameFeatures::notificationDirector::NotificationDirector* getBanners() const {
    return banners_.get();
  }
  engine::gameFeatures::animations::PopUpText* getPopUpText() const { return popUpText_.get(); }
  // Null outside the store build.
  topPanel::BonusButton* getBonusButton() const { return bonusButton_.get(); }

 private:
  struct StartStep {
    const char* name;
    std::function<void()> start;
  };
  std::vector<StartStep> startSteps();
  void playSound(const std::string& name);
  void onStageActivate();
  void onStageDeactivate();
  // The banners wait while an ad covers the screen.
  void holdBannersUnderAds();
  void onAdOpened();
  void onAdClosed();

  bool started_ = false;
  std::unique_ptr<engine::storageSystem::Storage> storage_;
  std::unique_ptr<engine::Counter> money_, stars_;
  std::unique_ptr<ResourceStorage> resources_;
  std::unique_ptr<engine::Informator> informator_;
  std::unique_ptr<GameStatistics> gameStatistics_;
  std::unique_ptr<ResourceStatistics> resourceStatistics_;
  std::unique_ptr<SalesStatistics> salesStatistics_;
  std::unique_ptr<LevelAndXp> levelAndXp_;
  std::unique_ptr<Managers> managers_;
  std::unique_ptr<MoneyStatistics> moneyStatistics_;
  std::unique_ptr<Upgrades> upgrades_;
  std::unique_ptr<Activators> activators_;
  std::unique_ptr<PlayerInfo> playerInfo_;
  std::unique_ptr<topRichestBusinessmans::TopRichestBusinessmans> rivals_;
  std::unique_ptr<AdsDirector> adsDirector_;
  std::unique_ptr<CurrentResourceFocus> resourceFocus_;
  std::unique_ptr<engine::Settings> settings_;
  std::unique_ptr<engine::SoundPlayer> soundPlayer_;
  std::unique_ptr<MusicController> musicController_;
  std::unique_ptr<SoundController> soundController_;
  std::unique_ptr<engine::notificationsCenter::NotificationsCenter> notifications_,
      cryptoNotifications_;
  std::shared_ptr<engine::gameFeatures::director::Director> director_;
  std::shared_ptr<engine::gameFeatures::animations::PopUpText> popUpText_;
  std::shared_ptr<velora::Sprite> mainLayout_;
  std::shared_ptr<engine::gameFeatures::animations::ExpansionAndMoving> flyingStars_;
  std::shared_ptr<engine::gameFeatures::notificationDirector::NotificationDirector> banners_;
  std::shared_ptr<BusinessesPanel> businessesPanel_;
  std::shared_ptr<BusinessControlPanel> businessControlPanel_;
  std::shared_ptr<MovingBackground> movingBackground_;
  std::shared_ptr<velora::Sprite> scrollBar_;
  std::shared_ptr<TopPanel> topPanel_;
  std::shared_ptr<ManagerInstallerPanel> managerInstallerPanel_;
  std::unique_ptr<BunnyCollector> bunnyCollector_;
  std::shared_ptr<BottomPanel> bottomPanel_;
  std::shared_ptr<MissionsPanel> missionsPanel_;
  // After the counters, the director and the business list it uses, so it goes before them.
  std::unique_ptr<StoryDirector> storyDirector_;
  std::shared_ptr<VorbisPanel> vorbisPanel_;
  std::shared_ptr<marketPanel::VideoLoadingPanel> mVideoLoadingPanel;
  // Declared after the models it listens to, so it goes first.
  std::shared_ptr<BankPanel> bankPanel_;
  std::shared_ptr<MarketPanel> marketPanel_;
  std::shared_ptr<MiningPanel> miningPanel_;
  std::shared_ptr<PyramidPanel> pyramidPanel_;
  std::shared_ptr<filmsPanel::FilmsPanel> filmsPanel_;
  std::shared_ptr<velora::BlurFilter> blur_;
  // The saved objects that are no panel, kept alive here.
  std::unique_ptr<otherStoreObjects::MoneyAndStars> moneyAndStars_;
  std::unique_ptr<engine::storageSystem::StoreObjectForSettings> settingsStore_;
  std::unique_ptr<SaveNotices> saveNotices_;
  // Last, so they go first: they listen to the settings, the board and the ad director.
  std::shared_ptr<settingsPanel::SettingsPanel> settingsPanel_;
  std::shared_ptr<miniGame3cup::MiniGame3cup> miniGame3cup_;
  std::shared_ptr<topPanel::BonusButton> bonusButton_;
};

}  // namespace gameDisplay
