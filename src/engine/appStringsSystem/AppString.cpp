/*
 * Picks the current language's form out of a joined text and fills its placeholders. The language
 * index comes from AppStringsControl, which must be initialized before any conversion.
 */
#include "engine/appStringsSystem/AppString.h"

#include "engine/appStringsSystem/AppStringsControl.h"

namespace engine::appStringsSystem {

std::vector<std::string_view> AppString::getForms() const {
  std::vector<std::string_view> forms;
  std::string_view rest(string_);
  for (;;) {
    std::size_t bar = rest.find(SEPARATOR);
    // The views point into string_, so they must not outlive this object. "a||c" gives three
    // forms, the middle one empty.
    forms.push_back(rest.substr(0, bar));
    if (bar == std::string_view::npos) break;
    rest.remove_prefix(bar + 1);
  }
  return forms;
}

std::string AppString::toString() const {
  AppStringsControl::checkInit();
  // Split anew each time: texts are converted only when views are built or refreshed.
  std::vector<std::string_view> forms = getForms();
  const auto i = static_cast<std::size_t>(AppStringsControl::getCurLangIndex());
  // forms[0] exists even for an empty text, since getForms adds a form before it looks for the
  // end.
  if (i >= forms.size() || forms[i].empty()) return std::string(forms[0]);
  return std::string(forms[i]);
}

std::string AppString::replaceAll(const std::vector<std::string>& values) const {
  std::string t = toString();
  std::size_t k = 0;
  std::size_t p = 0;
  while (k < values.size() && p < t.size()) {
    if (t[p] == PLACEHOLDER) {
      t.replace(p, 1, values[k]);
      // Filling "@/@" with "a@" and "5" jumps to index 2 and ends as "a@/5".
      p += values[k].size();
      ++k;
    } else {
      ++p;
    }
  }
  return t;
}

}  // namespace engine::appStringsSystem
