/*
 * Picks the language from a stored override first, then the first locale SDL prefers, then "en",
 * and lowercases whichever wins. The override sits in one function-local static that both methods
 * share, so it holds for the whole process.
 */
#include "platform/Device.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <utility>

namespace platform {
namespace {
std::string& overridden() {
  static std::string code;
  return code;
}
}  // namespace

std::string Device::overrideLanguage(std::string code) {
  return std::exchange(overridden(), std::move(code));
}

std::string Device::languageCode() {
  std::string code = overridden();
  if (code.empty()) {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
      if (locales[0].language) code = locales[0].language;
      // The language was copied into code above, so freeing the list leaves nothing dangling.
      SDL_free(locales);
    }
  }
  if (code.empty()) code = "en";
  std::transform(code.begin(), code.end(), code.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return code;
}

}  // namespace platform
