#pragma once
// Scenes of the game screen with one of its pages open, reached as a player reaches them.
#include "shot/SceneRegistry.h"

namespace velora {
class Velora;
}
namespace gameDisplay {
class GameDisplay;
}

namespace shot {

class GameScenes {
 public:
  // The bottom bar's buttons, home first.
  enum BottomButton { BANK = 1, MARKET = 2, VORBIS = 3, MISSIONS = 4 };
  // A page's show tween and the first frames after it.
  static constexpr double PAGE_OPENS_MS = 800;

  // Opens a page as a player does, with a tap on its bottom-bar button.
  static void tapBottomButton(gameDisplay::GameDisplay& game, velora::Velora& v,
                              BottomButton button);

  // The bank page, with an income and two loans taken.
  static SceneRegistry::Scene bank();
  // The market page with a stock of goods, its offers in.
  static SceneRegistry::Scene market();
  // The magazine page as it opens on the current issue.
  static SceneRegistry::Scene vorbis();
  // Every issue out and the magazine open on issue k (1-based).
  static SceneRegistry::Scene vorbisIssue(int k);
  // The crypto exchange opened, with money, one coin bought and the prices walking.
  static SceneRegistry::Scene mining();
  // The star shop's reward overlay after a rewarded video was watched to its end.
  static SceneRegistry::Scene starShopReward();
};

}  // namespace shot
