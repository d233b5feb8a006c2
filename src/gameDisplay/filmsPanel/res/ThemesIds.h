/*
 * Gives the film tables one shared spelling for each theme id. The theme set, the attribute rows
 * and the pair coefficients are built from these constants and matched by string equality, so
 * changing a value here changes it in all of them at once. Having a constant does not put a theme
 * into a set: that takes an addTheme call. Rows in the other tables are optional, since their
 * lookups have an answer for a missing row.
 */
#pragma once
// The ids of every film theme; they are compared as exact strings.
namespace gameDisplay::filmsPanel::res {

struct ThemesIds {
  static constexpr const char* HORROR = "horror";
  static constexpr const char* SUPERHERO = "superhero";
  static constexpr const char* ADVENTURE = "adventure";
  static constexpr const char* COSMOS = "cosmos";
  static constexpr const char* COMEDY = "comedy";
  // The value is spelt with one d and a capital A; looking for "middleAges" finds nothing.
  static constexpr const char* MIDDLE_AGES = "midleAges";
  static constexpr const char* THRILLER = "thriller";
  static constexpr const char* DETECTIVE = "detective";
  static constexpr const char* FUTURE = "future";
  // The value is "fantasy", not the lower-case form of the constant's name.
  static constexpr const char* FANTASTIC = "fantasy";
  static constexpr const char* PIRACY = "piracy";
  static constexpr const char* POLICE = "police";
  static constexpr const char* MAFIA = "mafia";
  static constexpr const char* CRIMINAL = "criminal";
  static constexpr const char* DRAMA = "drama";
  static constexpr const char* LOVE = "love";
  static constexpr const char* TALE = "tale";
  static constexpr const char* ZOMBIE = "zombie";
  // KelvoThemes adds no theme with this id, so its getThemeName gives an empty string, though the
  // attribute and coefficient tables have rows for it.
  static constexpr const char* BOGATYRI = "bogatyri";
  static constexpr const char* PRIDURKI = "pridurki";
  static constexpr const char* VAMPIRES = "vampires";
  static constexpr const char* STRUGGLE = "struggle";
  static constexpr const char* POLITICA = "politica";
  static constexpr const char* MYTHOLOGY = "mythology";
  static constexpr const char* APOCALYPSES = "apocalypses";
  static constexpr const char* KIBERPANK = "kiberpank";
  static constexpr const char* HAKERS = "hakers";
  static constexpr const char* MYSTERY = "mystery";
  static constexpr const char* COWBOYS = "cowboys";
  static constexpr const char* OTHER_PLANET = "other_planet";
  static constexpr const char* SURVIVAL = "survival";
  static constexpr const char* FRIENDS = "friends";
  static constexpr const char* CAMPING = "camping";
  static constexpr const char* STUDENTS = "students";
  static constexpr const char* MULTFILM = "multfilm";
  static constexpr const char* ANIMALS = "animals";
  static constexpr const char* TREASURE = "treasure";
  static constexpr const char* DINOSAURS = "dinosaurs";
  static constexpr const char* CHASE = "chase";
  static constexpr const char* PRINCESS = "princess";
  static constexpr const char* PARTY = "party";
  static constexpr const char* SALVATION = "salvation";
  static constexpr const char* ROBBERY = "robbery";
  static constexpr const char* BANDITS = "bandits";
  static constexpr const char* ROBOTS = "robots";
};

}  // namespace gameDisplay::filmsPanel::res
