/*
 * Checks a keyed settings store with two ways to write. Setting one key sends an event named after
 * that key, while setting a batch sends a single VALUES_CHANGED event and touches only keys
 * already held. The fixture fills two keys first and then counts events by type, so a test can
 * check both what was sent and what was not.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "engine/Settings.h"

namespace engine {
namespace {

// The two switches set as the game screen sets them, with every event counted by type.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both keys are written before the listeners are attached, so each test starts with its counts
    // at zero.
    settings.setValue("musicEnabledKey", 1);
    settings.setValue("soundEnabledKey", 1);
    for (const char* type :
         {"musicEnabledKey", "soundEnabledKey", "otherKey", Settings::VALUES_CHANGED.c_str()}) {
      settings.on(type, [this, type](velora::Event&) { ++events[type]; });
    }
  }
  Settings settings;
  std::map<std::string, int> events;
};

TEST_F(SettingsTest, SetValueReplacesAndAlwaysSendsTheKeysEvent) {
  settings.setValue("soundEnabledKey", 1);
  settings.setValue("soundEnabledKey", 0);
  EXPECT_EQ(events["soundEnabledKey"], 2);
  // Indexing the map with a type that never fired creates it with 0, so a missing event compares
  // as 0.
  EXPECT_EQ(events["musicEnabledKey"], 0);
  EXPECT_EQ(events[Settings::VALUES_CHANGED], 0);
  EXPECT_EQ(settings.getValue("soundEnabledKey"), 0);
  EXPECT_EQ(settings.getKeys(), (std::vector<std::string>{"musicEnabledKey", "soundEnabledKey"}));
}

TEST_F(SettingsTest, GetValueOfUnsetKeyThrows) {
  try {
    settings.getValue("languageKey");
    // Reached only if the read returned a value instead of throwing.
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Settings: значения для этого ключа не существует.");
  }
}

TEST_F(SettingsTest, SetValuesOverwritesHeldKeysOnlyWithOneEvent) {
  // otherKey was never set, so its value 1 is dropped and the key stays unknown, while
  // soundEnabledKey goes from 1 to 0.
  settings.setValues({"soundEnabledKey", "otherKey"}, {0, 1});
  EXPECT_EQ(settings.getValue("soundEnabledKey"), 0);
  EXPECT_EQ(settings.getValue("musicEnabledKey"), 1);
  EXPECT_EQ(settings.getKeys().size(), 2u);
  EXPECT_THROW(settings.getValue("otherKey"), std::runtime_error);
  EXPECT_EQ(events[Settings::VALUES_CHANGED], 1);
  EXPECT_EQ(events["soundEnabledKey"], 0);
  EXPECT_EQ(events["otherKey"], 0);
}

TEST_F(SettingsTest, SetValuesSendsItsEventWhenNothingChanges) {
  settings.setValues({}, {});
  settings.setValues({"musicEnabledKey"}, {1});
  EXPECT_EQ(events[Settings::VALUES_CHANGED], 2);
}

TEST_F(SettingsTest, SetValuesWithUnevenListsStopsAtTheShorter) {
  // Only the first pair is complete: musicEnabledKey becomes 0, and soundEnabledKey, left without
  // a value, keeps its 1.
  settings.setValues({"musicEnabledKey", "soundEnabledKey"}, {0});
  EXPECT_EQ(settings.getValue("musicEnabledKey"), 0);
  EXPECT_EQ(settings.getValue("soundEnabledKey"), 1);
  EXPECT_EQ(events[Settings::VALUES_CHANGED], 1);
}

}  // namespace
}  // namespace engine
