// The settings panel: switches written at once, flags, Apply, the veil, credits and their links;
// and through the whole game, what survives a restart.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../other/WidgetFixture.h"
#include "AppSettings.h"
#include "MainVelora.h"
#include "engine/Informator.h"
#include "engine/Settings.h"
#include "gameDisplay/GameDisplay.h"
#include "gameDisplay/SettingsKeys.h"
#include "gameDisplay/TopPanel.h"
#include "gameDisplay/settingsPanel/SettingsPanel.h"
#include "platform/MemoryStore.h"
#include "platform/RecordingUrlOpener.h"
#include "platform/Url.h"
#include "support/GameHarness.h"

using gameDisplay::SettingsKeys;
using gameDisplay::settingsPanel::SettingsPanel;

namespace {

// The app-level settings are statics: each test starts and ends with them cleared.
struct AppSettingsGuard {
  AppSettingsGuard() { clear(); }
  ~AppSettingsGuard() { clear(); }
  // The restart tests also call this between two games, so that whatever the second game shows
  // must have come from the saved store and not from statics left over in the process.
  static void clear() {
    AppSettings::customLang = "";
    AppSettings::isLite = false;
  }
};

// Builds a bare panel on the fixture's stage, with real settings and an information board but no
// game around it. Tests that prepare settings or a language do so before build().
class SettingsPanelTest : public widgettest::WidgetFixture {
 protected:
  SettingsPanelTest() {
    settings.setValue(SettingsKeys::MUSIC_ENABLED, 1);
    settings.setValue(SettingsKeys::SOUND_ENABLED, 1);
  }
  ~SettingsPanelTest() override {
    // The stage belongs to the base class and outlives the members here. Without the removal it
    // could keep the panel alive after the settings and the board it was built on are gone.
    if (panel) panel->removeFromParent();
    // The opener is static, so a recorder installed by one test would still receive the links of
    // the next.
    platform::Url::setOpener(nullptr);
  }
  // Replaces the pointer but does not take a former panel off the stage. A test that builds more
  // than once has to remove the old panel itself, or taps could land on the wrong one.
  SettingsPanel& build() {
    panel = std::make_shared<SettingsPanel>(W, H, settings, board);
    stage().addChild(panel);
    return *panel;
  }
  // A tap in the middle of an object, in stage units.
  void tapOn(const velora::DisplayObject& o) {
    // Bounds are asked for in the stage's space, because the object may sit several containers
    // deep while tap() takes stage units.
    const velora::Rect r = o.getBounds(&stage());
    tap(r.x + r.width / 2, r.y + r.height / 2);
  }
  // Alpha is how a flag shows its state: 1 is lit, 0.5 is dimmed.
  double flagAlpha(const char* lang) { return panel->getFlag(lang)->alpha(); }

