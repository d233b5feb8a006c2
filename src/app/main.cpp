// The game's executable: window, renderer and main loop.
#include "Main.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "MainVelora.h"
#include "gameDisplay/GameDisplay.h"
#include "platform/Device.h"
#include "velora/App.h"

namespace {

// Resident memory of this process in kB, 0 where the system doesn't tell.
long residentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return 0;
}

// For the start-up benchmark (TYCOON_START_REPORT set): prints the steady-clock moment of the
// game screen's first frame, then the resident memory once it has stood a second, and quits.
std::function<void()> startWatcher(velora::App* const& app) {
  using clock = std::chrono::steady_clock;
  return [&app, shownAt = std::optional<clock::time_point>()]() mutable {
    auto* game = gameDisplay::GameDisplay::instance;
    if (!game || !game->isCreated()) return;
    auto now = clock::now();
    if (!shownAt) {
      shownAt = now;
      std::printf("first_game_frame_ns %lld\n",
                  static_cast<long long>(
                      std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch())
                          .count()));
      std::fflush(stdout);
    } else if (now - *shownAt >= std::chrono::seconds(1) && app) {
      std::printf("rss_kb %ld\n", residentKb());
      std::fflush(stdout);
      app->quit();
    }
  };
}

bool parseSize(const char* s, int& w, int& h) {
  char* end = nullptr;
  long a = std::strtol(s, &end, 10);
  if (end == s || *end != 'x') return false;
  const char* rest = end + 1;
  long b = std::strtol(rest, &end, 10);
  if (end == rest || *end != '\0' || a < 1 || b < 1 || a > 8192 || b > 8192) return false;
  w = static_cast<int>(a);
  h = static_cast<int>(b);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  velora::App::Options options;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--lang") == 0 && i + 1 < argc) {
      platform::Device::overrideLanguage(argv[++i]);
    } else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc &&
               parseSize(argv[i + 1], options.windowWidth, options.windowHeight)) {
      ++i;
    } else {
      std::fprintf(stderr, "usage: tycoon [--lang CODE] [--size WxH]\n");
      return 2;
    }
  }
  velora::App* running = nullptr;
  if (const char* report = std::getenv("TYCOON_START_REPORT"); report && *report)
    options.onFrameShown = startWatcher(running);
  velora::App app(options);
  running = &app;
  // The stage owns the root, so the game is torn down with the framework, after its save.
  int code = 1;
  try {
    code =
        app.run([](velora::Velora& v) { Main::start(v); }, [](velora::Velora&) { Main::quit(); });
  } catch (const std::exception& e) {
    // A gap in the app's own files, such as a missing picture, ends the run naming it.
    std::fprintf(stderr, "tycoon: %s\n", e.what());
  }
  return code;
}
