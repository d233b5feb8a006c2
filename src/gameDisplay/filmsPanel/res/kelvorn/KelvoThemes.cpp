/*
 * Builds the set of themes in one pass of addTheme calls. The row order is the order the getters
 * return, and it follows ThemesIds, with BOGATYRI left out. The attribute and coefficient tables
 * match the id and not the name, so rewording a name does not touch them. Ids, and the names
 * within one language, must stay unique, because Tester throws on a repeat.
 */
#include "gameDisplay/filmsPanel/res/kelvorn/KelvoThemes.h"

#include "gameDisplay/filmsPanel/res/ThemesIds.h"

namespace gameDisplay::filmsPanel::res::kelvorn {

KelvoThemes::KelvoThemes() {
  using T = ThemesIds;
  // The arguments after the id are Russian, English and Spanish; every row gives all three, so the
  // "none" default of addTheme is not used by this set.
  addTheme(T::HORROR, "Ужасы", "Horror", "Terror");
  addTheme(T::SUPERHERO, "Супергерои", "Superheroes", "Superhéroes");
  addTheme(T::ADVENTURE, "Приключения", "Adventure", "Aventura");
  // The same word in English and Spanish is no repeat, because Tester compares one language's list
  // at a time.
  addTheme(T::COSMOS, "Космос", "Cosmos", "Cosmos");
  addTheme(T::COMEDY, "Комедия", "Comedy", "Comedia");
  addTheme(T::MIDDLE_AGES, "Средневековье", "Middle ages", "Edad Media");
  addTheme(T::THRILLER, "Триллер", "Thriller", "Suspense");
  addTheme(T::DETECTIVE, "Детектив", "Detective", "Detective");
  addTheme(T::FUTURE, "Будущее", "Future", "Futuro");
  // The id behind this row is "fantasy", so it cannot be derived from the English name.
  addTheme(T::FANTASTIC, "Фантастика", "Fantastic", "Fantasía");
  addTheme(T::PIRACY, "Пираты", "Piracy", "Piratas");
  addTheme(T::POLICE, "Полиция", "Police", "Policía");
  addTheme(T::MAFIA, "Мафия", "Mafia", "Mafia");
  addTheme(T::CRIMINAL, "Криминал", "Criminal", "Crimen");
  addTheme(T::DRAMA, "Драма", "Drama", "Drama");
  addTheme(T::LOVE, "Любовь", "Love", "Amor");
  addTheme(T::TALE, "Сказка", "Tale", "Cuento");
  addTheme(T::ZOMBIE, "Зомби", "Zombie", "Zombis");
  addTheme(T::PRIDURKI, "Придурки", "Idiots", "Idiotas");
  addTheme(T::VAMPIRES, "Вампиры", "Vampires", "Vampiros");
  addTheme(T::STRUGGLE, "Борьба", "Struggle", "Lucha");
  addTheme(T::POLITICA, "Политика", "Political", "Política");
  addTheme(T::MYTHOLOGY, "Древние мифы", "Ancient myths", "Mitos antiguos");
  addTheme(T::APOCALYPSES, "Апокалипсис", "Apocalypse", "Apocalipsis");
  addTheme(T::KIBERPANK, "Киберпанк", "Cyberpunk", "Ciberpunk");
  // The id is spelt "hakers"; only the names have the usual spelling.
  addTheme(T::HAKERS, "Хакеры", "Hackers", "Hackers");
  addTheme(T::MYSTERY, "Мистика", "Mystery", "Misterio");
  addTheme(T::COWBOYS, "Ковбои", "Cowboys", "Vaqueros");
  addTheme(T::OTHER_PLANET, "Другая планета", "Other planet", "Otro planeta");
  addTheme(T::SURVIVAL, "Выживание", "Survival", "Supervivencia");
  addTheme(T::FRIENDS, "Друзья", "Friends", "Amigos");
  addTheme(T::CAMPING, "Поход", "Camping", "Acampada");
  addTheme(T::STUDENTS, "Студенты", "Students", "Estudiantes");
  addTheme(T::MULTFILM, "Мультфильм", "Cartoon", "Dibujos animados");
  addTheme(T::ANIMALS, "Животные", "Animals", "Animales");
  addTheme(T::TREASURE, "Сокровища", "Treasure", "Tesoro");
  addTheme(T::DINOSAURS, "Динозавры", "Dinosaurs", "Dinosaurios");
  addTheme(T::CHASE, "Погоня", "Chase", "Persecución");
  addTheme(T::PRINCESS, "Принцесса", "Princess", "Princesa");
  addTheme(T::PARTY, "Вечеринка", "Party", "Fiesta");
  addTheme(T::SALVATION, "Спасение", "Salvation", "Rescate");
  addTheme(T::ROBBERY, "Ограбление", "Robbery", "Atraco");
  addTheme(T::BANDITS, "Бандиты", "Bandits", "Bandidos");
  addTheme(T::ROBOTS, "Роботы", "Robots", "Robots");
}

}  // namespace gameDisplay::filmsPanel::res::kelvorn