  AppSettingsGuard guard;
  engine::Settings settings;
  engine::Informator board;
  std::shared_ptr<SettingsPanel> panel;
};

// A chosen language and the alpha expected of each of the three flags.
struct FlagCase {
  std::string chosen;
  double ru, en, es;
};

TEST_F(SettingsPanelTest, TheChosenLanguageIsLitAndNoneWhenNoneWasChosen) {
  // The last row is a language without a flag among the three: it lights nothing, just like the
  // empty choice, and does not fall back to another flag.
  const FlagCase cases[] = {{"", 0.5, 0.5, 0.5},
                            {"ru", 1, 0.5, 0.5},
                            {"en", 0.5, 1, 0.5},
                            {"es", 0.5, 0.5, 1},
                            {"de", 0.5, 0.5, 0.5}};
  for (const FlagCase& c : cases) {
    AppSettings::customLang = c.chosen;
    build();
    EXPECT_EQ(flagAlpha("ru"), c.ru) << c.chosen;
    EXPECT_EQ(flagAlpha("en"), c.en) << c.chosen;
    EXPECT_EQ(flagAlpha("es"), c.es) << c.chosen;
    panel->removeFromParent();
  }
}

TEST_F(SettingsPanelTest, AFlagTapLightsOnlyItAndChoosesItsLanguageWithoutStoring) {
  build();
  tapOn(*panel->getFlag("es"));
  EXPECT_EQ(AppSettings::customLang, "es");
  // The second choice starts from a lit flag, so it also proves that the earlier one goes back to
  // 0.5 and the two are never lit together.
  tapOn(*panel->getFlag("ru"));
  EXPECT_EQ(AppSettings::customLang, "ru");
  EXPECT_EQ(flagAlpha("ru"), 1);
  EXPECT_EQ(flagAlpha("es"), 0.5);
  EXPECT_EQ(flagAlpha("en"), 0.5);
}

TEST_F(SettingsPanelTest, StartSetsTheBoxesWithoutWritingAndTogglesWriteAtOnce) {
  // Music off and low graphics on give the boxes a mix of states, so a box that ignored its source
  // would show up below.
  settings.setValue(SettingsKeys::MUSIC_ENABLED, 0);
  AppSettings::isLite = true;
  build();
  // The listeners are added after the setup writes, so the count covers only what onStart() does.
  // Setting a box from the stored value must not be taken for a user's toggle.
  int writes = 0;
  settings.on(SettingsKeys::SOUND_ENABLED, [&](velora::Event&) { ++writes; });
  settings.on(SettingsKeys::MUSIC_ENABLED, [&](velora::Event&) { ++writes; });
  panel->onStart();
  EXPECT_TRUE(panel->getSoundBox().isOn());
  EXPECT_FALSE(panel->getMusicBox().isOn());
  EXPECT_TRUE(panel->getGraphicsBox().isOn());
  EXPECT_EQ(writes, 0);
  // The panel's own on colour.
  EXPECT_EQ(panel->getSoundBox().getKnobColor(), 0xE71F7Au);

  // Each value is read straight after its tap, with no Apply in between: sound goes from 1 to 0,
  // music from 0 to 1.
  tapOn(panel->getSoundBox());
  EXPECT_EQ(settings.getValue(SettingsKeys::SOUND_ENABLED), 0);
  tapOn(panel->getMusicBox());
  EXPECT_EQ(settings.getValue(SettingsKeys::MUSIC_ENABLED), 1);
  // The graphics box drives the static flag instead of the settings object. Two taps take it from
  // true to false and back.
  tapOn(panel->getGraphicsBox());
  EXPECT_FALSE(AppSettings::isLite);
  tapOn(panel->getGraphicsBox());
  EXPECT_TRUE(AppSettings::isLite);
}

TEST_F(SettingsPanelTest, OnlyApplyOrShowAgainCloseThePanelNotTheVeil) {
  build();
  // show() acts as a toggle on a visible panel, so hiding first gives a known start. The calls
  // below then open it, close it and open it again for Apply.
  panel->hide();
  panel->show();
  ASSERT_TRUE(panel->visible());
  tap(3, 3);  // the veil, outside the box
  tap(3, H - 3);
  EXPECT_TRUE(panel->visible());
  panel->show();
  EXPECT_FALSE(panel->visible());
  panel->show();
  tapOn(panel->getApplyButton());
  EXPECT_FALSE(panel->visible());
}

TEST_F(SettingsPanelTest, TheApplyCaptionIsUpperCaseAndEightUnitsALetter) {
  build();
  EXPECT_EQ(panel->getApplyButton().getLabel().text(), "APPLY");
  // Five letters at 8 units each make 40.
  EXPECT_EQ(panel->getApplyButton().getWidth(), 40);
}

TEST_F(SettingsPanelTest, CreditsOpenOverThePanelTheirLinksOpenPagesAndOkClosesThem) {
  // The recorder stands in for the browser: it keeps the addresses in the order they were opened,
  // so entry i can be matched with credits item i.
  auto browser = std::make_shared<platform::RecordingUrlOpener>();
  platform::Url::setOpener(browser);
  build();
  auto& credits = panel->getCreditsPanel();
  EXPECT_FALSE(credits.visible());
  tapOn(panel->getShowCreditsButton());
  ASSERT_TRUE(credits.visible());
  EXPECT_EQ(credits.getItem(0).getDescription()->text(), "kelvorn");
  for (int i = 0; i < 3; ++i) tapOn(*credits.getItem(i).getLinkButton());
  ASSERT_EQ(browser->opened().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(browser->opened()[static_cast<std::size_t>(i)], credits.getItem(i).getAddress());
    // Searching backwards from position 0 can match only at the very start, so 0 means that the
    // address begins with the scheme.
    EXPECT_EQ(browser->opened()[static_cast<std::size_t>(i)].rfind("https://", 0), 0u);
  }
  tap(3, 3);  // the credits' veil does nothing
  EXPECT_TRUE(credits.visible());
  // Hiding the settings keeps the credits as they were.
  panel->hide();
  panel->show();
  EXPECT_TRUE(credits.visible());
  tapOn(credits.getOkButton());
  EXPECT_FALSE(credits.visible());
  EXPECT_TRUE(panel->visible());
}

TEST_F(SettingsPanelTest, ALinkAddsOnlyOnce) {
  gameDisplay::settingsPanel::creditsPanel::Item item(170, "Music");
  item.addLinkButton("a", "https://a.example.org");
  // The pointer is kept to show that the second call neither replaces the button nor changes its
  // address.
  auto* first = item.getLinkButton();
  item.addLinkButton("b", "https://b.example.org");
  EXPECT_EQ(item.getLinkButton(), first);
  EXPECT_EQ(item.getAddress(), "https://a.example.org");
}

// Through the whole game and a restart.
class SettingsInGame : public ::testing::Test {
 protected:
  // The reference belongs to the given game and dies with it, so the panel is fetched again after
  // a restart.
  static SettingsPanel& panelOf(testsupport::GameHarness& g) {
    return *g.game()->getSettingsPanel();
  }
  static void tapOn(testsupport::GameHarness& g, velora::DisplayObject& o) { g.ui().tap(o); }

