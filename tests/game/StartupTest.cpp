// The run from the root's construction to the game screen, on a headless framework.
#include <gtest/gtest.h>

#include <memory>

#include "AppDisplayList.h"
#include "AppSettings.h"
#include "AppStrings.h"
#include "Main.h"
#include "MainVelora.h"
#include "engine/appStringsSystem/AppStringsControl.h"
#include "engine/storageSystem/Data.h"
#include "engine/storageSystem/Storage.h"
#include "platform/Device.h"
#include "platform/MemoryStore.h"
#include "support/GlobalsGuard.h"
#include "velora/Clock.h"
#include "velora/TextField.h"
#include "velora/Velora.h"

using engine::appStringsSystem::AppStringsControl;

namespace {

// Each test gets its own clock and in-memory store, but startup waits for boot(), so a test can
// set the device language or write a saved record first. After boot() a test moves time with
// clock.advance and looks at the result through root and current().
struct Startup : ::testing::Test {
  Startup() {
    clock.makeCurrent();
    store = std::make_shared<platform::MemoryStore>();
    platform::PersistentStore::setDefault(store);
  }
  ~Startup() override {
    // The root goes before the framework it was started on. Resetting an empty pointer does
    // nothing, so a test may already have torn both down itself.
    root.reset();
    framework.reset();
  }
  void boot(int w = 540, int h = 960) {
    framework = std::make_unique<velora::Velora>(w, h, w, h, &clock);
    root = Main::start(*framework);
  }
  // Null until the dispatcher exists, which takes one clock tick after boot(). The pointer is
  // borrowed, so it must not be used after root is reset.
  engine::displaySystem::Display* current() {
    return root->getDisplayDispetcher() ? root->getDisplayDispetcher()->getCurrentDisplay()
                                        : nullptr;
  }

  // Declared first, so it is destroyed last, after the root, framework, store and clock are gone.
  testsupport::GlobalsGuard globals;
  velora::Clock clock;
  std::shared_ptr<platform::MemoryStore> store;
  std::unique_ptr<velora::Velora> framework;
  std::shared_ptr<MainVelora> root;
};

TEST_F(Startup, CanvasFitsTheWindow) {
  boot(1080, 2340);
  // The canvas keeps the window's proportions: 303 * 2340 / 1080 = 656.5.
  EXPECT_DOUBLE_EQ(Main::stageSize.width, 303);
  EXPECT_DOUBLE_EQ(Main::stageSize.height, 656.5);
  EXPECT_DOUBLE_EQ(framework->stage().stageWidth(), 303);
  EXPECT_EQ(Main::animClock, &framework->juggler());
}

TEST_F(Startup, TheFrameworksTeardownClearsWhatMainKeepsOfIt) {
  boot();
  // One tick brings the displays up, so the teardown is tested with them in place.
  clock.advance(1);
  root.reset();
  framework.reset();
  EXPECT_EQ(Main::velora, nullptr);
  EXPECT_EQ(Main::animClock, nullptr);
}

TEST_F(Startup, DisplaysComeOneTimerTickLater) {
  boot();
  EXPECT_EQ(root->getDisplayDispetcher(), nullptr);
  clock.advance(1);
  ASSERT_NE(root->getDisplayDispetcher(), nullptr);
}

TEST_F(Startup, LoadingShowsForOneFrameThenTheGameOpens) {
  boot();
  // Through the consent gate to the loading display, before the next frame.
  clock.advance(2);
  ASSERT_NE(current(), nullptr);
  EXPECT_EQ(current()->getName(), AppDisplayList::LOADING_DISPLAY);
  // Kept to show that the same display object, not just one of the same name, is still current
  // after the first frame.
  auto* loading = current();

  clock.advance(velora::Clock::FRAME_MS);  // first frame: the text is drawn, no switch
  EXPECT_EQ(current(), loading);
  clock.advance(velora::Clock::FRAME_MS);  // second frame
  EXPECT_EQ(current()->getName(), AppDisplayList::GAME_DISPLAY);
  auto* dispetcher = root->getDisplayDispetcher();
  EXPECT_FALSE(dispetcher->getDisplay(AppDisplayList::LOADING_DISPLAY)->isCreated());
  EXPECT_FALSE(dispetcher->getDisplay(AppDisplayList::CONSENT_DISPLAY)->isCreated());
  EXPECT_TRUE(current()->isCreated());
}

TEST_F(Startup, LoadingTextIsInTheLanguageOfTheDevice) {
  // Set before boot(), because the language is settled during startup. A "uk" device is expected
  // to get the "ru" texts.
  platform::Device::overrideLanguage("uk");
  boot();
  clock.advance(2);
  EXPECT_EQ(AppStringsControl::getCurLang(), "ru");
  auto* tf = dynamic_cast<velora::TextField*>(current()->getChildAt(1));
  ASSERT_NE(tf, nullptr);
  EXPECT_EQ(tf->text(), AppStrings::loading.toString() + "...");
  // Searching back from position 0 can only match at the very start, so this rules out the English
  // text, which the comparison above would accept if the string had stayed English.
  EXPECT_NE(tf->text().rfind("Loading", 0), 0u);
}

TEST_F(Startup, ChosenLanguageWinsOverTheDevice) {
  // A saved record "n0" of data version 1.1 with Spanish chosen, on a Russian device.
  engine::storageSystem::Storage saved("qv3_appSettings");
  // Only saving is needed here, so restoring does nothing.
  struct Writer : engine::storageSystem::IStoreObject {
    void onStore(engine::storageSystem::Data& d) override {
      d.putNumber("dataVersion", 1.1);
      d.putBoolean("isLite", false);
      d.putBoolean("consentIsObtained", false);
      d.putString("obtainedConsentVersion", "");
      d.putString("customLang", "es");
    }
    void onRestore(const engine::storageSystem::Data&) override {}
  } writer;
  saved.add("n0", writer);
  ASSERT_TRUE(saved.store());
  // The device language differs from the saved "es", so the result shows which of the two won.
  platform::Device::overrideLanguage("ru");
  boot();
  EXPECT_EQ(AppStringsControl::getCurLang(), "es");
}

}  // namespace
