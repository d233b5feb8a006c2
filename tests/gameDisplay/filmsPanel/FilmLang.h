#pragma once
// Selects a language for a film test and puts the language list back afterwards.
#include "AppStrings.h"
#include "engine/appStringsSystem/AppStringsControl.h"

namespace filmTests {

struct FilmLang {
  explicit FilmLang(const char* lang = "en") {
    using engine::appStringsSystem::AppStringsControl;
    AppStringsControl::resetForTests();
    AppStringsControl::init(AppStrings::aLangs);
    AppStringsControl::setLang(lang);
  }
  ~FilmLang() { engine::appStringsSystem::AppStringsControl::resetForTests(); }
};

}  // namespace filmTests
