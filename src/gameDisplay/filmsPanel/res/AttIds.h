#pragma once
// The ids of the film attributes that receive points.
namespace gameDisplay::filmsPanel::res {

struct AttIds {
  static constexpr const char* STORY = "story";
  static constexpr const char* ACTORS = "actors";
  static constexpr const char* SPECIAL_EFFECTS = "specialEffects";
  static constexpr const char* MUSIC = "music";
  static constexpr const char* HUMOR = "humor";
  static constexpr const char* TENSION = "tension";
  static constexpr const char* VIOLENCE = "violence";
};

}  // namespace gameDisplay::filmsPanel::res
