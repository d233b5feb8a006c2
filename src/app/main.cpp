// The game's executable: window, renderer and main loop.
#include "Main.h"

#include <SDL.h>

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
#include <vector>

#include "MainVelora.h"
#include "gameDisplay/GameDisplay.h"
#include "platform/Device.h"
#include "velora/App.h"

namespace {

// A memory figure of this process from /proc/self/status ("VmRSS", "VmHWM"...) in kB, 0 where
// the system doesn't tell.
long memoryKb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field + ":", 0) == 0)
      return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
  return 0;
}

long long steadyNs(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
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
      std::printf("first_game_frame_ns %lld\n", steadyNs(now));
      std::fflush(stdout);
    } else if (now - *shownAt >= std::chrono::seconds(1) && app) {
      std::printf("rss_kb %ld\n", memoryKb("VmRSS"));
      std::fflush(stdout);
      app->quit();
    }
  };
}

// For the benchmarks that play the real game (TYCOON_PLAY names a script): once the game
// screen stands, sends the script's taps as mouse buttons, one line each, "MS down X Y" or
// "MS up X Y" (ms after the screen's first frame, window points), until "MS quit", which prints
// the peak resident memory and quits. TYCOON_FRAME_LOG names a file that gets the steady-clock
// moment (ns) of every frame shown from the screen's first frame on and of every tap sent.
struct Cue {
  double ms;
  std::string what;
  int x, y;
};

std::function<void()> scriptPlayer(velora::App* const& app, const char* script,
                                   const char* frameLog) {
  std::vector<Cue> cues;
  if (script && *script) {
    std::ifstream in(script);
    Cue c;
    while (in >> c.ms >> c.what) {
      c.x = c.y = 0;
      if (c.what != "quit" && !(in >> c.x >> c.y)) break;
      cues.push_back(c);
    }
  }
  std::shared_ptr<std::FILE> log;
  if (frameLog && *frameLog)
    if (std::FILE* f = std::fopen(frameLog, "w")) log.reset(f, std::fclose);
  using clock = std::chrono::steady_clock;
  return [&app, cues = std::move(cues), log, next = std::size_t(0),
          shownAt = std::optional<clock::time_point>()]() mutable {
    auto* game = gameDisplay::GameDisplay::instance;
    if (!game || !game->isCreated()) return;
    auto now = clock::now();
    if (!shownAt) shownAt = now;
    if (log) std::fprintf(log.get(), "frame %lld\n", steadyNs(now));
    double ms = std::chrono::duration<double, std::milli>(now - *shownAt).count();
    for (; next < cues.size() && cues[next].ms <= ms; ++next) {
      const Cue& c = cues[next];
      if (c.what == "quit") {
        if (log) std::fflush(log.get());
        std::printf("peak_rss_kb %ld\n", memoryKb("VmHWM"));
        std::fflush(stdout);
        if (app) app->quit();
        return;
      }
      SDL_Event e{};
      e.type = c.what == "down" ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      e.button.state = c.what == "down" ? SDL_PRESSED : SDL_RELEASED;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.clicks = 1;
      e.button.x = c.x;
      e.button.y = c.y;
      SDL_PushEvent(&e);
      if (log) std::fprintf(log.get(), "%s %lld\n", c.what.c_str(), steadyNs(clock::now()));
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
  std::vector<std::function<void()>> watchers;
  if (const char* report = std::getenv("TYCOON_START_REPORT"); report && *report)
    watchers.push_back(startWatcher(running));
  const char* script = std::getenv("TYCOON_PLAY");
  const char* frameLog = std::getenv("TYCOON_FRAME_LOG");
  if ((script && *script) || (frameLog && *frameLog))
    watchers.push_back(scriptPlayer(running, script, frameLog));
  if (!watchers.empty())
    options.onFrameShown = [watchers] {
      for (const auto& w : watchers) w();
    };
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
