#pragma once
// The pyramid game over a stand-in game screen, a game under way.
namespace velora {
class Velora;
}

namespace shot {

class PyramidScene {
 public:
  // A 40 % bid played; after 1.5 s two cells are opened; "--tap" more cells or "Get prize".
  static void build(velora::Velora& v);
};

}  // namespace shot
