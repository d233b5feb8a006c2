#pragma once
// A scene that shows what the framework draws: quads, a vector shape, pictures, text in
// Latin and Cyrillic. Shown until the game's own start-up takes its place.
#include <string>

namespace velora {

class Velora;

class TestScene {
 public:
  // Name of the font the scene's texts use; registered on first build.
  static constexpr const char* FONT = "testSceneSans";
  static constexpr const char* TITLE_FONT = "testSceneTitle";
  // Fills the stage. A tap on the coin spins it.
  static void build(Velora& velora);
};

}  // namespace velora
