/*
 * Puts a save and a tap script into a Home of its own, runs the game there as a child process and
 * turns the log it leaves into lists of times. Save and script come before the spawn, and the log
 * is read after finish.
 */
#include "support/PlayedGame.h"

#include <stdlib.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "platform/SqliteStore.h"
#include "support/GameProcess.h"
#include "support/GameScreen.h"
#include "velora/Random.h"

namespace benchsupport {

namespace {

// The game's save in the home's data folder, where the game finds it: the story told and no
// launch advertisement, so the game takes the script's taps at once.
void saveInFullSwing(const Home& home, int w, int h) {
  // Copied before setenv, which may invalidate the pointer getenv returned; nullopt records that
  // the variable was unset, so that it can be unset again.
  const char* old = std::getenv("XDG_DATA_HOME");
  std::optional<std::string> kept = old ? std::optional<std::string>(old) : std::nullopt;
  setenv("XDG_DATA_HOME", home.data().c_str(), 1);
  {
    auto store = std::make_shared<platform::SqliteStore>();
    velora::Random::seed(1);
    saveGameInFullSwing(w, h, store, true);
  }
  if (kept)
    setenv("XDG_DATA_HOME", kept->c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
}

}  // namespace

PlayedGame playGame(const std::filesystem::path& binary, int w, int h, const PageScript& script,
                    const std::vector<std::string>& env) {
  PlayedGame played;
  Home home;
  saveInFullSwing(home, w, h);
  std::string scriptPath = (home.dir / "pages.script").string();
  std::string logPath = (home.dir / "frames.log").string();
  // The unnamed stream closes at the end of this statement, which flushes the script to disk
  // before the child starts.
  std::ofstream(scriptPath) << script.text;
  std::vector<std::string> all = env;
  all.push_back("TYCOON_PLAY=" + scriptPath);
  all.push_back("TYCOON_FRAME_LOG=" + logPath);
  Child c =
      spawn({binary.string(), "--size", std::to_string(w) + "x" + std::to_string(h)}, home, all);
  played.peakRssKb = readValue(c, "peak_rss_kb");
  played.kernelPeakKb = finish(c, played.peakRssKb < 0);
  if (played.peakRssKb < 0) played.error = "the game ended before its script did";
  std::ifstream log(logPath);
  std::string what;
  long long ns = 0;
  // Takes pairs of a word and a number: "frame 1200" adds 1200 to frames. Other words are skipped,
  // and a missing log leaves the lists empty.
  while (log >> what >> ns) {
    if (what == "frame") played.frames.push_back(ns);
    if (what == "down") played.downs.push_back(ns);
    if (what == "up") played.ups.push_back(ns);
  }
  return played;
}

}  // namespace benchsupport
