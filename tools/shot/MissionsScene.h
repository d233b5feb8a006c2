#pragma once
// The missions page over the game: the player card, chains in progress, a prize awaiting.
namespace velora {
class Velora;
}

namespace shot {

class MissionsScene {
 public:
  static void build(velora::Velora& v);
  // The same page scrolled down to the additional missions and a puzzle.
  static void buildAdditional(velora::Velora& v);

 private:
  static void open(velora::Velora& v, double scroll);
};

}  // namespace shot
