// tycoon-shot: draws a scene headless with the software renderer and writes a PNG.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/MemoryStore.h"
#include "platform/SilentAudio.h"
#include "shot/SceneRegistry.h"
#include "velora/Clock.h"
#include "velora/Screenshot.h"
#include "velora/Velora.h"

namespace {

void usage() {
  std::fprintf(stderr,
               "usage: tycoon-shot [--size WxH] [--stage WxH] [--scene NAME] --out FILE.png\n"
               "                   [--wait MS] [--tap X,Y]... [--lang CODE]\n"
               "  --size   window pixels (default 540x960)\n"
               "  --stage  logical canvas units (default 540x960)\n"
               "  --lang   the device language (en, ru, es, ...)\n"
               "  --wait   plays MS of virtual time; --tap taps at stage units X,Y;\n"
               "           both run in the order given, after the scene is built\n"
               "  scenes:");
  for (auto& n : shot::SceneRegistry::names()) std::fprintf(stderr, " %s", n.c_str());
  std::fprintf(stderr, "\n");
}

bool pair(const char* s, char sep, double& a, double& b) {
  char* end = nullptr;
  a = std::strtod(s, &end);
  if (end == s || *end != sep) return false;
  const char* rest = end + 1;
  b = std::strtod(rest, &end);
  return end != rest && *end == '\0';
}

struct Step {
  bool tap;
  double a, b;
};

}  // namespace

int main(int argc, char** argv) {
  double winW = 540, winH = 960, stageW = 540, stageH = 960;
  std::string out, scene = shot::SceneRegistry::defaultName();
  std::vector<Step> steps;
  velora::RendererKind renderer = velora::RendererKind::Software;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    const char* val = i + 1 < argc ? argv[i + 1] : nullptr;
    bool ok = val != nullptr;
    if (arg == "--help" || arg == "-h") {
      usage();
      return 0;
    } else if (arg == "--size" && val) {
      ok = pair(val, 'x', winW, winH) && winW >= 1 && winH >= 1 && winW <= 8192 && winH <= 8192;
    } else if (arg == "--stage" && val) {
      ok = pair(val, 'x', stageW, stageH) && stageW > 0 && stageH > 0;
    } else if (arg == "--out" && val) {
      out = val;
    } else if (arg == "--lang" && val) {
      platform::Device::overrideLanguage(val);
    } else if (arg == "--renderer" && val) {
      ok = velora::Offscreen::kindByName(val, renderer);
    } else if (arg == "--scene" && val) {
      scene = val;
    } else if (arg == "--wait" && val) {
      char* end = nullptr;
      double ms = std::strtod(val, &end);
      ok = end != val && *end == '\0' && ms >= 0;
      steps.push_back({false, ms, 0});
    } else if (arg == "--tap" && val) {
      Step s{true, 0, 0};
      ok = pair(val, ',', s.a, s.b);
      steps.push_back(s);
    } else {
      ok = false;
    }
    if (!ok) {
      std::fprintf(stderr, "tycoon-shot: bad argument %s%s%s\n", arg.c_str(), val ? " " : "",
                   val ? val : "");
      usage();
      return 2;
    }
    ++i;
  }
  if (out.empty()) {
    usage();
    return 2;
  }
  auto build = shot::SceneRegistry::find(scene);
  if (!build) {
    std::fprintf(stderr, "tycoon-shot: no scene %s\n", scene.c_str());
    usage();
    return 2;
  }
  // Headless: no window is ever opened.
  if (renderer == velora::RendererKind::Software) setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (SDL_Init(renderer == velora::RendererKind::Software ? SDL_INIT_VIDEO : 0) != 0) {
    std::fprintf(stderr, "tycoon-shot: can't start SDL: %s\n", SDL_GetError());
    return 1;
  }
  // A shot shows a fresh run and never touches the player's saves.
  platform::PersistentStore::setDefault(std::make_shared<platform::MemoryStore>());
  // A picture has no sound.
  platform::Audio::setDefault(std::make_shared<platform::SilentAudio>());
  int code = 0;
  {
    velora::Clock clock;
    clock.makeCurrent();
    velora::Velora v(stageW, stageH, static_cast<int>(winW), static_cast<int>(winH), &clock);
    build(v);
    clock.advance(velora::Clock::FRAME_MS);
    for (const Step& s : steps) {
      if (s.tap) {
        v.touchDownAt(s.a, s.b);
        clock.advance(velora::Clock::FRAME_MS);
        v.touchUpAt(s.a, s.b);
        clock.advance(velora::Clock::FRAME_MS);
      } else {
        clock.advance(s.a);
      }
    }
    if (!velora::Screenshot::savePng(v, out, renderer)) {
      std::fprintf(stderr, "tycoon-shot: can't write %s: %s\n", out.c_str(), SDL_GetError());
      code = 1;
    }
  }
  SDL_Quit();
  return code;
}
