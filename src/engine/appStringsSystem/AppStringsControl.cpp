/*
 * Keeps the language list and the current index in static state shared by all texts. init must
 * come first, as the other accessors call checkInit and throw without it; setLang then moves the
 * index.
 */
#include "engine/appStringsSystem/AppStringsControl.h"

#include <stdexcept>

namespace engine::appStringsSystem {

bool AppStringsControl::initialized_ = false;
std::vector<std::string> AppStringsControl::aAddedLangs_;
int AppStringsControl::curLangIndex_ = 0;

void AppStringsControl::init(const std::vector<std::string>& langs) {
  if (initialized_) return;
  initialized_ = true;
  aAddedLangs_ = langs;
  curLangIndex_ = 0;
}

void AppStringsControl::setLang(std::string_view code) {
  checkInit();
  for (std::size_t i = 0; i < aAddedLangs_.size(); ++i) {
    if (aAddedLangs_[i] == code) {
      // Only indexes found in the list are stored, so curLangIndex_ stays in range for any
      // non-empty list.
      curLangIndex_ = static_cast<int>(i);
      return;
    }
  }
}

const std::string& AppStringsControl::getCurLang() {
  checkInit();
  // Static, so the returned reference stays valid after the call.
  static const std::string none;
  // An empty list has no current code.
  if (aAddedLangs_.empty()) return none;
  return aAddedLangs_[static_cast<std::size_t>(curLangIndex_)];
}

int AppStringsControl::getCurLangIndex() {
  checkInit();
  return curLangIndex_;
}

const std::vector<std::string>& AppStringsControl::getLangs() {
  checkInit();
  return aAddedLangs_;
}

void AppStringsControl::checkInit() {
  if (!initialized_) throw std::logic_error("AppStringsControl has not been initialized!");
}

// Clearing the flag lets the next init take a new list, which it would otherwise ignore.
void AppStringsControl::resetForTests() {
  initialized_ = false;
  aAddedLangs_.clear();
  curLangIndex_ = 0;
}

}  // namespace engine::appStringsSystem
