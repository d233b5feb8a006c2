#pragma once
// Ids of the music tracks and the sound files they are played from.
#include <array>

namespace gameDisplay {

class MusicNames {
 public:
  static constexpr const char* SUMMER = "summerOmbrix";
  static constexpr const char* MOOSE = "mooseOmbrix";
  static constexpr const char* FRACTAL = "fractal";
  static constexpr const char* COLDLINE = "coldline";

  struct Track {
    const char* id;
    const char* file;
  };
  // The two tracks the game starts with, in playlist order.
  static constexpr std::array<Track, 2> START_TRACKS{{
      {SUMMER, "summerOmbrix.wav"},
      {MOOSE, "mooseOmbrix.wav"},
  }};
  // The two the market's music player adds, in playlist order.
  static constexpr std::array<Track, 2> EXTRA_TRACKS{{
      {FRACTAL, "fractal.wav"},
      {COLDLINE, "coldline.wav"},
  }};
};

}  // namespace gameDisplay
