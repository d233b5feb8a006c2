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
#include "gameDisplay/BankPanel.h"
#include "gameDisplay/BottomPanel.h"
#include "gameDisplay/BunnyCollector.h"
#include "gameDisplay/BusinessControlPanel.h"
#include "gameDisplay/BusinessesPanel.h"
#include "gameDisplay/CurrentResourceFocus.h"
#include "gameDisplay/ExpansionTypes.h"
#include "gameDisplay/GameIds.h"
#include "gameDisplay/GameStatistics.h"
#include "gameDisplay/GameValues.h"
#include "gameDisplay/InterstitialCap.h"
#include "gameDisplay/LevelAndXp.h"
#include "gameDisplay/ManagerInstallerPanel.h"
#include "gameDisplay/Managers.h"
#include "gameDisplay/MarketPanel.h"
#include "gameDisplay/MiningPanel.h"
#include "gameDisplay/MissionsPanel.h"
#include "gameDisplay/MoneyStatistics.h"
#include "gameDisplay/MovingBackground.h"
#include "gameDisplay/MusicController.h"
#include "gameDisplay/MusicNames.h"
#include "gameDisplay/PlayerInfo.h"
#include "gameDisplay/PyramidPanel.h"
#include "gameDisplay/ResourceStatistics.h"
#include "gameDisplay/ResourceStorage.h"
#include "gameDisplay/ResourceTypes.h"
#include "gameDisplay/SalesStatistics.h"
#include "gameDisplay/SaveNotices.h"
#include "gameDisplay/SettingsKeys.h"
#include "gameDisplay/SoundController.h"
#include "gameDisplay/SoundsNames.h"
#include "gameDisplay/StoryDirector.h"
#include "gameDisplay/TopPanel.h"
#include "gameDisplay/Upgrades.h"
#include "gameDisplay/VorbisPanel.h"
#include "gameDisplay/filmsPanel/FilmsPanel.h"
#include "gameDisplay/marketPanel/VideoLoadingPanel.h"
#include "gameDisplay/miniGame3cup/MiniGame3cup.h"
#include "gameDisplay/other/ScrollBar.h"
#include "gameDisplay/otherStoreObjects/MoneyAndStars.h"
#include "gameDisplay/settingsPanel/SettingsPanel.h"
#include "gameDisplay/topPanel/BonusButton.h"
#include "gameDisplay/topRichestBusinessmans/TopRichestBusinessmans.h"
#include "platform/AdNetwork.h"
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
  if (adsDirector_ && adsDirector_->getAdmob()) adsDirector_->getAdmob()->removeListenersOf(this);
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
  popUpText_ = std::make_shared<PopUpText>(*Main::animClock);

  mainLayout_ = std::make_shared<velora::Sprite>();
  mainLayout_->setName("mainLayout");

  flyingStars_ = std::make_shared<ExpansionAndMoving>(*Main::animClock);
  flyingStars_->addTexture(TextureStorage::tStar(), ExpansionTypes::STARS, Main::scaleFHDtoCD);
  flyingStars_->setFinishPoint({w - 35, 15});

  managerInstallerPanel_ = std::make_shared<ManagerInstallerPanel>(w, h);
  managerInstallerPanel_->hide();

  banners_ = std::make_shared<engine::gameFeatures::notificationDirector::NotificationDirector>(
      *Main::animClock, w, h);

  // The missions page: the bottom bar shows and hides it.
  missionsPanel_ = std::make_shared<MissionsPanel>(w, h, *money_, *stars_, *informator_, *banners_,
                                                   *flyingStars_, *levelAndXp_, *notifications_,
                                                   *soundController_, *playerInfo_);

  // The magazine page: the bottom bar shows and hides it.
  vorbisPanel_ = std::make_shared<VorbisPanel>(w, h, *rivals_, *notifications_, *soundController_);

  // The settings, hidden until the top bar's settings button opens them.
  settingsPanel_ = std::make_shared<settingsPanel::SettingsPanel>(w, h, *settings_, *informator_);
  settingsPanel_->hide();

  // The business card, hidden until a business row's picture opens it.
  businessControlPanel_ =
      std::make_shared<BusinessControlPanel>(w, h, *upgrades_, *soundController_, *popUpText_);
  businessControlPanel_->hide();

  // The crypto exchange, hidden until its venture card opens it.
  miningPanel_ = std::make_shared<MiningPanel>(*money_, *informator_, *popUpText_, w, h,
                                               *soundController_, *cryptoNotifications_);
  businessesPanel::mainPanel::MiniGamePanels ventures;
  ventures.showMining = [p = miningPanel_.get()] { p->show(); };
  ventures.bytecoinProfit = [p = miningPanel_.get()] { return p->getBytecoinPotencialProfit(); };
  ventures.gigacoinProfit = [p = miningPanel_.get()] { return p->getGigacoinPotencialProfit(); };
  ventures.teracoinProfit = [p = miningPanel_.get()] { return p->getTeracoinPotencialProfit(); };

  // The pyramid game, hidden until its venture card opens it.
  pyramidPanel_ = std::make_shared<PyramidPanel>(*money_, w, h, *soundController_, *informator_);
  pyramidPanel_->hide();
  ventures.showPyramid = [p = pyramidPanel_.get()] { p->show(); };
  ventures.pyramidWinsPercent = [p = pyramidPanel_.get()] { return p->getWinsPercent(); };
  ventures.pyramidAveragePercent = [p = pyramidPanel_.get()] { return p->getAveragePercent(); };
  ventures.pyramidAverageMultiplier = [p = pyramidPanel_.get()] {
    return p->getAverageMultiplier();
  };

  // The film studio, hidden until its venture card opens it.
  filmsPanel_ = std::make_shared<filmsPanel::FilmsPanel>(w, h, *money_, *informator_);
  filmsPanel_->hide();
  ventures.showFilms = [p = filmsPanel_.get()] { p->show(); };

  // The business list: 340 wide and centred on wide canvases, the whole width otherwise.
  const double listWidth = 340 < 0.9 * w ? 340 : w;
  businessesPanel::RowServices services;
  services.playSound = [this](const std::string& name) { playSound(name); };
  services.showPopUp = [this](const std::string& text, velora::Point at, double size,
                              std::uint32_t color) {
    // Rises 50 units while it fades out in 0.8 s, a little narrowed.
    popUpText_->showText(at, text, AppFonts::NEW_MAIN_FONT, color, -50, 0.8, 0, 0.95,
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
    movingBackground_ = std::make_shared<MovingBackground>(w, h - BARS_HEIGHT,
                                                           &businessesPanel_->getScrollContainer());
    movingBackground_->setY(LIST_TOP);
    mainLayout_->addChildAt(movingBackground_, 0);
    auto bar = std::make_shared<other::ScrollBar>(h - 247, businessesPanel_->getScrollContainer());
    bar->setPosition(businessesPanel_->x() + listWidth + 15, 188.5);
    scrollBar_ = bar;
    mainLayout_->addChild(bar);
  }

  // The bank page: the bottom bar shows and hides it.
  bankPanel_ = std::make_shared<BankPanel>(*money_, *informator_, w, h);

  // The market page; its manager cards open the appointment grid made above.
  marketPanel_ = std::make_shared<MarketPanel>(
      *informator_, *resources_, *money_, *managers_, managerInstallerPanel_.get(), w, h,
      *salesStatistics_, *soundController_, *notifications_, popUpText_.get(), *stars_,
      adsDirector_.get(), flyingStars_.get(), musicController_.get(), businessesPanel_.get(),
      *resourceFocus_);

  // The three-gifts game, opened only by the bonus offer.
  miniGame3cup_ = std::make_shared<miniGame3cup::MiniGame3cup>(w, h, *adsDirector_, *money_);
  miniGame3cup_->hide();

  topPanel_ = std::make_shared<TopPanel>(
      *Main::velora, *money_, *stars_, [this] { settingsPanel_->show(); }, w, *resources_,
      *storage_, [this](const std::string& name) { playSound(name); }, *informator_,
      *resourceFocus_, *cryptoNotifications_);
  // The bonus offer exists only in the store build.
  if (std::string(Main::versionType) == Main::PLAY_MARKET) {
    bonusButton_ = std::make_shared<topPanel::BonusButton>(
        *adsDirector_, [this](const std::string& name) { playSound(name); }, *miniGame3cup_);
    topPanel_->setBonusButton(bonusButton_, [b = bonusButton_.get()] { b->onStart(); });
  }

  mVideoLoadingPanel = std::make_shared<marketPanel::VideoLoadingPanel>(w, h);
  mVideoLoadingPanel->hide();

  bottomPanel_ = std::make_shared<BottomPanel>(
      w, *stars_, [this](const std::string& name) { playSound(name); }, *notifications_, bankPanel_,
      "id1", marketPanel_, GameIds::MARKET_PANEL, vorbisPanel_, GameIds::VORBIS_PANEL,
      missionsPanel_, GameIds::MISSIONS_PANEL);
  bottomPanel_->setY(h);

  // The mentor's story; no child: its speeches and dialogs go through the director.
  storyDirector_ =
      std::make_unique<StoryDirector>(w, h, *director_, *money_, *stars_, *businessesPanel_);

  interstitialCap = std::make_shared<InterstitialCap>(w, h);
  interstitialCap->hide();

  // The saved objects, in the order of writing and restoring. Managers come before the
  // businesses, which name their managers.
  moneyAndStars_ = std::make_unique<otherStoreObjects::MoneyAndStars>(*money_, *stars_);
  settingsStore_ = std::make_unique<engine::storageSystem::StoreObjectForSettings>(*settings_);
  const std::pair<const char*, engine::storageSystem::IStoreObject*> records[] = {
      {"n1", moneyAndStars_.get()},   {"n1_0", settingsStore_.get()},
      {"n1_1", resources_.get()},     {"n1_3", levelAndXp_.get()},
      {"n1_2", managers_.get()},      {"n1_4", upgrades_.get()},
      {"n1_5", rivals_.get()},        {"n2", missionsPanel_.get()},
      {"n3", bankPanel_.get()},       {"n4", businessesPanel_.get()},
      {"n5", vorbisPanel_.get()},     {"n6", storyDirector_.get()},
      {"n7", gameStatistics_.get()},  {"n8", miningPanel_.get()},
      {"n9", activators_.get()},      {"n10", playerInfo_.get()},
      {"n11", marketPanel_.get()},    {"n12", salesStatistics_.get()},
      {"n13", pyramidPanel_.get()},   {"n14", adsDirector_.get()},
      {"n15", bunnyCollector_.get()}, {"n16", bottomPanel_.get()},
  };
  for (const auto& [name, object] : records) storage_->add(name, *object);
  // The money and the businesses: a save in which none of their numbers can be used holds no
  // game to go on with.
  storage_->setProgressRecords({"n1", "n4"});
  storage_->restore();
  // What the app-level and the game restore met is told at once, later troubles after a save.
  saveNotices_ = std::make_unique<SaveNotices>(platform::PersistentStore::defaultStore(), *banners_,
                                               w, STORAGE_NAME);
  saveNotices_->check();
  topPanel_->setAfterSave([this] { saveNotices_->check(); });

  upgrades_->setAdditionalValues(*businessesPanel_);
  managerInstallerPanel_->setAdditionalValues(*businessesPanel_);
  businessControlPanel_->setAdditionalValues(*businessesPanel_);

  for (const auto& layer : stackingOrder()) addChild(layer);

  if (stage) {
    stage->addEventListener(velora::Stage::ACTIVATE, this, &GameDisplay::onStageActivate);
    stage->addEventListener(velora::Stage::DEACTIVATE, this, &GameDisplay::onStageDeactivate);
  }
  businessesPanel_->getScrollContainer().allowMouseWheel();
}

