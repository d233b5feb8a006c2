#pragma once
// Picks the form of a value (a name, a whole list) that belongs to the current language.
#include "engine/appStringsSystem/AppStringsControl.h"
#include "engine/appStringsSystem/Languages.h"

namespace gameDisplay::filmsPanel::res {

class LangVariator {
 public:
  // Argument order is English, Russian, Spanish; any language but Russian and Spanish reads
  // English.
  template <class T>
  static const T& getCorrectVariant(const T& en, const T& ru, const T& es) {
    using engine::appStringsSystem::AppStringsControl;
    using engine::appStringsSystem::Languages;
    const std::string& lang = AppStringsControl::getCurLang();
    if (lang == Languages::RU) return ru;
    if (lang == Languages::ES) return es;
    return en;
  }
};

}  // namespace gameDisplay::filmsPanel::res