  AppSettingsGuard guard;
  // Shared by both games of a test, this store is the only thing meant to carry data across the
  // restart.
  std::shared_ptr<platform::MemoryStore> saves = std::make_shared<platform::MemoryStore>();
};

TEST_F(SettingsInGame, SpanishChosenAndAppliedIsLitAfterARestart) {
  {
    // The inner block destroys the first game before the second one boots, as a real restart
    // would.
    testsupport::GameHarness first({.saves = saves});
    first.bootToGame();
    auto& panel = panelOf(first);
    EXPECT_FALSE(panel.visible());
    tapOn(first, first.game()->getTopPanel()->getSettingsButton());
    ASSERT_TRUE(panel.visible());
    tapOn(first, *panel.getFlag("es"));
    tapOn(first, panel.getApplyButton());
    EXPECT_FALSE(panel.visible());
    // Apply wrote the app-level store only.
    EXPECT_TRUE(saves->read("qv3_appSettings").has_value());
    EXPECT_FALSE(saves->read(gameDisplay::GameDisplay::STORAGE_NAME).has_value());
  }
  AppSettingsGuard::clear();
  testsupport::GameHarness second({.saves = saves});
  second.bootToGame();
  EXPECT_EQ(AppSettings::customLang, "es");
  EXPECT_EQ(panelOf(second).getFlag("es")->alpha(), 1);
  EXPECT_EQ(panelOf(second).getFlag("en")->alpha(), 0.5);
}

TEST_F(SettingsInGame, LowGraphicsClosedWithTheTopBarButtonIsStoredByTheAutosave) {
  {
    testsupport::GameHarness first({.saves = saves});
    first.bootToGame();
    auto& settingsButton = first.game()->getTopPanel()->getSettingsButton();
    tapOn(first, settingsButton);
    tapOn(first, panelOf(first).getGraphicsBox());
    // The same button that opened the panel closes it, a way out that bypasses Apply; the next
    // checks show that nothing has been stored yet.
    tapOn(first, settingsButton);
    EXPECT_FALSE(panelOf(first).visible());
    EXPECT_FALSE(saves->read("qv3_appSettings").has_value());
    // No tap happens during these 61 seconds, so the record that appears can only be the
    // autosave's.
    first.advance(61'000);
    EXPECT_TRUE(saves->read("qv3_appSettings").has_value());
  }
  AppSettingsGuard::clear();
  testsupport::GameHarness second({.saves = saves});
  second.bootToGame();
  EXPECT_TRUE(AppSettings::isLite);
  EXPECT_TRUE(panelOf(second).getGraphicsBox().isOn());
}

TEST_F(SettingsInGame, MusicSwitchedOffWithoutASaveIsBackOnAfterARestart) {
  {
    testsupport::GameHarness first({.saves = saves});
    first.bootToGame();
    tapOn(first, first.game()->getTopPanel()->getSettingsButton());
    tapOn(first, panelOf(first).getMusicBox());
    EXPECT_EQ(first.game()->getSettings()->getValue(SettingsKeys::MUSIC_ENABLED), 0);
    tapOn(first, panelOf(first).getApplyButton());  // Apply does not store the switches
  }
  // No clearing of statics is needed here: the music switch lives in each game's own settings.
  // With nothing saved, the second game starts from the default of 1.
  testsupport::GameHarness second({.saves = saves});
  second.bootToGame();
  EXPECT_EQ(second.game()->getSettings()->getValue(SettingsKeys::MUSIC_ENABLED), 1);
  EXPECT_TRUE(panelOf(second).getMusicBox().isOn());
}

}  // namespace
