/*
 * Checks texts that hold their translations in one string, split by "|", and the shared language
 * state that picks among them. That state is global: it must be initialised before a text is read,
 * takes its list of codes once, and is reset around the tests so that none inherits another's
 * language. A text looks the language up at each read, so one object follows later changes. The
 * last test covers the separate choice of a language code from the device's and the player's.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/appStringsSystem/AppString.h"
#include "engine/appStringsSystem/AppStringsControl.h"
#include "engine/appStringsSystem/Languages.h"

using engine::appStringsSystem::AppString;
using engine::appStringsSystem::AppStringsControl;
using engine::appStringsSystem::Languages;

namespace {

// A fresh language state with the game's list, as start-up makes it.
class AppStringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A later init() does not replace a list already set, so the state has to be cleared first for
    // this one to count.
    AppStringsControl::resetForTests();
    AppStringsControl::init({"en", "ru", "es"});
  }
  void TearDown() override { AppStringsControl::resetForTests(); }
};

void expectNotInitialized(const std::function<void()>& f) {
  try {
    f();
    // This records a failure without leaving the function. An exception of another type is not
    // caught here and fails the test as well.
    ADD_FAILURE() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "AppStringsControl has not been initialized!");
  }
}

}  // namespace

TEST(AppStringsControlState, ReadsBeforeInitFail) {
  AppStringsControl::resetForTests();
  AppString text("Car Shop|Автосалон");  // creating a text needs no state
  expectNotInitialized([] { AppStringsControl::getCurLang(); });
  expectNotInitialized([] { AppStringsControl::getCurLangIndex(); });
  expectNotInitialized([] { AppStringsControl::setLang("ru"); });
  expectNotInitialized([&] { text.toString(); });
  expectNotInitialized([&] { text.replace(1); });
  AppStringsControl::init({"en", "ru", "es"});
  // The text made before init() reads correctly now, as its form is chosen at the time of the
  // call.
  EXPECT_EQ(text.toString(), "Car Shop");
  AppStringsControl::resetForTests();
}

TEST_F(AppStringTest, SetLangSelectsOnlyKnownCodesAndInitHappensOnce) {
  EXPECT_EQ(AppStringsControl::getCurLang(), "en");
  EXPECT_EQ(AppStringsControl::getCurLangIndex(), 0);
  AppStringsControl::setLang("es");
  AppStringsControl::setLang("de");
  EXPECT_EQ(AppStringsControl::getCurLang(), "es");
  AppStringsControl::setLang("RU");  // case counts
  EXPECT_EQ(AppStringsControl::getCurLang(), "es");
  AppStringsControl::init({"ru", "en"});
  EXPECT_EQ(AppStringsControl::getCurLang(), "es");
  // The second init() was ignored: es keeps index 2 of the first list, and below ru is found at 1,
  // not at the 0 it has in the new list.
  EXPECT_EQ(AppStringsControl::getCurLangIndex(), 2);
  AppStringsControl::setLang("ru");
  EXPECT_EQ(AppStringsControl::getCurLangIndex(), 1);
}

TEST_F(AppStringTest, PicksTheFormOfTheCurrentLanguage) {
  // A form that is missing or empty falls back to the first one: "Hi||Hola" gives "Hi" in Russian.
  // An empty first form stays empty, as in "|Пусто|Vacío".
  struct Case {
    const char* text;
    const char* en;
    const char* ru;
    const char* es;
  } cases[] = {
      {"Car Shop|Автосалон", "Car Shop", "Автосалон", "Car Shop"},
      {"Next|Далее|", "Next", "Далее", "Next"},
      {"Vorbis", "Vorbis", "Vorbis", "Vorbis"},
      {"Player|Игрок|Jugador|", "Player", "Игрок", "Jugador"},
      {"Hi||Hola", "Hi", "Hi", "Hola"},
      {"|Пусто|Vacío", "", "Пусто", "Vacío"},
      {"", "", "", ""},
      {"Two\nlines|Две\nстроки|Dos\nlíneas", "Two\nlines", "Две\nстроки", "Dos\nlíneas"},
  };
  for (const Case& c : cases) {
    AppString s(c.text);
    AppStringsControl::setLang("en");
    EXPECT_EQ(s.toString(), c.en) << c.text;
    AppStringsControl::setLang("ru");
    EXPECT_EQ(s.toString(), c.ru) << c.text;
    AppStringsControl::setLang("es");
    EXPECT_EQ(s.toString(), c.es) << c.text;
  }
}

TEST_F(AppStringTest, ReplaceFillsPlaceholdersInOrder) {
  const AppString week("Week @|Неделя @|Semana @");
  EXPECT_EQ(week.replace(3), "Week 3");
  // The text has one placeholder, so the second value is dropped.
  EXPECT_EQ(week.replace(1, 2), "Week 1");
  AppStringsControl::setLang("ru");
  EXPECT_EQ(week.replace(2.5), "Неделя 2.5");
  AppStringsControl::setLang("en");

  const AppString sold("Your @ was sold by $ @ (x@)");
  EXPECT_EQ(sold.replace("Bytecoin", "1.5K", 2), "Your Bytecoin was sold by $ 1.5K (x2)");
  // With two values for three placeholders, the last "@" stays in the text.
  EXPECT_EQ(sold.replace("Bytecoin", "1.5K"), "Your Bytecoin was sold by $ 1.5K (x@)");
  EXPECT_EQ(AppString("100% $ no mark").replace(7), "100% $ no mark");
  EXPECT_EQ(AppString("@").replace(std::string("all")), "all");
  EXPECT_EQ(AppString("@@").replace(), "@@");
  // A large number is written out in full, not in exponent form such as 2.5e+09.
  EXPECT_EQ(AppString("Big @").replace(2500000000.0), "Big 2500000000");
}

// Searching again from the start after each value would turn "@ @" with "a@b" and "c" into "acb
// @", so the scan has to go on behind the inserted text.
TEST_F(AppStringTest, InsertedTextIsNeverScannedForPlaceholders) {
  // A value holding "@" is inserted as it is, and the next value goes to the next placeholder.
  EXPECT_EQ(AppString("@ @").replace("a@b", "c"), "a@b c");
  // An empty value does not eat the placeholder right behind it.
  EXPECT_EQ(AppString("@@").replace("", "x"), "x");
  EXPECT_EQ(AppString("[@][@]").replace("", ""), "[][]");
  EXPECT_EQ(AppString("@@@").replace("@", "@", "@"), "@@@");
}

TEST(LanguagesPick, DeviceLanguageAndChosenLanguage) {
  // A known chosen code wins over the device's, and an unknown one such as "de" is passed over.
  // For the device, letter case and the region after "-" or "_" are ignored, uk and be map to ru,
  // and a language not offered, such as pt, gives en.
  struct Case {
    const char* device;
    const char* custom;
    const char* lang;
  } cases[] = {
      {"ru", "", "ru"},    {"uk", "", "ru"},    {"be", "", "ru"},   {"es", "", "es"},
      {"pt", "", "en"},    {"en", "", "en"},    {"", "", "en"},     {"RU", "", "ru"},
      {"es-MX", "", "es"}, {"uk_UA", "", "ru"}, {"ru", "es", "es"}, {"es", "en", "en"},
      {"en", "ru", "ru"},  {"ru", "de", "ru"},  {"es", "ES", "es"}, {"pt", "xx", "en"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Languages::pick(c.device, c.custom), c.lang) << c.device << " / " << c.custom;
  }
}
