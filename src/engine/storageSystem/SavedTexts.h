#pragma once
// The checks a saved text passes before an object takes it back: valid UTF-8 and a bounded
// length, so that a damaged or edited save never brings back bytes that the game would show,
// and write again at every save, as they stand.
#include <cstddef>
#include <string>

#include "engine/utils/Utf8Text.h"

namespace engine::storageSystem {

// Texts that are neither names nor one of a known set (a version, say) keep this many characters.
inline constexpr std::size_t MAX_SAVED_TEXT = 16;

// The text with each byte that is not valid UTF-8 replaced by U+FFFD, cut to maxChars characters.
inline std::string textIn(const std::string& text, std::size_t maxChars) {
  // No character takes more than four bytes, so a longer tail cannot reach the cut.
  const std::string head = text.substr(0, maxChars * 4);
  return utils::Utf8Text::prefix(utils::Utf8Text::repaired(head), maxChars);
}

}  // namespace engine::storageSystem
