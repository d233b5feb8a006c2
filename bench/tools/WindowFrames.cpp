// window-frames: the frames a player loses when a page opens, in a real window. Plays the game
// binary on a game in full swing in a window of the current display (xvfb-run gives one
// anywhere), opens the page by its taps again and again, and counts from the game's own log of
// its presents the intervals over a 60 Hz frame between each opening tap and the end of the
// page's opening.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/GameProcess.h"
#include "support/PageScript.h"
#include "support/Pages.h"
#include "support/PlayedGame.h"

namespace {

void usage() {
  std::fprintf(
      stderr,
      "usage: window-frames [--game PATH] [--size WxH] [--renderer software|gpu]\n"
      "                     [--page NAME] [--opens N]\n"
      "  --game      the game binary (default: the tycoon beside this program)\n"
      "  --size      window pixels (default 540x960); the display must hold them\n"
      "  --renderer  SDL's software renderer, or the default one of the display (gpu)\n"
      "  --page      the page opened (default bank)\n"
      "  --opens     how many times it is opened and closed (default 6: the first and five\n"
      "              more, whose median is told)\n");
}

constexpr double FRAME_60HZ_MS = 1000.0 / 60;
// How long the opening is watched after the first frame shown past the release (which a freeze
// of the page's show holds back) and the page's opening animation.
constexpr double WATCH_MS = 250;

// The 60 Hz frames that showed nothing new during an interval between two presents: one that
// spans n frames, to the nearest, loses n - 1, so the jitter of a present on time loses none.
int framesLost(double intervalMs) {
  return std::max(0, static_cast<int>(std::lround(intervalMs / FRAME_60HZ_MS)) - 1);
}

struct Opening {
  double longestMs = 0;  // the longest interval between two presents
  int over = 0;          // intervals over a 60 Hz frame
  int lost = 0;          // the 60 Hz frames that showed nothing new
};

// The presents from the press on, up to `to`.
Opening watch(const std::vector<long long>& frames, long long from, long long to) {
  Opening o;
  for (std::size_t i = 1; i < frames.size(); ++i) {
    if (frames[i] <= from || frames[i] > to) continue;
    double ms = double(frames[i] - frames[i - 1]) / 1e6;
    o.longestMs = std::max(o.longestMs, ms);
    if (ms > FRAME_60HZ_MS) ++o.over;
    o.lost += framesLost(ms);
  }
  return o;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  std::size_t n = v.size();
  return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path game = benchsupport::binDir() / "tycoon";
  int w = 540, h = 960, opens = 6;
  std::string renderer = "software", page = "bank";
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    const char* val = i + 1 < argc ? argv[i + 1] : nullptr;
    bool ok = val != nullptr;
    if (arg == "--game" && val) {
      game = val;
    } else if (arg == "--size" && val) {
      ok = std::sscanf(val, "%dx%d", &w, &h) == 2 && w > 0 && h > 0;
    } else if (arg == "--renderer" && val) {
      renderer = val;
      ok = renderer == "software" || renderer == "gpu";
    } else if (arg == "--page" && val) {
      page = val;
    } else if (arg == "--opens" && val) {
      opens = std::atoi(val);
      ok = opens > 0;
    } else {
      ok = false;
    }
    if (!ok) {
      usage();
      return 2;
    }
    ++i;
  }
  const benchsupport::Page* found = nullptr;
  for (const auto& p : benchsupport::pages())
    if (p.name == page) found = &p;
  if (!found) {
    std::fprintf(stderr, "window-frames: no page %s\n", page.c_str());
    return 2;
  }

  // The harness that finds the taps runs headless; the game gets the display.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchsupport::PageScript::Options options;
  options.only = {page};
  options.rounds = opens;
  options.stepMs = 1500;
  benchsupport::PageScript script = benchsupport::scriptOfPages(w, h, options);
  if (!script.error.empty() || script.openingTaps.empty()) {
    std::fprintf(stderr, "window-frames: %s\n",
                 script.error.empty() ? "no button opens that page" : script.error.c_str());
    return 1;
  }
  std::vector<std::string> env = {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER=dummy"};
  env.push_back(renderer == "software" ? "SDL_RENDER_DRIVER=software" : "SDL_RENDER_DRIVER");
  benchsupport::PlayedGame played = benchsupport::playGame(game, w, h, script, env);
  if (!played.error.empty()) {
    std::fprintf(stderr, "window-frames: %s\n", played.error.c_str());
    return 1;
  }

  std::printf("%s opened %d times in a %dx%d window, %s renderer\n", page.c_str(), opens, w, h,
              renderer.c_str());
  std::vector<double> longest, over, lost;
  for (std::size_t k = 0; k < script.openingTaps.size(); ++k) {
    auto tap = static_cast<std::size_t>(script.openingTaps[k]);
    if (tap >= played.ups.size()) break;
    auto shown = std::upper_bound(played.frames.begin(), played.frames.end(), played.ups[tap]);
    if (shown == played.frames.end()) break;
    long long to = *shown + static_cast<long long>((found->openingMs + WATCH_MS) * 1e6);
    Opening o = watch(played.frames, played.downs[tap], to);
    std::printf(
        "  open %zu: longest frame %.1f ms (%d frames lost), presents over %.1f ms: %d, frames "
        "lost in all: %d\n",
        k + 1, o.longestMs, framesLost(o.longestMs), FRAME_60HZ_MS, o.over, o.lost);
    // The first opening makes the page's pictures; the typical one comes after.
    if (k == 0 && script.openingTaps.size() > 1) continue;
    longest.push_back(o.longestMs);
    over.push_back(o.over);
    lost.push_back(o.lost);
  }
  std::printf(
      "median of the openings after the first: longest frame %.1f ms (%d frames lost), presents "
      "over %.1f ms: %.0f, frames lost in all: %.0f\n",
      median(longest), framesLost(median(longest)), FRAME_60HZ_MS, median(over), median(lost));
  std::printf("peak resident memory %.1f MB\n", double(played.peakRssKb) / 1024);
  return 0;
}
