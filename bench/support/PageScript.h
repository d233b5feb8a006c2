#pragma once
// The pages played on the real game binary: the taps a player makes to open, view and close
// each page that a button opens, written as the game's script of taps (TYCOON_PLAY).
#include <string>
#include <vector>

namespace benchsupport {

struct PageScript {
  struct Options {
    double startMs = 2000;  // the first tap, after the game screen's first frame
    // Between taps; longer after one that opens a page whose opening animation runs longer.
    double stepMs = 600;
    std::vector<std::string> only = {};  // these pages, or all
    int rounds = 1;                      // each page opened and closed that many times
    bool quit = true;                    // the script ends the game after its last tap
  };

  std::string text;                // the script's lines
  std::vector<std::string> pages;  // the pages it opens, in order
  std::vector<int> openingTaps;    // for each, which tap of the script opens it (from 0)
  double endMs = 0;                // when its last tap is done
  std::string error;               // set when a page did not open or close on the way
};

// Finds every tap on the same game in full swing played in the harness at that window size.
// Pages that no button opens are left out.
PageScript scriptOfPages(int windowW, int windowH, const PageScript::Options& options);

}  // namespace benchsupport
