#pragma once
// The language list and the current language, shared by every text of the game.
#include <string>
#include <string_view>
#include <vector>

namespace engine::appStringsSystem {

class AppStringsControl {
 public:
  AppStringsControl() = delete;

  // The first call keeps the list and selects its first language; later calls do nothing.
  static void init(const std::vector<std::string>& langs);
  // Selects the first language of the list equal to code; an unknown code changes nothing.
  static void setLang(std::string_view code);
  static const std::string& getCurLang();
  static int getCurLangIndex();
  static const std::vector<std::string>& getLangs();
  // Throws std::logic_error "AppStringsControl has not been initialized!" before init.
  static void checkInit();
  static bool isInitialized() { return initialized_; }

  // Back to the state before init, so each test starts from a fresh run.
  static void resetForTests();

 private:
  static bool initialized_;
  static std::vector<std::string> aAddedLangs_;
  static int curLangIndex_;
};

}  // namespace engine::appStringsSystem
