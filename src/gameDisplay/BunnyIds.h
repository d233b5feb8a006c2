#pragma once
// The ids of the five hidden bunnies, each named after the place it hides in.
#include <array>
#include <string>

namespace gameDisplay {

class BunnyIds {
 public:
  static inline const std::string END_PANEL = "endPanel";
  static inline const std::string BANK_TITLE_PANEL = "bankTitlePanel";
  static inline const std::string BANK_PANEL = "bankPanel";
  static inline const std::string PYRAMID_PANEL = "pyramidPanel";
  static inline const std::string SETTINGS_PANEL = "settingsPanel";
  // Every bunny, by its place.
  static inline const std::array<std::string, 5> PLACES = {END_PANEL, BANK_TITLE_PANEL, BANK_PANEL,
                                                           PYRAMID_PANEL, SETTINGS_PANEL};

  // The picture kinds a bunny can be drawn in.
  static inline const std::string NIGHT = "night";
  static inline const std::string WHITE = "white";
  static inline const std::string SIMPLE = "simple";
};

}  // namespace gameDisplay
