/*
 * Fills the pair table that ThemeCoefs searches, one addCoef call for each row. The order of rows
 * matters only for a pair listed twice: the first row wins, so a new value has to replace the old
 * row or stand above it. The order of the two ids within a row is free. The values used are 1, 2
 * and 7 to 9.5, so a result of 5 from getCoef means that the pair is not listed.
 */
#include "gameDisplay/filmsPanel/res/tolvek/AIThemeCoefs.h"

#include "gameDisplay/filmsPanel/res/ThemesIds.h"

namespace gameDisplay::filmsPanel::res::tolvek {

AIThemeCoefs::AIThemeCoefs() {
  using T = ThemesIds;
  // The best matches.
  addCoef(T::COMEDY, T::PARTY, 9.5);
  // A row covers just two themes, so LOVE, PRINCESS and SALVATION take three rows to match one
  // another.
  addCoef(T::LOVE, T::PRINCESS, 9.5);
  addCoef(T::LOVE, T::SALVATION, 9.5);
  addCoef(T::PRINCESS, T::SALVATION, 9.5);
  addCoef(T::POLICE, T::BANDITS, 9.5);
  addCoef(T::HORROR, T::ZOMBIE, 9.5);
  addCoef(T::HORROR, T::VAMPIRES, 9.5);
  addCoef(T::PIRACY, T::TREASURE, 9.5);
  addCoef(T::COSMOS, T::ROBOTS, 9.5);
  addCoef(T::FUTURE, T::ROBOTS, 9.5);
  addCoef(T::FUTURE, T::KIBERPANK, 9.5);
  addCoef(T::TALE, T::PRINCESS, 9.5);
  addCoef(T::MULTFILM, T::ANIMALS, 9.5);
  addCoef(T::SUPERHERO, T::SALVATION, 9.5);
  addCoef(T::COWBOYS, T::BANDITS, 9.5);
  addCoef(T::MAFIA, T::CRIMINAL, 9.5);
  addCoef(T::ROBBERY, T::BANDITS, 9.5);
  // Matches do not carry over: HORROR and APOCALYPSES both have 9.5 with ZOMBIE, yet HORROR with
  // APOCALYPSES has no row and gives 5.
  addCoef(T::APOCALYPSES, T::ZOMBIE, 9.5);
  addCoef(T::APOCALYPSES, T::SURVIVAL, 9.5);
  addCoef(T::STUDENTS, T::PARTY, 9.5);
  // Strong ones.
  addCoef(T::ROBBERY, T::STRUGGLE, 9);
  addCoef(T::COMEDY, T::FRIENDS, 9);
  addCoef(T::COMEDY, T::STUDENTS, 9);
  addCoef(T::COMEDY, T::PRIDURKI, 9);
  addCoef(T::ADVENTURE, T::TREASURE, 9);
  addCoef(T::ADVENTURE, T::PIRACY, 9);
  addCoef(T::DETECTIVE, T::CRIMINAL, 9);
  addCoef(T::DETECTIVE, T::MYSTERY, 9);
  addCoef(T::DETECTIVE, T::POLICE, 9);
  addCoef(T::THRILLER, T::CHASE, 9);
  addCoef(T::MIDDLE_AGES, T::TREASURE, 9);
  addCoef(T::FANTASTIC, T::OTHER_PLANET, 9);
  addCoef(T::KIBERPANK, T::HAKERS, 9);
  addCoef(T::DINOSAURS, T::ADVENTURE, 9);
  addCoef(T::SURVIVAL, T::CAMPING, 9);
  addCoef(T::MYTHOLOGY, T::TALE, 9);
  addCoef(T::CHASE, T::ROBBERY, 9);
  addCoef(T::DRAMA, T::LOVE, 9);
  addCoef(T::SUPERHERO, T::ROBOTS, 9);
  addCoef(T::POLITICA, T::MAFIA, 9);
  addCoef(T::MAFIA, T::STRUGGLE, 9);
  addCoef(T::POLITICA, T::HAKERS, 8.5);
  addCoef(T::POLICE, T::HAKERS, 8.5);
  addCoef(T::COSMOS, T::OTHER_PLANET, 8.5);
  addCoef(T::HORROR, T::MYSTERY, 8.5);
  addCoef(T::VAMPIRES, T::LOVE, 8.5);
  addCoef(T::FRIENDS, T::CAMPING, 8.5);
  addCoef(T::ANIMALS, T::SALVATION, 8.5);
  addCoef(T::ZOMBIE, T::SURVIVAL, 8.5);
  addCoef(T::PIRACY, T::CHASE, 8.5);
  // Good ones.
  addCoef(T::POLICE, T::CHASE, 8);
  addCoef(T::FRIENDS, T::PARTY, 8);
  addCoef(T::DRAMA, T::STRUGGLE, 8);
  addCoef(T::DINOSAURS, T::SURVIVAL, 8);
  addCoef(T::COSMOS, T::FUTURE, 8);
  addCoef(T::MULTFILM, T::TALE, 8);
  addCoef(T::MULTFILM, T::PRINCESS, 8);
  addCoef(T::STUDENTS, T::FRIENDS, 8);
  addCoef(T::ADVENTURE, T::OTHER_PLANET, 8);
  addCoef(T::HAKERS, T::ROBBERY, 8);
  // The group ends lower, at 7.5 and then 7, still above the 5 of an unlisted pair.
  addCoef(T::THRILLER, T::CRIMINAL, 7.5);
  addCoef(T::FANTASTIC, T::MIDDLE_AGES, 7.5);
  addCoef(T::MYSTERY, T::VAMPIRES, 7.5);
  addCoef(T::PIRACY, T::COMEDY, 7);
  addCoef(T::COWBOYS, T::CHASE, 7);
  addCoef(T::SUPERHERO, T::COMEDY, 7);
  // The same pair once more; the earlier row keeps counting.
  addCoef(T::ROBBERY, T::STRUGGLE, 8);
  // This repeat changes nothing, with 9.5 in both rows, whereas the 8 above loses to the 9 further
  // up; the list getters still return the repeated rows.
  addCoef(T::COMEDY, T::PARTY, 9.5);
  // The worst matches.
  addCoef(T::ROBOTS, T::PARTY, 2);
  addCoef(T::HORROR, T::PRINCESS, 2);
  addCoef(T::COMEDY, T::APOCALYPSES, 2);
  addCoef(T::LOVE, T::ZOMBIE, 2);
  addCoef(T::DRAMA, T::PRIDURKI, 2);
  addCoef(T::DINOSAURS, T::POLITICA, 2);
  addCoef(T::MULTFILM, T::MAFIA, 2);
  addCoef(T::STUDENTS, T::COWBOYS, 1);
  addCoef(T::MAFIA, T::MYTHOLOGY, 1);
  addCoef(T::MAFIA, T::OTHER_PLANET, 1);
  addCoef(T::MYTHOLOGY, T::OTHER_PLANET, 1);
  addCoef(T::PRINCESS, T::KIBERPANK, 1);
  addCoef(T::TALE, T::HAKERS, 1);
  // PARTY with SALVATION at 7 and BOGATYRI with TALE at 9.5 are good matches in spite of their
  // place; position has no effect on a pair listed once.
  addCoef(T::PARTY, T::SALVATION, 7);
  addCoef(T::BOGATYRI, T::TALE, 9.5);
  addCoef(T::BOGATYRI, T::COMEDY, 1);
}

}  // namespace gameDisplay::filmsPanel::res::tolvek
