#pragma once
// The game frame: the top and bottom bars over an empty game screen.
namespace velora {
class Velora;
}

namespace shot {

class FrameScene {
 public:
  // Money, stars and a few goods; a notice bubble rises over the market button after 0.7 s
  // of waiting, and the missions button glows.
  static void build(velora::Velora& v);
};

}  // namespace shot
