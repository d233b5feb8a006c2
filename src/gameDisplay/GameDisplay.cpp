#include "gameDisplay/GameDisplay.h"

#include "AppFonts.h"
#include "AppSettings.h"
#include "Main.h"
#include "TextureStorage.h"
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/Settings.h"
#include "engine/SoundPlayer.h"
#include "engine/gameFeatures/animations/ExpansionAndMoving.h"
#include "engine/gameFeatures/animations/PopUpText.h"
#include "engine/gameFeatures/director/Director.h"
#include "engine/gameFeatures/notificationDirector/NotificationDirector.h"
#include "engine/notificationsCenter/NotificationsCenter.h"
#include "engine/storageSystem/Storage.h"
#include "engine/storageSystem/StoreObjectForSettings.h"
#include "engine/ui/stackScroll/StackScroll.h"
#include "gameDisplay/Activators.h"
#include "gameDisplay/AdsDirector.h"
#include "gameDisplay/BottomPanel.h"
#include "gameDisplay/BusinessControlPanel.h"
#include "gameDisplay/BusinessesPanel.h"
#include "gameDisplay/CurrentResourceFocus.h"
#include "gameDisplay/ExpansionTypes.h"
#include "gameDisplay/GameIds.h"
#include "gameDisplay/GameStatistics.h"
#include "gameDisplay/GameValues.h"
#include "gameDisplay/InterstitialCap.h"
#include "gameDisplay/LevelAndXp.h"
#include "gameDisplay/BunnyCollector.h"
#include "gameDisplay/ManagerInstallerPanel.h"
#include "gameDisplay/BankPanel.h"
#include "gameDisplay/MarketPanel.h"
#include "gameDisplay/MiningPanel.h"
#include "gameDisplay/PyramidPanel.h"
#include "gameDisplay/filmsPanel/FilmsPanel.h"
#include "gameDisplay/Managers.h"
#include "gameDisplay/MissionsPanel.h"
#include "gameDisplay/MoneyStatistics.h"
#include "gameDisplay/MovingBackground.h"
#include "gameDisplay/MusicController.h"
#include "gameDisplay/MusicNames.h"
#include "gameDisplay/PlayerInfo.h"
#include "gameDisplay/ResourceStatistics.h"
#include "gameDisplay/ResourceStorage.h"
#include "gameDisplay/ResourceTypes.h"
#include "gameDisplay/SalesStatistics.h"
#include "gameDisplay/SettingsKeys.h"
#include "gameDisplay/SoundController.h"
#include "gameDisplay/SoundsNames.h"
#include "gameDisplay/TopPanel.h"
#include "gameDisplay/Upgrades.h"
#include "gameDisplay/marketPanel/VideoLoadingPanel.h"
#include "gameDisplay/miniGame3cup/MiniGame3cup.h"
#include "gameDisplay/settingsPanel/SettingsPanel.h"
#include "gameDisplay/topPanel/BonusButton.h"
#include "gameDisplay/other/ScrollBar.h"
#include "gameDisplay/otherStoreObjects/MoneyAndStars.h"
#include "gameDisplay/VorbisPanel.h"
#include "gameDisplay/StoryDirector.h"
#include "gameDisplay/topRichestBusinessmans/TopRichestBusinessmans.h"
#include "velora/BlurFilter.h"
#include "velora/Stage.h"
#include "velora/Velora.h"

