#pragma once
// The pyramid game over a stand-in game screen, a game under way.
namespace velora {
class Velora;
}

namespace shot {

class PyramidScene {
 public:
  // The cells fall in and two cells are opened this long after the build.
  static constexpr double OPENS_MS = 1500;
  // Played before the picture: the opened cells' reveal and the prize's count have ended.
  static constexpr double OPENED_MS = OPENS_MS + 1000;
  // A 40 % bid played and two cells opened; "--tap" more cells or "Get prize".
  static void build(velora::Velora& v);
};

}  // namespace shot
