#include "gameDisplay/filmsPanel/NameCreator.h"

#include <utf8proc.h>

#include "engine/utils/MathExtended.h"

namespace gameDisplay::filmsPanel {

namespace {
const std::string& pick(const std::vector<std::string>& list) {
  static const std::string empty;
  if (list.empty()) return empty;
  const int i = engine::utils::MathExtended::getRandomIndex(0, static_cast<int>(list.size()) - 1);
  return list[static_cast<std::size_t>(i)];
}

// Upper-cases the first character, Cyrillic included; the rest stays as stored.
std::string capitalized(const std::string& s) {
  if (s.empty()) return s;
  utf8proc_int32_t cp = 0;
  const auto len = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(s.data()),
                                    static_cast<utf8proc_ssize_t>(s.size()), &cp);
  if (len <= 0) return s;
  utf8proc_uint8_t buf[4];
  const auto outLen = utf8proc_encode_char(utf8proc_toupper(cp), buf);
  return std::string(reinterpret_cast<const char*>(buf), static_cast<std::size_t>(outLen)) +
         s.substr(static_cast<std::size_t>(len));
}
}  // namespace

std::string NameCreator::getRandomFilmName() {
  using engine::utils::MathExtended;
  if (MathExtended::getRandomIndex(0, 1) == 0) {
    const std::string adjective = capitalized(pick(parts_.getAdjectives()));
    return adjective + " " + pick(parts_.getNouns());
  }
  const std::string noun = capitalized(pick(parts_.getNouns()));
  return noun + " " + pick(parts_.getAdditions());
}

}  // namespace gameDisplay::filmsPanel
