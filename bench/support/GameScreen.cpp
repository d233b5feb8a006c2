#include "support/GameScreen.h"

#include <string>

#include "engine/Counter.h"
#include "engine/storageSystem/Data.h"
#include "engine/storageSystem/DataSaver.h"
#include "engine/storageSystem/Storage.h"
#include "gameDisplay/Business.h"
#include "gameDisplay/BusinessesPanel.h"
#include "gameDisplay/GameDisplay.h"
#include "gameDisplay/ManagerIds.h"
#include "gameDisplay/ResourceStorage.h"
#include "gameDisplay/ResourceTypes.h"
#include "gameDisplay/StoryDirector.h"
#include "gameDisplay/businessesPanel/mainPanel/MainPanel.h"
#include "platform/MemoryStore.h"
#include "platform/StoreValue.h"
#include "velora/Clock.h"
#include "velora/Random.h"

namespace benchsupport {

namespace {

const std::string MANAGER_IDS[12] = {gameDisplay::ManagerIds::ZAMES,
                                     gameDisplay::ManagerIds::RONALD,
                                     gameDisplay::ManagerIds::SMIDT,
                                     gameDisplay::ManagerIds::TORPEDA,
                                     "none1",
                                     "none2",
                                     "none3",
                                     "none4",
                                     "none5",
                                     "none6",
                                     "none7",
                                     "none8"};

testsupport::GameHarness::Options screen(int w, int h,
                                         std::shared_ptr<platform::PersistentStore> device) {
  testsupport::GameHarness::Options o;
  o.windowW = w;
  o.windowH = h;
  o.device = std::move(device);
  return o;
}

}  // namespace

void saveGameInFullSwing(int windowW, int windowH,
                         const std::shared_ptr<platform::PersistentStore>& store, bool quietStart) {
  // A first run that hands every business its manager and saves, so a later run restores a
  // game in full swing, as a player who comes back sees it.
  {
    testsupport::GameHarness first(screen(windowW, windowH, store));
    first.bootToGame();
    gameDisplay::GameDisplay* g = first.game();
    const auto& businesses = g->getBusinessPanel()->getBusinesses();
    for (std::size_t i = 0; i < businesses.size() && i < 12; ++i)
      businesses[i]->setDataArray(platform::StoreList{MANAGER_IDS[i], false});
    // Each venture card's [isLock].
    g->getBusinessPanel()->getMainPanel().setDataArray(platform::StoreList{
        platform::StoreList{false}, platform::StoreList{false}, platform::StoreList{false}});
    g->getMoney()->setNumber(4.2e15);
    g->getStars()->setNumber(500);
    for (const char* kind :
         {gameDisplay::ResourceTypes::WOOD, gameDisplay::ResourceTypes::TIMBER,
          gameDisplay::ResourceTypes::METAL, gameDisplay::ResourceTypes::PROCESSOR,
          gameDisplay::ResourceTypes::SMARTPHONE, gameDisplay::ResourceTypes::OIL,
          gameDisplay::ResourceTypes::CAR, gameDisplay::ResourceTypes::PROPERTY})
      g->getResourceStorage()->addResource(kind, 1e12);
    g->getGameStorage()->store();
  }
  if (!quietStart) return;
  // The records of the story director and of the ad director in the game store.
  engine::storageSystem::DataSaver saver(*store);
  saver.load(gameDisplay::GameDisplay::STORAGE_NAME);
  engine::storageSystem::Data story("n6");
  story.putArray(gameDisplay::StoryDirector::A_COMPLETE_FLAGS,
                 platform::StoreList(gameDisplay::StoryDirector::SCRIPTS, true));
  saver.addData(std::move(story));
  // As after a first run: no launch advertisement.
  engine::storageSystem::Data ads("n14");
  ads.putBoolean("isFirstRun", true);
  saver.addData(std::move(ads));
  saver.save(gameDisplay::GameDisplay::STORAGE_NAME);
}

GameScreen::GameScreen(int windowW, int windowH) : windowW_(windowW), windowH_(windowH) {
  // The same game in every run, so its pictures compare pixel by pixel.
  velora::Random::seed(1);
  auto saves = std::make_shared<platform::MemoryStore>();
  saveGameInFullSwing(windowW, windowH, saves);
  game_ = std::make_unique<testsupport::GameHarness>(screen(windowW, windowH, saves));
  game_->bootToGame();
  // Past the launch advertisement's countdown and the first banners.
  game_->advance(15000);
  // The bank page of the bottom bar, opened and closed again.
  velora::Stage& stage = velora().stage();
  double barY = stage.stageHeight() - 15;
  game_->tap(stage.stageWidth() * 0.3, barY);
  game_->advance(1500);
  game_->tap(stage.stageWidth() * 0.1, barY);
  game_->advance(1500);
}

GameScreen::~GameScreen() = default;

void GameScreen::playFrame() { game_->advance(velora::Clock::FRAME_MS); }

namespace {
std::unique_ptr<GameScreen> current;
}

GameScreen& gameScreenAt(int windowW, int windowH) {
  if (!current || current->windowWidth() != windowW || current->windowHeight() != windowH) {
    current.reset();
    current = std::make_unique<GameScreen>(windowW, windowH);
  }
  return *current;
}

void closeGameScreen() { current.reset(); }

}  // namespace benchsupport
