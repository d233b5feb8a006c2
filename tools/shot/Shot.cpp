#include "shot/Shot.h"

#include <cctype>
#include <memory>

#include "AppSettings.h"
#include "AppStrings.h"
#include "Main.h"
#include "engine/appStringsSystem/AppStringsControl.h"
#include "engine/appStringsSystem/Languages.h"
#include "engine/gameFeatures/director/Director.h"
#include "gameDisplay/BottomPanel.h"
#include "gameDisplay/GameDisplay.h"
#include "kel/utils/StageSizeCalculator.h"
#include "platform/AdNetwork.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/FakeHttp.h"
#include "platform/Http.h"
#include "platform/MemoryStore.h"
#include "platform/SilentAudio.h"
#include "shot/SceneRegistry.h"
#include "velora/App.h"
#include "velora/Screenshot.h"
#include "velora/Stage.h"
#include "velora/Velora.h"

namespace shot {

using engine::appStringsSystem::AppStringsControl;

std::unique_ptr<Shot> Shot::open(const Options& options, std::string& error) {
  const SceneRegistry::Scene* scene = SceneRegistry::find(options.scene);
  if (!scene) {
    error = "no scene " + options.scene;
    return nullptr;
  }
  std::unique_ptr<Shot> s(new Shot);
  s->options_ = options;
  s->ads_ = platform::AdNetwork::setFactory(nullptr);
  platform::AdNetwork::setFactory(s->ads_);
  // A shot shows a fresh run in its language, never touches the player's saves and is silent.
  platform::PersistentStore::setDefault(std::make_shared<platform::MemoryStore>());
  platform::Audio::setDefault(std::make_shared<platform::SilentAudio>());
  // No network: the consent check hears at once that the player is outside the EEA.
  auto http = std::make_shared<platform::FakeHttp>();
  http->respond(R"({"is_request_in_eea_or_unknown": false})");
  platform::Http::setDefault(http);
  platform::Device::overrideLanguage(options.lang);
  AppSettings::customLang = "";
  AppSettings::isLite = false;
  AppStringsControl::resetForTests();
  AppStringsControl::init(AppStrings::aLangs);
  AppStringsControl::setLang(engine::appStringsSystem::Languages::pick(options.lang, ""));

  double w = options.stageW, h = options.stageH;
  if (!(w > 0) || !(h > 0)) {
    velora::Rect fit = kel::utils::StageSizeCalculator::calculate(
        double(options.windowW) / options.windowH, 303, 540);
    w = fit.width;
    h = fit.height;
  }
  s->clock_.makeCurrent();
  s->velora_ = std::make_unique<velora::Velora>(w, h, options.windowW, options.windowH, &s->clock_);
  scene->build(*s->velora_);
  s->frames(1);
  // A scene that starts the app is built once the game screen stands, as a player first sees
  // it; the consent form, where it is shown, stops it.
  constexpr int MAX_START_FRAMES = 180;
  auto* game = gameDisplay::GameDisplay::instance;
  for (int i = 0; i < MAX_START_FRAMES && Main::velora == s->velora_.get(); ++i) {
    game = gameDisplay::GameDisplay::instance;
    if (game && game->isCreated()) break;
    s->frames(1);
  }
  if (scene->setUp) {
    if (!game || !game->isCreated() || Main::velora != s->velora_.get()) {
      error = "the game screen of scene " + options.scene + " did not come up";
      return nullptr;
    }
    if (auto* mentor = game->getDirector()) mentor->setVisible(false);
    // The start's notices rise over the bottom bar and go; the page a scene opens is then
    // not covered by them.
    constexpr int MAX_NOTICE_FRAMES = 600;
    for (int i = 0; i < MAX_NOTICE_FRAMES && game->getBottomPanel()->getCloud(); ++i) s->frames(1);
    scene->setUp(*game, *s->velora_);
  }
  s->clock_.advance(scene->settleMs);
  return s;
}

void Shot::tapOn(velora::Velora& v, const velora::DisplayObject& o) {
  const velora::Rect b = o.getBounds(&v.stage());
  const double x = b.x + b.width / 2, y = b.y + b.height / 2;
  v.touchDownAt(x, y);
  velora::Clock::current().advance(TAP_FRAMES * velora::Clock::FRAME_MS);
  v.touchUpAt(x, y);
  velora::Clock::current().advance(velora::Clock::FRAME_MS);
}

Shot::~Shot() {
  velora_.reset();
  Main::velora = nullptr;
  Main::animClock = nullptr;
  platform::Audio::setDefault(nullptr);
  platform::Http::setDefault(nullptr);
  platform::PersistentStore::setDefault(nullptr);
  platform::Device::overrideLanguage("");
  platform::AdNetwork::setFactory(std::move(ads_));
}

void Shot::frames(int n) {
  for (int i = 0; i < n; ++i) clock_.advance(velora::Clock::FRAME_MS);
}

void Shot::play(const Step& step) {
  velora::Velora& v = *velora_;
  switch (step.kind) {
    case Step::Kind::Wait:
      clock_.advance(step.ms);
      break;
    case Step::Kind::Tap:
    case Step::Kind::Drag: {
      if (options_.log) {
        velora::Point p = v.stage().windowToStage(step.x1, step.y1);
        std::fprintf(options_.log, "%s %g,%g: canvas %.1f,%.1f",
                     Step::Kind::Tap == step.kind ? "tap" : "drag", step.x1, step.y1, p.x, p.y);
        if (step.kind == Step::Kind::Drag) {
          velora::Point q = v.stage().windowToStage(step.x2, step.y2);
          std::fprintf(options_.log, " to %g,%g: canvas %.1f,%.1f", step.x2, step.y2, q.x, q.y);
        }
        std::fprintf(options_.log, "\n");
      }
      // Window pixels, as the window hands a mouse button to the framework.
      v.touchDown(step.x1, step.y1);
      if (step.kind == Step::Kind::Tap) {
        frames(TAP_FRAMES);
        v.touchUp(step.x1, step.y1);
      } else {
        for (int i = 1; i <= DRAG_FRAMES; ++i) {
          double t = double(i) / DRAG_FRAMES;
          v.touchMove(step.x1 + (step.x2 - step.x1) * t, step.y1 + (step.y2 - step.y1) * t);
          frames(1);
        }
        v.touchUp(step.x2, step.y2);
      }
      frames(1);
      break;
    }
    case Step::Kind::Key:
      // One key a frame, with the codes the window gives for it.
      for (char32_t c : velora::App::characters(step.text.c_str())) {
        if (c == '\n') c = '\r';
        int key = c < 128 ? std::tolower(static_cast<int>(c)) : 0;
        v.keyUp(velora::App::keyCodeOf(key), c == '\r' ? 13 : static_cast<std::uint32_t>(c));
        frames(1);
      }
      break;
  }
}

SDL_Surface* Shot::render(velora::RendererKind kind) {
  return velora::Screenshot::render(*velora_, kind);
}

}  // namespace shot
