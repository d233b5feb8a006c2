#pragma once
// The business list as the game screen shows it: a new game, and a game further on.
namespace velora {
class Velora;
}

namespace shot {

class BusinessesScene {
 public:
  static void buildNewGame(velora::Velora& v);
  // Five businesses bought, four running, one with a manager, a boost on.
  static void buildRunning(velora::Velora& v);
  // Rows mid-animation: a mega banner with its stars going out, a super banner, the upgrade
  // glare, a burst of dots, light-speed stripes, the upgrade mark and both boost badges.
  static void buildUpgradeAnims(velora::Velora& v);
  // The three shops bought and selling, then the three still locked.
  static void buildShops(velora::Velora& v);
  // The business list scrolled to the timber shop, bought and selling.
  static void buildShopsInList(velora::Velora& v);
};

}  // namespace shot
