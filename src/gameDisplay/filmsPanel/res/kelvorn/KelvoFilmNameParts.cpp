/*
 * Fills the base class with the words for film titles at construction. Each call gives Russian
 * first and English second, and both are given throughout, so the default "none" does not occur.
 * Adjectives and nouns must stay unique within each language, since Tester throws on a repeat.
 */
#include "gameDisplay/filmsPanel/res/kelvorn/KelvoFilmNameParts.h"

namespace gameDisplay::filmsPanel::res::kelvorn {

KelvoFilmNameParts::KelvoFilmNameParts() {
  // Russian adjectives in the masculine singular, so that each fits every noun.
  addAdjective("последний", "last");
  addAdjective("тёмный", "dark");
  addAdjective("золотой", "golden");
  addAdjective("безумный", "crazy");
  addAdjective("тайный", "secret");
  addAdjective("железный", "iron");
  addAdjective("дикий", "wild");
  addAdjective("потерянный", "lost");
  addAdjective("красный", "red");
  addAdjective("ледяной", "icy");
  addAdjective("быстрый", "fast");
  addAdjective("вечный", "eternal");
  addAdjective("бесстрашный", "fearless");
  addAdjective("звёздный", "starry");
  addAdjective("ночной", "night");
  addAdjective("невидимый", "invisible");
  addAdjective("великий", "great");
  addAdjective("одинокий", "lonely");
  addAdjective("сверхсекретный", "top-secret");
  addAdjective("весёлый", "merry");

  // The nouns are all masculine in Russian to agree with the adjectives: "тёмный город" works,
  // while a feminine noun would need "тёмная".
  addNoun("герой", "hero");
  addNoun("город", "city");
  addNoun("остров", "island");
  addNoun("шпион", "spy");
  addNoun("дракон", "dragon");
  addNoun("рейс", "flight");
  addNoun("король", "king");
  addNoun("замок", "castle");
  addNoun("корабль", "ship");
  addNoun("волк", "wolf");
  addNoun("сон", "dream");
  addNoun("бал", "ball");
  addNoun("робот", "robot");
  addNoun("лес", "forest");
  addNoun("поезд", "train");
  addNoun("капитан", "captain");
  addNoun("призрак", "ghost");

  addAddition("в космосе", "in space");
  addAddition("из прошлого", "from the past");
  addAddition("на краю света", "at the end of the world");
  addAddition("под водой", "under water");
  addAddition("в полночь", "at midnight");
  addAddition("с сюрпризом", "with a surprise");
  // Written the same in both languages, as each list needs its own entry at this index.
  addAddition("X", "X");
}

}  // namespace gameDisplay::filmsPanel::res::kelvorn
