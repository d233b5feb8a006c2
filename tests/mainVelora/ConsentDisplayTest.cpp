// The consent gate from start-up: who sees the form, what Agree saves, and where it leads.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "AppDisplayList.h"
#include "AppSettings.h"
#include "Main.h"
#include "MainVelora.h"
#include "engine/appStringsSystem/AppStringsControl.h"
#include "engine/storageSystem/Data.h"
#include "engine/storageSystem/IStoreObject.h"
#include "engine/storageSystem/Storage.h"
#include "engine/ui/AnimButton.h"
#include "mainVelora/ConsentDisplay.h"
#include "mainVelora/LocationRequest.h"
#include "platform/Device.h"
#include "platform/FakeHttp.h"
#include "platform/MemoryStore.h"
#include "platform/RecordingUrlOpener.h"
#include "platform/Url.h"
#include "support/GlobalsGuard.h"
#include "velora/Clock.h"
#include "velora/TextField.h"
#include "velora/Velora.h"

using engine::appStringsSystem::AppStringsControl;
using mainVelora::ConsentDisplay;
using mainVelora::LocationRequest;

namespace {

constexpr const char* kInEea = R"({"is_request_in_eea_or_unknown": true})";
constexpr const char* kOutside = R"({"is_request_in_eea_or_unknown": false})";

// Record "n0" as a run that saw the consent form leaves it.
struct SavedSettings : engine::storageSystem::IStoreObject {
  bool obtained = false;
  std::string version;
  void onStore(engine::storageSystem::Data& d) override {
    d.putNumber("dataVersion", 1.1);
    d.putBoolean("isLite", false);
    d.putBoolean("consentIsObtained", obtained);
    d.putString("obtainedConsentVersion", version);
    d.putString("customLang", "");
  }
  void onRestore(const engine::storageSystem::Data& d) override {
    obtained = d.getBoolean("consentIsObtained");
    // A missing string comes back as null and is read as an empty version.
    const std::string* v = d.getString("obtainedConsentVersion");
    version = v ? *v : "";
  }
};

// Boots the whole app over an in-memory store, a scripted network and a recording browser. Time is
// the fixture's own clock, so nothing moves on until a test advances it.
struct ConsentGate : ::testing::Test {
  ConsentGate() {
    clock.makeCurrent();
    platform::PersistentStore::setDefault(store);
    platform::Http::setDefault(http);
    platform::Url::setOpener(browser);
  }
  ~ConsentGate() override {
    // The app goes before the framework it was started on, and both go while the clock and the
    // fakes still exist.
    root.reset();
    framework.reset();
  }

  // Writes the same storage and record that the app reads at start, so it has to be called before
  // boot(). A failed ASSERT leaves only this helper, not the calling test.
  void storeConsent(const std::string& version) {
    engine::storageSystem::Storage saved("qv3_appSettings");
    SavedSettings s;
    s.obtained = true;
    s.version = version;
    saved.add("n0", s);
    ASSERT_TRUE(saved.store());
  }
  std::optional<SavedSettings> savedSettings() {
    engine::storageSystem::Storage saved("qv3_appSettings");
    SavedSettings s;
    // This marker survives when the store holds no "n0" record, since onRestore() then never
    // overwrites it. That tells "nothing saved" from "saved with an empty version".
    s.version = "(no record)";
    saved.add("n0", s);
    saved.restore();
    return s;
  }
  // Boots and plays until the gate has its answer (or its time-out, when waitMs says so).
  void boot(double waitMs = 2) {
    framework = std::make_unique<velora::Velora>(540, 960, 540, 960, &clock);
    root = Main::start(*framework);
    // HTTP answers are delivered on a later turn of the clock, so even an immediate one needs this
    // advance to reach the gate.
    clock.advance(waitMs);
  }
  // Null until the app has a display dispatcher.
  engine::displaySystem::Display* current() {
    auto* d = root->getDisplayDispetcher();
    return d ? d->getCurrentDisplay() : nullptr;
  }
  // Looks the gate up by name, not as the current display, so tests can still inspect it after the
  // app has moved on.
  ConsentDisplay* gate() {
    return dynamic_cast<ConsentDisplay*>(
        root->getDisplayDispetcher()->getDisplay(AppDisplayList::CONSENT_DISPLAY));
  }
  // The gate is already the current display while it waits for the answer, with a blank screen.
  // Only the existence of the Agree button tells the form from that wait.
  bool formShown() {
    return current() && current()->getName() == AppDisplayList::CONSENT_DISPLAY &&
           gate()->getAgreeButton() != nullptr;
  }
  // Stage coordinates let nested objects be compared with Main::stageSize and give the points to
  // touch.
  velora::Rect boundsOnStage(const velora::DisplayObject* o) {
    return o->getBounds(&framework->stage());
  }
  // Presses the centre of the object and releases it there, or dragX to the side. A frame passes
  // after each phase so that the app handles press, move and release separately.
  void tap(const velora::DisplayObject* o, double dragX = 0) {
    velora::Rect b = boundsOnStage(o);
    double x = b.x + b.width / 2, y = b.y + b.height / 2;
    framework->touchDownAt(x, y);
    clock.advance(velora::Clock::FRAME_MS);
    if (dragX != 0) {
      framework->touchMoveTo(x + dragX, y);
      clock.advance(velora::Clock::FRAME_MS);
    }
    framework->touchUpAt(x + dragX, y);
    clock.advance(velora::Clock::FRAME_MS);
  }

