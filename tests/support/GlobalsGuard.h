#pragma once
// The app-wide state a test may change, kept at the guard's construction and put back at its
// end. In between the test runs in a sandbox: saves in memory, silent audio, a network that
// never answers, a browser that only records, an English device, a text table not yet set up,
// the default app settings and no framework in Main.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "velora/Geometry.h"

namespace velora {
class Velora;
class Juggler;
}  // namespace velora
namespace platform {
class AdNetwork;
class Audio;
class Http;
class PersistentStore;
class UrlOpener;
}  // namespace platform

namespace testsupport {

class GlobalsGuard {
 public:
  GlobalsGuard();
  ~GlobalsGuard();
  GlobalsGuard(const GlobalsGuard&) = delete;
  GlobalsGuard& operator=(const GlobalsGuard&) = delete;

  struct State {
    velora::Rect stageSize;
    velora::Velora* velora = nullptr;
    velora::Juggler* animClock = nullptr;
    const char* versionType = nullptr;

    bool isLite = false;
    std::string customLang;
    bool consentIsObtained = false;
    std::string obtainedConsentVersion;
    bool withPersonalization = false;

    bool textsInitialized = false;
    std::vector<std::string> langs;
    std::string lang;

    std::shared_ptr<platform::PersistentStore> store;
    std::shared_ptr<platform::Audio> audio;
    std::shared_ptr<platform::Http> http;
    std::shared_ptr<platform::UrlOpener> browser;
    std::function<std::shared_ptr<platform::AdNetwork>()> ads;
    std::string deviceLanguage;
    std::function<double()> random;
    std::string assetsRoot;
  };
  static State take();
  // Sets every global back to before; gives the names of those that differed.
  static std::vector<std::string> putBack(const State& before);

 private:
  State saved_;
};

}  // namespace testsupport
