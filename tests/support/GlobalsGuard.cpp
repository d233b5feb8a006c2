/*
 * Snapshots the process-wide settings, default services and text table, swaps in test doubles, and
 * writes the snapshot back at the end. The constructor fills saved_ before it overwrites anything;
 * the destructor passes it to putBack, which takes a second snapshot, compares the two and then
 * restores the first. Services are read through their setters, so even taking a snapshot briefly
 * changes them. A new global needs a field in State and a line in take, in the comparison and in
 * the write-back.
 */
#include "support/GlobalsGuard.h"

#include "AppSettings.h"
#include "Main.h"
#include "engine/appStringsSystem/AppStringsControl.h"
#include "platform/AdNetwork.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/FakeHttp.h"
#include "platform/Http.h"
#include "platform/MemoryStore.h"
#include "platform/PersistentStore.h"
#include "platform/RecordingUrlOpener.h"
#include "platform/SilentAudio.h"
#include "platform/Url.h"
#include "velora/Assets.h"
#include "velora/Random.h"

namespace testsupport {

using engine::appStringsSystem::AppStringsControl;

namespace {

// The setters give back what they replace; reading is a swap there and back.
template <class T, class Set>
T peek(Set set) {
  // Between the two calls the global holds an empty T, so nothing else may use it meanwhile. T
  // stands only in the return type and cannot be deduced, which is why each call spells it out.
  T value = set(T{});
  set(value);
  return value;
}

}  // namespace

GlobalsGuard::State GlobalsGuard::take() {
  State s;
  s.stageSize = Main::stageSize;
  s.velora = Main::velora;
  s.animClock = Main::animClock;
  s.versionType = Main::versionType;
  s.isLite = AppSettings::isLite;
  s.customLang = AppSettings::customLang;
  s.consentIsObtained = AppSettings::consentIsObtained;
  s.obtainedConsentVersion = AppSettings::obtainedConsentVersion;
  s.withPersonalization = AppSettings::withPersonalization;
  s.textsInitialized = AppStringsControl::isInitialized();
  // With no table set up, langs and lang stay empty, and putBack then leaves the table reset.
  if (s.textsInitialized) {
    s.langs = AppStringsControl::getLangs();
    s.lang = AppStringsControl::getCurLang();
  }
  s.store = peek<std::shared_ptr<platform::PersistentStore>>(platform::PersistentStore::setDefault);
  s.audio = peek<std::shared_ptr<platform::Audio>>(platform::Audio::setDefault);
  s.http = peek<std::shared_ptr<platform::Http>>(platform::Http::setDefault);
  s.browser = peek<std::shared_ptr<platform::UrlOpener>>(platform::Url::setOpener);
  s.ads = peek<platform::AdNetwork::Factory>(platform::AdNetwork::setFactory);
  s.deviceLanguage = peek<std::string>(platform::Device::overrideLanguage);
  s.random = peek<std::function<double()>>(velora::Random::setSource);
  s.assetsRoot = velora::Assets::root();
  return s;
}

std::vector<std::string> GlobalsGuard::putBack(const State& before) {
  // Taken before the first write below; after the restore both states would match and no change
  // would be named.
  const State now = take();
  std::vector<std::string> changed;
  auto note = [&](bool same, const char* name) {
    if (!same) changed.emplace_back(name);
  };
  note(now.stageSize == before.stageSize, "Main::stageSize");
  note(now.velora == before.velora, "Main::velora");
  note(now.animClock == before.animClock, "Main::animClock");
  // Compares addresses, not letters, since State holds a plain const char*.
  note(now.versionType == before.versionType, "Main::versionType");
  note(now.isLite == before.isLite, "AppSettings::isLite");
  note(now.customLang == before.customLang, "AppSettings::customLang");
  note(now.consentIsObtained == before.consentIsObtained, "AppSettings::consentIsObtained");
  note(now.obtainedConsentVersion == before.obtainedConsentVersion,
       "AppSettings::obtainedConsentVersion");
  note(now.withPersonalization == before.withPersonalization, "AppSettings::withPersonalization");
  // Three fields share one name, so changing both the list and the current language adds a single
  // entry.
  note(now.textsInitialized == before.textsInitialized && now.langs == before.langs &&
           now.lang == before.lang,
       "the text table's languages");
  // Shared pointers compare by identity: new data inside the same store goes unnoticed, while
  // another store with equal data counts as changed.
  note(now.store == before.store, "the default persistent store");
  note(now.audio == before.audio, "the default audio");
  note(now.http == before.http, "the default network");
  note(now.browser == before.browser, "the browser");
  // A std::function can only be tested for emptiness, so one factory replaced by another is not
  // named, though it is still put back. The random source below works the same way.
  note(!now.ads == !before.ads, "the ad network factory");
  note(now.deviceLanguage == before.deviceLanguage, "the device language override");
  note(!now.random == !before.random, "the random source");
  note(now.assetsRoot == before.assetsRoot, "the asset folder");

  Main::stageSize = before.stageSize;
  // State does not own this pointer or animClock, so their objects must outlive the guard to be
  // usable afterwards.
  Main::velora = before.velora;
  Main::animClock = before.animClock;
  Main::versionType = before.versionType;
  AppSettings::isLite = before.isLite;
  AppSettings::customLang = before.customLang;
  AppSettings::consentIsObtained = before.consentIsObtained;
  AppSettings::obtainedConsentVersion = before.obtainedConsentVersion;
  AppSettings::withPersonalization = before.withPersonalization;
  // Runs in both cases: the table is rebuilt from the saved list, or left not set up as it was
  // before.
  AppStringsControl::resetForTests();
  if (before.textsInitialized) {
    AppStringsControl::init(before.langs);
    AppStringsControl::setLang(before.lang);
  }
  platform::PersistentStore::setDefault(before.store);
  platform::Audio::setDefault(before.audio);
  platform::Http::setDefault(before.http);
  platform::Url::setOpener(before.browser);
  platform::AdNetwork::setFactory(before.ads);
  platform::Device::overrideLanguage(before.deviceLanguage);
  velora::Random::setSource(before.random);
  velora::Assets::setRoot(before.assetsRoot);
  return changed;
}

// Guards may nest if they end in reverse order, as each restores what it found. The asset folder
// is saved but keeps its current value here.
GlobalsGuard::GlobalsGuard() : saved_(take()) {
  Main::stageSize = {};
  Main::velora = nullptr;
  Main::animClock = nullptr;
  Main::versionType = Main::PLAY_MARKET;
  AppSettings::isLite = false;
  AppSettings::customLang = "";
  AppSettings::consentIsObtained = false;
  AppSettings::obtainedConsentVersion = "";
  AppSettings::withPersonalization = false;
  AppStringsControl::resetForTests();
  // Each guard makes new doubles, so saves from one do not reach the next.
  platform::PersistentStore::setDefault(std::make_shared<platform::MemoryStore>());
  platform::Audio::setDefault(std::make_shared<platform::SilentAudio>());
  platform::Http::setDefault(std::make_shared<platform::FakeHttp>());
  platform::Url::setOpener(std::make_shared<platform::RecordingUrlOpener>());
  platform::AdNetwork::setFactory(nullptr);
  platform::Device::overrideLanguage("en");
  velora::Random::setSource(nullptr);
}

// Drops the list of changed names; a test that wants it calls putBack itself.
GlobalsGuard::~GlobalsGuard() { putBack(saved_); }

}  // namespace testsupport
