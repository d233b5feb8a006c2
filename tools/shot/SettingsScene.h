#pragma once
// The settings panel over a stand-in game screen, and the three-gifts screen.
namespace velora {
class Velora;
}

namespace shot {

class SettingsScene {
 public:
  // Sound on, music off, English chosen; "--tap" on "Show it" opens the credits.
  static void buildSettings(velora::Velora& v);
  // Three closed gifts; "--tap" on one opens it and shows the prize.
  static void buildGifts(velora::Velora& v);
};

}  // namespace shot
