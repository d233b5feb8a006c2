#pragma once
// The pages of the game as a player opens them on the game screen in full swing: the taps that
// open each, bring up the view measured (a tab, a page of the magazine) and close it again.
#include <functional>
#include <string>
#include <vector>

#include "velora/Geometry.h"

namespace gameDisplay {
class GameDisplay;
}

namespace benchsupport {

// One thing a player does: a tap at a point of the canvas, found on the screen as it stands
// then, or, for a page no button opens, the game's own call.
struct PlayerStep {
  std::function<velora::Point(gameDisplay::GameDisplay&)> tapAt;
  std::function<void(gameDisplay::GameDisplay&)> call;
};

struct Page {
  std::string name;
  std::vector<PlayerStep> open;
  // On the page just opened, to the view measured; each view's steps lead to it from any other.
  std::vector<PlayerStep> view;
  std::vector<PlayerStep> close;
  // How long the page's opening animation runs after the step that opens it, ms.
  double openingMs;
  // Whether the page, in its view, is on the screen.
  std::function<bool(gameDisplay::GameDisplay&)> isOpen;
};

// A finger rests this many frames on the glass in a tap (about 70 ms).
constexpr int TAP_FRAMES = 4;

// The bank, the market at each of its tabs, the magazine's cover and ranking, the missions, a
// business card, the settings, the three ventures and the three-gifts game.
const std::vector<Page>& pages();

}  // namespace benchsupport