namespace gameDisplay {

using engine::gameFeatures::animations::ExpansionAndMoving;
using engine::gameFeatures::animations::PopUpText;

GameDisplay* GameDisplay::instance = nullptr;
std::shared_ptr<InterstitialCap> GameDisplay::interstitialCap;

GameDisplay::GameDisplay(std::string name) : Display(std::move(name)) { instance = this; }

GameDisplay::~GameDisplay() {
  if (Main::velora) Main::velora->stage().removeListenersOf(this);
  // Views first: they listen to the models below.
  removeChildren();
  topPanel_.reset();
  // The card follows a business of the list.
  businessControlPanel_.reset();
  businessesPanel_.reset();
  if (interstitialCap && interstitialCap->parent() == nullptr) interstitialCap.reset();
  if (instance == this) instance = nullptr;
}

void GameDisplay::playSound(const std::string& name) {
  if (soundController_) soundController_->playSound(name);
}

void GameDisplay::onCreate() {
  Display::onCreate();
  const double w = Main::stageSize.width, h = Main::stageSize.height;
  velora::Stage* stage = Main::velora ? &Main::velora->stage() : nullptr;
  if (stage) {
    stage->setNativeColor(0x045027);
    stage->setColor(0x161A1E);
  }

  storage_ = std::make_unique<engine::storageSystem::Storage>(STORAGE_NAME);
  money_ = std::make_unique<engine::Counter>(500);
  stars_ = std::make_unique<engine::Counter>();
  resources_ = std::make_unique<ResourceStorage>();
  resources_->addResource(ResourceTypes::WOOD, 10);
  informator_ = std::make_unique<engine::Informator>();
  gameStatistics_ = std::make_unique<GameStatistics>(*informator_, *money_);
  resourceStatistics_ = std::make_unique<ResourceStatistics>(*informator_, *resources_);
  salesStatistics_ = std::make_unique<SalesStatistics>(*informator_);
  levelAndXp_ = std::make_unique<LevelAndXp>(GameValues::getXpForLevels(9));
  managers_ = std::make_unique<Managers>(*money_, *levelAndXp_);
  moneyStatistics_ = std::make_unique<MoneyStatistics>(*money_);
  upgrades_ = std::make_unique<Upgrades>(*money_);
  activators_ = std::make_unique<Activators>(*informator_, *stars_);
  playerInfo_ = std::make_unique<PlayerInfo>("Player", "Burger shop");
  rivals_ = std::make_unique<topRichestBusinessmans::TopRichestBusinessmans>(
      *moneyStatistics_, *informator_, *playerInfo_);
  adsDirector_ = std::make_unique<AdsDirector>(AppSettings::withPersonalization);
  bunnyCollector_ = std::make_unique<BunnyCollector>(*informator_);
  resourceFocus_ = std::make_unique<CurrentResourceFocus>();

  // Both switches get a value before the restore, which only overwrites keys already held.
  settings_ = std::make_unique<engine::Settings>();
  settings_->setValue(SettingsKeys::MUSIC_ENABLED, 1);
  settings_->setValue(SettingsKeys::SOUND_ENABLED, 1);
  soundPlayer_ = std::make_unique<engine::SoundPlayer>();
  for (const auto& s : SoundsNames::ALL) soundPlayer_->add(s.file, s.id);
  for (const auto& t : MusicNames::START_TRACKS)
    soundPlayer_->add(t.file, t.id, engine::SoundPlayer::MUSIC_TYPE);
  musicController_ = std::make_unique<MusicController>(*soundPlayer_, *settings_);
  soundController_ = std::make_unique<SoundController>(*soundPlayer_, *settings_);
  notifications_ = std::make_unique<engine::notificationsCenter::NotificationsCenter>();
  cryptoNotifications_ = std::make_unique<engine::notificationsCenter::NotificationsCenter>();

  director_ = std::make_shared<engine::gameFeatures::director::Director>();
  addChild(director_);
  popUpText_ = std::make_shared<PopUpText>(*Main::animClock);

  mainLayout_ = std::make_shared<velora::Sprite>();
  mainLayout_->setName("mainLayout");
  addChild(mainLayout_);

  flyingStars_ = std::make_shared<ExpansionAndMoving>(*Main::animClock);
  flyingStars_->addTexture(TextureStorage::tStar(), ExpansionTypes::STARS, Main::scaleFHDtoCD);
  flyingStars_->setFinishPoint({w - 35, 15});
  addChild(flyingStars_);

  managerInstallerPanel_ = std::make_shared<ManagerInstallerPanel>(w, h);
  addChild(managerInstallerPanel_);
  managerInstallerPanel_->hide();

  banners_ = std::make_shared<engine::gameFeatures::notificationDirector::NotificationDirector>(
      *Main::animClock, w, h);
  addChild(banners_);

  // The missions page: the bottom bar shows and hides it.
  missionsPanel_ = std::make_shared<MissionsPanel>(w, h, *money_, *stars_, *informator_, *banners_,
                                                   *flyingStars_, *levelAndXp_, *notifications_,
                                                   *soundController_, *playerInfo_);
  addChild(missionsPanel_);

  // The magazine page: the bottom bar shows and hides it.
  vorbisPanel_ = std::make_shared<VorbisPanel>(w, h, *rivals_, *notifications_, *soundController_);
  addChild(vorbisPanel_);

  // The settings, hidden until the top bar's settings button opens them.
  settingsPanel_ = std::make_shared<settingsPanel::SettingsPanel>(w, h, *settings_, *informator_);
  addChild(settingsPanel_);
  settingsPanel_->hide();

  // The business card, hidden until a business row's picture opens it.
  businessControlPanel_ =
      std::make_shared<BusinessControlPanel>(w, h, *upgrades_, *soundController_, *popUpText_);
  addChild(businessControlPanel_);
  businessControlPanel_->hide();

  // The crypto exchange, hidden until its venture card opens it; just above the main layout.
  miningPanel_ = std::make_shared<MiningPanel>(*money_, *informator_, *popUpText_, w, h,
                                               *soundController_, *cryptoNotifications_);
  addChildAt(miningPanel_, getChildIndex(mainLayout_.get()) + 1);
  businessesPanel::mainPanel::MiniGamePanels ventures;
  ventures.showMining = [p = miningPanel_.get()] { p->show(); };
  ventures.bytecoinProfit = [p = miningPanel_.get()] { return p->getBytecoinPotencialProfit(); };
  ventures.gigacoinProfit = [p = miningPanel_.get()] { return p->getGigacoinPotencialProfit(); };
  ventures.teracoinProfit = [p = miningPanel_.get()] { return p->getTeracoinPotencialProfit(); };

  // The pyramid game, hidden until its venture card opens it; just above the crypto exchange.
  pyramidPanel_ = std::make_shared<PyramidPanel>(*money_, w, h, *soundController_, *informator_);
  addChildAt(pyramidPanel_, getChildIndex(miningPanel_.get()) + 1);
  pyramidPanel_->hide();
  ventures.showPyramid = [p = pyramidPanel_.get()] { p->show(); };
  ventures.pyramidWinsPercent = [p = pyramidPanel_.get()] { return p->getWinsPercent(); };
  ventures.pyramidAveragePercent = [p = pyramidPanel_.get()] { return p->getAveragePercent(); };
  ventures.pyramidAverageMultiplier = [p = pyramidPanel_.get()] {
    return p->getAverageMultiplier();
  };

  // The film studio, hidden until its venture card opens it; just above the pyramid game.
  filmsPanel_ = std::make_shared<filmsPanel::FilmsPanel>(w, h, *money_, *informator_);
  addChildAt(filmsPanel_, getChildIndex(pyramidPanel_.get()) + 1);
  filmsPanel_->hide();
  ventures.showFilms = [p = filmsPanel_.get()] { p->show(); };

  // The business list: 340 wide and centred on wide canvases, the whole width otherwise.
  const double listWidth = 340 < 0.9 * w ? 340 : w;
  businessesPanel::RowServices services;
  services.playSound = [this](const std::string& name) { playSound(name); };
  services.showPopUp = [this](const std::string& text, velora::Point at, double size,
                              std::uint32_t color) {
    popUpText_->showText(at, text, AppFonts::MONEY_AND_STARS_ECOFONT, color, -50, 0.5, 0, 1,
                         static_cast<int>(size));
  };
  services.openBusinessCard = [this](Business& business) {
    businessControlPanel_->changeBusiness(business);
    businessControlPanel_->show();
  };
  services.flyStars = [this](int stars, velora::Point from) {
    flyingStars_->anim(ExpansionTypes::STARS, stars, from);
  };
  businessesPanel_ = std::make_shared<BusinessesPanel>(
      listWidth, h - BARS_HEIGHT, *resources_, *money_, *stars_, *informator_, *managers_,
      *levelAndXp_, *upgrades_, services, listWidth == w, activators_.get(), ventures);
  businessesPanel_->setPosition((w - listWidth) / 2, LIST_TOP);
  mainLayout_->addChildAt(businessesPanel_, 0);
  if (listWidth < w) {
    movingBackground_ = std::make_shared<MovingBackground>(
        w, h - BARS_HEIGHT, &businessesPanel_->getScrollContainer());
    movingBackground_->setY(LIST_TOP);
    mainLayout_->addChildAt(movingBackground_, 0);
    auto bar = std::make_shared<other::ScrollBar>(h - 247, businessesPanel_->getScrollContainer());
    bar->setPosition(businessesPanel_->x() + listWidth + 15, 188.5);
    scrollBar_ = bar;
    mainLayout_->addChild(bar);
  }

  // The bank page: the bottom bar shows and hides it.
  bankPanel_ = std::make_shared<BankPanel>(*money_, *informator_, w, h);
  addChild(bankPanel_);

  // The market page; the appointment grid joins it once the game screen builds one.
  marketPanel_ = std::make_shared<MarketPanel>(
      *informator_, *resources_, *money_, *managers_, managerInstallerPanel_.get(), w, h, *salesStatistics_,
      *soundController_, *notifications_, popUpText_.get(), *stars_, adsDirector_.get(),
      flyingStars_.get(), musicController_.get(), businessesPanel_.get(), *resourceFocus_);
  addChild(marketPanel_);

  // The three-gifts game, opened only by the bonus offer; brought to the very top below.
  miniGame3cup_ = std::make_shared<miniGame3cup::MiniGame3cup>(w, h, *adsDirector_, *money_);
  addChild(miniGame3cup_);
  miniGame3cup_->hide();

  topPanel_ = std::make_shared<TopPanel>(
      *Main::velora, *money_, *stars_, [this] { settingsPanel_->show(); }, w, *resources_, *storage_,
      [this](const std::string& name) { playSound(name); }, *informator_, *resourceFocus_,
      *cryptoNotifications_);
  addChild(topPanel_);
  // The bonus offer exists only in the store build.
  if (std::string(Main::versionType) == Main::PLAY_MARKET) {
    bonusButton_ = std::make_shared<topPanel::BonusButton>(
        *adsDirector_, [this](const std::string& name) { playSound(name); }, *miniGame3cup_);
    topPanel_->setBonusButton(bonusButton_, [b = bonusButton_.get()] { b->onStart(); });
  }

  mVideoLoadingPanel = std::make_shared<marketPanel::VideoLoadingPanel>(w, h);
  addChild(mVideoLoadingPanel);
  mVideoLoadingPanel->hide();

  bottomPanel_ = std::make_shared<BottomPanel>(
      w, *stars_, [this](const std::string& name) { playSound(name); }, *notifications_, bankPanel_,
      "id1", marketPanel_, GameIds::MARKET_PANEL, vorbisPanel_, GameIds::VORBIS_PANEL,
      missionsPanel_, GameIds::MISSIONS_PANEL);
  bottomPanel_->setY(h);
  addChild(bottomPanel_);

  // The mentor's story; no child: its speeches and dialogs go through the director.
  storyDirector_ =
      std::make_unique<StoryDirector>(w, h, *director_, *money_, *stars_, *businessesPanel_);

  interstitialCap = std::make_shared<InterstitialCap>(w, h);
  addChild(interstitialCap);
  interstitialCap->hide();

  // The saved objects, in the order of writing and restoring.
  moneyAndStars_ = std::make_unique<otherStoreObjects::MoneyAndStars>(*money_, *stars_);
  settingsStore_ = std::make_unique<engine::storageSystem::StoreObjectForSettings>(*settings_);
  storage_->add("n1", *moneyAndStars_);
  storage_->add("n1_0", *settingsStore_);
  storage_->add("n1_1", *resources_);
  storage_->add("n1_3", *levelAndXp_);
  storage_->add("n1_2", *managers_);
  storage_->add("n1_4", *upgrades_);
  storage_->add("n1_5", *rivals_);
  storage_->add("n2", *missionsPanel_);
  storage_->add("n3", *bankPanel_);
  storage_->add("n4", *businessesPanel_);
  storage_->add("n5", *vorbisPanel_);
  storage_->add("n6", *storyDirector_);
  storage_->add("n7", *gameStatistics_);
  storage_->add("n8", *miningPanel_);
  storage_->add("n9", *activators_);
  storage_->add("n10", *playerInfo_);
  storage_->add("n11", *marketPanel_);
  storage_->add("n12", *salesStatistics_);
  storage_->add("n13", *pyramidPanel_);
  storage_->add("n14", *adsDirector_);
  storage_->add("n15", *bunnyCollector_);
  storage_->add("n16", *bottomPanel_);
  storage_->restore();

  upgrades_->setAdditionalValues(*businessesPanel_);
  managerInstallerPanel_->setAdditionalValues(*businessesPanel_);
  businessControlPanel_->setAdditionalValues(*businessesPanel_);

  addChild(flyingStars_);
  addChild(managerInstallerPanel_);
  addChild(banners_);
  addChild(popUpText_);
  addChild(director_);
  addChild(miniGame3cup_);

  if (stage) {
    stage->addEventListener(velora::Stage::ACTIVATE, this, &GameDisplay::onStageActivate);
    stage->addEventListener(velora::Stage::DEACTIVATE, this, &GameDisplay::onStageDeactivate);
  }
  businessesPanel_->getScrollContainer().allowMouseWheel();
}

void GameDisplay::onStart() {
  if (started_) return;
  started_ = true;
  moneyStatistics_->onStart();
  rivals_->onStart();
  gameStatistics_->onStart();
  upgrades_->onStart();
  managers_->onStart();
  settingsPanel_->onStart();
  musicController_->onStart();
  soundController_->onStart();
  vorbisPanel_->onStart();
  topPanel_->start();
  businessesPanel_->start();
  bankPanel_->onStart();
  marketPanel_->start();
  missionsPanel_->start();
  storyDirector_->onStart();
  resourceStatistics_->start();
  miningPanel_->onStart();
  activators_->onStart();
  adsDirector_->onStart();
  bunnyCollector_->onStart();
}

void GameDisplay::onStageActivate() { musicController_->onActivate(); }

void GameDisplay::onStageDeactivate() { musicController_->onDeactivate(); }

void GameDisplay::onPanelShow() {
  if (!mainLayout_) return;
  if (!blur_) blur_ = std::make_shared<velora::BlurFilter>(0, 0.25);
  // Every show freezes afresh: the list is drawn once more and then held still.
  mainLayout_->setFilter(blur_);
  blur_->cache();
  if (businessesPanel_) businessesPanel_->getScrollContainer().banMouseWheel();
}

void GameDisplay::onPanelHide() {
  if (!blur_ || !mainLayout_) return;
  mainLayout_->setFilter(nullptr);
  blur_->clearCache();
  if (businessesPanel_) businessesPanel_->getScrollContainer().allowMouseWheel();
}

}  // namespace gameDisplay
