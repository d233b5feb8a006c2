#pragma once
// The real game binary played as a player plays it: started on a game in full swing saved in a
// home of its own, its taps sent by the game's script (TYCOON_PLAY) until the script ends it.
#include <filesystem>
#include <string>
#include <vector>

#include "support/PageScript.h"

namespace benchsupport {

struct PlayedGame {
  long long peakRssKb = -1;  // the peak resident memory the game told at the script's end
  long kernelPeakKb = -1;    // the same as the kernel counted it for the ended process
  // Steady-clock moments (ns) the game logged: every frame shown from the game screen's first
  // on, and every press and release it was sent, in order.
  std::vector<long long> frames, downs, ups;
  std::string error;  // set when the game ended before its script did
};

// Plays the script on the game binary in a window of w x h pixels; env ("NAME=value", or
// "NAME" to remove one) comes over this process's environment.
PlayedGame playGame(const std::filesystem::path& binary, int w, int h, const PageScript& script,
                    const std::vector<std::string>& env);

}  // namespace benchsupport
