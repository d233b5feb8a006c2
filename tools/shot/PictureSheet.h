#pragma once
// Sheets of the shared pictures and the resource icons, at the sizes the game shows them.
namespace velora {
class Velora;
}

namespace shot {

class PictureSheet {
 public:
  // Every picture at its size in the game, from the textures the game itself uses.
  static void build(velora::Velora& v);
  // The eight shared pictures, then the ten icons, three times larger and drawn sharp, to
  // check the drawing itself.
  static void buildLargePictures(velora::Velora& v);
  static void buildLargeIcons(velora::Velora& v);
  // The 58 upgrade pictures with their titles, each at the size of its row's picture.
  static void buildUpgradePictures(velora::Velora& v);
};

}  // namespace shot