  // Declared first and therefore destroyed last, after the app, the clock and the fakes that the
  // constructor installed as global defaults.
  testsupport::GlobalsGuard globals;
  velora::Clock clock;
  std::shared_ptr<platform::MemoryStore> store = std::make_shared<platform::MemoryStore>();
  std::shared_ptr<platform::FakeHttp> http = std::make_shared<platform::FakeHttp>();
  std::shared_ptr<platform::RecordingUrlOpener> browser =
      std::make_shared<platform::RecordingUrlOpener>();
  std::unique_ptr<velora::Velora> framework;
  std::shared_ptr<MainVelora> root;
};

// Personalisation is switched on only by a definite "outside" answer without consent to the
// current text. An unusable answer or no network shows no form, but leaves personalisation off.
TEST_F(ConsentGate, AnswerAndStoredConsentDecideFormAndPersonalisation) {
  struct Case {
    const char* name;
    const char* answer;         // nullptr: no network
    const char* storedVersion;  // nullptr: no consent stored
    bool form;
    bool personalised;
  } cases[] = {
      {"EEA, no consent", kInEea, nullptr, true, false},
      {"EEA, consent to the text in force", kInEea, "1.13", false, false},
      {"EEA, consent to an older text", kInEea, "1.12", true, false},
      {"outside, no consent", kOutside, nullptr, false, true},
      {"outside, consent stored", kOutside, "1.13", false, false},
      // Consent to an older text counts as none.
      {"outside, older consent", kOutside, "1.12", false, true},
      {"member missing", R"({"other": true})", nullptr, false, false},
      {"member null", R"({"is_request_in_eea_or_unknown": null})", nullptr, false, false},
      {"body not JSON", "<html>503</html>", nullptr, false, false},
      {"no network", nullptr, nullptr, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case's app has to be gone before its store is replaced.
    root.reset();
    framework.reset();
    store = std::make_shared<platform::MemoryStore>();
    platform::PersistentStore::setDefault(store);
    // These settings are static and outlive the app, so without the reset one case's consent would
    // leak into the next.
    AppSettings::consentIsObtained = false;
    AppSettings::obtainedConsentVersion = "";
    if (c.storedVersion) storeConsent(c.storedVersion);
    if (c.answer)
      http->respond(c.answer);
    else
      http->fail("no network");
    // The gate must write the flag, whatever it held before.
    AppSettings::withPersonalization = !c.personalised;
    boot();
    EXPECT_EQ(formShown(), c.form);
    if (!c.form) {
      EXPECT_EQ(current()->getName(), AppDisplayList::LOADING_DISPLAY);
    }
    EXPECT_EQ(AppSettings::withPersonalization, c.personalised);
  }
}

TEST_F(ConsentGate, AgreeSavesTheConsentAndGoesOnToTheGame) {
  http->respond(kInEea);
  // Starts from the opposite value, so the false expected below must have been written during this
  // run.
  AppSettings::withPersonalization = true;
  boot();
  ASSERT_TRUE(formShown());
  EXPECT_EQ(savedSettings()->version, "(no record)");  // nothing saved at start

  tap(gate()->getAgreeButton());
  EXPECT_EQ(current()->getName(), AppDisplayList::LOADING_DISPLAY);
  // The dispatcher still knows the gate, but its content has been taken down.
  EXPECT_FALSE(gate()->isCreated());
  EXPECT_FALSE(AppSettings::withPersonalization);
  auto saved = savedSettings();
  EXPECT_TRUE(saved->obtained);
  EXPECT_EQ(saved->version, "1.13");

  // The loading display is only a stop on the way; two frames later the game is up.
  clock.advance(velora::Clock::FRAME_MS * 2);
  EXPECT_EQ(current()->getName(), AppDisplayList::GAME_DISPLAY);
}

TEST_F(ConsentGate, NextRunWithTheSavedConsentSeesNoForm) {
  http->respond(kInEea);
  boot();
  tap(gate()->getAgreeButton());
  root.reset();
  framework.reset();
  // Clearing the statics leaves the store, which is kept between the two runs, as the only place
  // the consent can come from.
  AppSettings::consentIsObtained = false;
  AppSettings::obtainedConsentVersion = "";

  http->respond(kInEea);
  boot();
  EXPECT_FALSE(formShown());
  EXPECT_EQ(current()->getName(), AppDisplayList::LOADING_DISPLAY);
}

TEST_F(ConsentGate, FailedSaveOnAgreeStillGoesOn) {
  http->respond(kInEea);
  boot();
  // Writes start to fail only after the boot, so the save made by Agree is the one that breaks.
  // The consent still holds in memory for this run.
  store->setFailWrites(true);
  tap(gate()->getAgreeButton());
  EXPECT_EQ(current()->getName(), AppDisplayList::LOADING_DISPLAY);
  EXPECT_TRUE(AppSettings::consentIsObtained);
}

TEST_F(ConsentGate, PrivacyButtonOpensThePageAndTheFormStays) {
  http->respond(kInEea);
  boot();
  ASSERT_TRUE(formShown());
  tap(gate()->getPrivacyButton());
  // The second tap shows that the button keeps working after the page was opened.
  tap(gate()->getPrivacyButton());
  ASSERT_EQ(browser->opened().size(), 2u);
  EXPECT_EQ(browser->opened()[0], ConsentDisplay::privacyAddress());
  // rfind() with position 0 can match only at the start, so this is a "starts with" test.
  EXPECT_EQ(ConsentDisplay::privacyAddress().rfind("https://", 0), 0u);
  EXPECT_NE(ConsentDisplay::privacyAddress().find("/technologies/partner-sites"),
            std::string::npos);
  EXPECT_TRUE(formShown());
  EXPECT_FALSE(AppSettings::consentIsObtained);
}

TEST_F(ConsentGate, TouchDraggedOffAgreeDoesNotAgree) {
  http->respond(kInEea);
  boot();
  // The finger goes down on the button's centre but lifts 60 to the right of it.
  tap(gate()->getAgreeButton(), 60);
  EXPECT_TRUE(formShown());
  EXPECT_FALSE(AppSettings::consentIsObtained);
}

TEST_F(ConsentGate, WaitsOnABlankScreenUntilTheAnswerOrTheTimeOut) {
  // The answer is due at 1000 ms. At 500 the gate is still waiting, and 600 more take the clock to
  // 1100, past the answer.
  http->respond(kInEea, 200, 1000);
  boot(500);
  EXPECT_EQ(current()->getName(), AppDisplayList::CONSENT_DISPLAY);
  EXPECT_EQ(gate()->getAgreeButton(), nullptr);
  clock.advance(600);
  EXPECT_TRUE(formShown());

  root.reset();
  framework.reset();
  http->stayUnanswered();
  AppSettings::withPersonalization = true;
  // One millisecond before the time-out the gate still waits; the two milliseconds added below
  // carry it past the limit.
  boot(LocationRequest::TIMEOUT_MS - 1);
  EXPECT_EQ(current()->getName(), AppDisplayList::CONSENT_DISPLAY);
  clock.advance(2);
  EXPECT_EQ(current()->getName(), AppDisplayList::LOADING_DISPLAY);
  EXPECT_FALSE(AppSettings::withPersonalization);
}

TEST_F(ConsentGate, FormKeepsItsTextsClearOfEachOtherAndOfTheButtons) {
  for (const char* lang : {"en", "ru"}) {
    SCOPED_TRACE(lang);
    root.reset();
    framework.reset();
    // Drops the strings of the previous language, so that the next boot picks them for the
    // overridden one.
    AppStringsControl::resetForTests();
    platform::Device::overrideLanguage(lang);
    http->respond(kInEea);
    boot();
    ASSERT_TRUE(formShown());
    const velora::Sprite* panel = gate()->getPanel();
    velora::Rect p = boundsOnStage(panel);
    EXPECT_NEAR(p.x + p.width / 2, Main::stageSize.width / 2, 0.5);
    EXPECT_GE(p.y, 0);
    EXPECT_LE(p.y + p.height, Main::stageSize.height);
    EXPECT_GE(gate()->getPanelHeight(), ConsentDisplay::PANEL_HEIGHT);

    // Every text block of the panel, top to bottom, then the two buttons.
    double lastBottom = 0;
    // This relies on the text fields being added in reading order: a block that starts above the
    // bottom of the one before it counts as an overlap.
    for (int i = 0; i < panel->numChildren(); ++i) {
      auto* tf = dynamic_cast<const velora::TextField*>(panel->getChildAt(i));
      if (!tf) continue;
      // The text bounds are relative to the field, so its x and y are added to get panel
      // coordinates.
      velora::Rect t = tf->textBounds();
      EXPECT_GE(tf->y() + t.y, lastBottom) << tf->text();
      EXPECT_LE(tf->x() + t.x + t.width, ConsentDisplay::PANEL_WIDTH) << tf->text();
      lastBottom = tf->y() + t.y + t.height;
    }
    EXPECT_LE(lastBottom, gate()->getPrivacyButton()->y());
    EXPECT_LE(gate()->getPrivacyButton()->y() + 32, gate()->getAgreeButton()->y());
    // The panel's height follows from the Agree button's position: a button at y 300 would need a
    // panel exactly 342 high.
    EXPECT_DOUBLE_EQ(gate()->getAgreeButton()->y() + 27 + 15, gate()->getPanelHeight());
  }
}

}  // namespace
