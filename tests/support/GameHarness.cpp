/*
 * Starts a whole game inside a test, with scripted ads, prepared HTTP answers, a set language and,
 * unless the options bring their own, saves in memory. The constructor installs these as
 * process-wide defaults, so they are in place before boot() starts Main. bootToGame() then
 * advances frames until game() finds a created game display.
 */
#include "support/GameHarness.h"

#include "Main.h"
#include "MainVelora.h"
#include "engine/gameFeatures/director/Director.h"
#include "gameDisplay/GameDisplay.h"
#include "platform/AdNetwork.h"
#include "platform/Device.h"
#include "platform/FakeHttp.h"
#include "platform/Http.h"
#include "platform/MemoryStore.h"
#include "platform/ScriptedAdNetwork.h"

namespace testsupport {

GameHarness::GameHarness() : GameHarness(Options{}) {}

GameHarness::GameHarness(Options options) : options_(std::move(options)) {
  saves_ = options_.saves ? options_.saves : std::make_shared<platform::MemoryStore>();
  // With neither store given, device_ and saves_ are the same object.
  device_ = options_.device ? options_.device : saves_;
  platform::PersistentStore::setDefault(device_);
  ads_ = std::make_shared<platform::ScriptedAdNetwork>();
  platform::AdNetwork::setFactory([ads = ads_] { return ads; });
  http_ = std::make_shared<platform::FakeHttp>();
  platform::Http::setDefault(http_);
  // Outside the EEA the consent gate lets the game through without a form.
  http_->respond(options_.inEea ? R"({"is_request_in_eea_or_unknown": true})"
                                : R"({"is_request_in_eea_or_unknown": false})");
  platform::Device::overrideLanguage(options_.language);
  ui_ = std::make_unique<VeloraHarness>(options_.windowW, options_.windowH, options_.windowW,
                                        options_.windowH);
}

GameHarness::~GameHarness() {
  // The game was started on ui_'s velora, so it goes first.
  root_.reset();
  ui_.reset();
}

void GameHarness::boot() { root_ = Main::start(ui_->velora()); }

// Gives up quietly after 600 frames, so game() can still be null afterwards.
void GameHarness::bootToGame() {
  boot();
  // The start-up timer, the consent gate's answer, then the loading display's two frames.
  for (int i = 0; i < 600 && !game(); ++i) advance(velora::Clock::FRAME_MS);
  if (!options_.storyShown && game() && game()->getDirector())
    game()->getDirector()->setVisible(false);
}

// Null until the current display is a GameDisplay that has finished being created.
gameDisplay::GameDisplay* GameHarness::game() const {
  if (!root_ || !root_->getDisplayDispetcher()) return nullptr;
  auto* d = root_->getDisplayDispetcher()->getCurrentDisplay();
  auto* g = dynamic_cast<gameDisplay::GameDisplay*>(d);
  return g && g->isCreated() ? g : nullptr;
}

}  // namespace testsupport
