/*
 * Turns the page table into a tap script by playing it: each step finds its point on a live
 * GameScreen, is written down as a timed "down" and "up" line, and is then performed, so the next
 * step sees its result. The script's clock and the harness advance by the same amounts, which
 * keeps the two in step.
 */
#include "support/PageScript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "gameDisplay/GameDisplay.h"
#include "support/GameScreen.h"
#include "support/Pages.h"
#include "velora/Clock.h"
#include "velora/Stage.h"
#include "velora/Velora.h"

namespace benchsupport {

PageScript scriptOfPages(int windowW, int windowH, const PageScript::Options& options) {
  PageScript script;
  GameScreen screen(windowW, windowH);
  gameDisplay::GameDisplay& g = *screen.game().game();
  velora::Velora& v = screen.velora();
  const double holdMs = TAP_FRAMES * velora::Clock::FRAME_MS;
  double at = options.startMs;
  int taps = 0;
  char line[96];
  // Plays one tap in the harness as the game will get it, and writes it down.
  auto tap = [&](const PlayerStep& s, double waitMs) {
    velora::Point p = s.tapAt(g);
    // The script is in window pixels, while the harness takes its touches in stage coordinates.
    velora::Point px = v.stage().stageToWindow(p.x, p.y);
    int x = static_cast<int>(std::lround(px.x)), y = static_cast<int>(std::lround(px.y));
    std::snprintf(line, sizeof line, "%.0f down %d %d\n%.0f up %d %d\n", at, x, y, at + holdMs, x,
                  y);
    script.text += line;
    ++taps;
    v.touchDownAt(p.x, p.y);
    screen.game().advance(holdMs);
    v.touchUpAt(p.x, p.y);
    // waitMs counts from the press and includes the hold, so it must not be shorter than holdMs.
    screen.game().advance(waitMs - holdMs);
    at += waitMs;
  };
  auto fail = [&](const Page& page, const char* what) {
    if (script.error.empty()) script.error = "the " + page.name + " page did not " + what;
  };
  for (int round = 0; round < options.rounds; ++round)
    for (const Page& page : pages()) {
      const auto& only = options.only;
      if (!only.empty() && std::find(only.begin(), only.end(), page.name) == only.end()) continue;
      bool byTaps = true;
      for (const auto* steps : {&page.open, &page.view, &page.close})
        for (const PlayerStep& s : *steps) byTaps = byTaps && s.tapAt;
      if (!byTaps) continue;
      for (std::size_t i = 0; i < page.open.size(); ++i) {
        bool last = i + 1 == page.open.size();
        // Before the tap is played, taps is its index: 0 for the script's first.
        if (last) script.openingTaps.push_back(taps);
        // With openingMs 1000, a hold of about 70 and the default step, the wait is 1070 rather
        // than 600, leaving the full 1000 after release.
        tap(page.open[i],
            last ? std::max(options.stepMs, page.openingMs + holdMs) : options.stepMs);
      }
      for (const PlayerStep& s : page.view) tap(s, options.stepMs);
      // Checked after the view steps, because isOpen can also ask for the right tab or magazine
      // page.
      if (!page.isOpen(g)) fail(page, "open");
      for (const PlayerStep& s : page.close) tap(s, options.stepMs);
      if (page.isOpen(g)) fail(page, "close");
      script.pages.push_back(page.name);
    }
  script.endMs = at;
  if (options.quit) {
    std::snprintf(line, sizeof line, "%.0f quit\n", at);
    script.text += line;
  }
  return script;
}

}  // namespace benchsupport