std::vector<std::shared_ptr<velora::DisplayObject>> GameDisplay::stackingOrder() const {
  // Bottom to top. The pages sit under the settings and the card, which open over them.
  return {mainLayout_,    miningPanel_,
          pyramidPanel_,  filmsPanel_,
          bankPanel_,     marketPanel_,
          missionsPanel_, vorbisPanel_,
          settingsPanel_, businessControlPanel_,
          topPanel_,      mVideoLoadingPanel,
          bottomPanel_,   interstitialCap,
          flyingStars_,   managerInstallerPanel_,
          banners_,       popUpText_,
          director_,      miniGame3cup_};
}

std::vector<GameDisplay::StartStep> GameDisplay::startSteps() {
  // The order carries dependencies: the ranking places the player by the money statistics'
  // capital and must publish the place before the missions test it; the businesses publish
  // their income before the bank computes its first loans; the resource statistics follow the
  // missions, so production chains count only this run.
  return {
      {"MoneyStatistics", [this] { moneyStatistics_->onStart(); }},
      {"TopRichestBusinessmans", [this] { rivals_->onStart(); }},
      {"GameStatistics", [this] { gameStatistics_->onStart(); }},
      {"Upgrades", [this] { upgrades_->onStart(); }},
      {"Managers", [this] { managers_->onStart(); }},
      {"SettingsPanel", [this] { settingsPanel_->onStart(); }},
      {"MusicController", [this] { musicController_->onStart(); }},
      {"SoundController", [this] { soundController_->onStart(); }},
      {"VorbisPanel", [this] { vorbisPanel_->onStart(); }},
      {"TopPanel", [this] { topPanel_->start(); }},
      {"BusinessesPanel", [this] { businessesPanel_->start(); }},
      {"BankPanel", [this] { bankPanel_->onStart(); }},
      {"MarketPanel", [this] { marketPanel_->start(); }},
      {"MissionsPanel", [this] { missionsPanel_->start(); }},
      {"ResourceStatistics", [this] { resourceStatistics_->start(); }},
      {"StoryDirector", [this] { storyDirector_->onStart(); }},
      {"MiningPanel", [this] { miningPanel_->onStart(); }},
      {"Activators", [this] { activators_->onStart(); }},
      {"AdsDirector",
       [this] {
         adsDirector_->onStart();
         holdBannersUnderAds();
       }},
      {"BunnyCollector", [this] { bunnyCollector_->onStart(); }},
  };
}

std::vector<std::string> GameDisplay::startOrder() {
  std::vector<std::string> names;
  for (const StartStep& step : startSteps()) names.push_back(step.name);
  return names;
}

void GameDisplay::onStart() {
  if (started_) return;
  started_ = true;
  for (const StartStep& step : startSteps()) step.start();
}

void GameDisplay::holdBannersUnderAds() {
  platform::AdNetwork* network = adsDirector_->getAdmob();
  if (!network) return;
  // The launch ad opens a second or two into the run, over the notices of the saves: they wait
  // under any ad and are read once it has closed.
  network->addEventListener(platform::AdNetwork::OPENED, this, &GameDisplay::onAdOpened);
  network->addEventListener(platform::AdNetwork::CLOSED, this, &GameDisplay::onAdClosed);
}

void GameDisplay::onAdOpened() { banners_->hold(); }

void GameDisplay::onAdClosed() { banners_->release(); }

void GameDisplay::onStageActivate() { musicController_->onActivate(); }

void GameDisplay::onStageDeactivate() {
  musicController_->onDeactivate();
  // A phone may end an app in the background without a word: what was played is written now.
  if (topPanel_) topPanel_->saveQuietly();
}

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
