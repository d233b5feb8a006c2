/*
 * Checks the adapter that saves a set of settings as two parallel lists, "keys" and "values", and
 * puts them back. A restore touches only settings that already exist and announces itself with one
 * bulk event. Missing lists and damaged pairs leave the current values standing.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/storageSystem/StoreObjectForSettings.h"

namespace engine::storageSystem {
namespace {

// The game's two switches set to their defaults, music first, as the game screen does.
class StoreObjectForSettingsTest : public ::testing::Test {
 protected:
  // Defaults are set before the listeners are added, so both counters start at zero. Both values
  // are 1, which makes a restored 0 visible.
  void SetUp() override {
    settings.setValue("musicEnabledKey", 1);
    settings.setValue("soundEnabledKey", 1);
    settings.on(Settings::VALUES_CHANGED, [this](velora::Event&) { ++bulkEvents; });
    settings.on("soundEnabledKey", [this](velora::Event&) { ++keyEvents; });
  }
  Settings settings;
  // Refers to the settings, so it has to be declared after them.
  StoreObjectForSettings store{settings};
  int bulkEvents = 0;
  int keyEvents = 0;
};

TEST_F(StoreObjectForSettingsTest, WritesKeysAndValuesInFirstSetOrder) {
  // Setting a known key again, even ahead of the other, does not move it: music stays first.
  settings.setValue("soundEnabledKey", 0);
  settings.setValue("musicEnabledKey", 1);
  Data data("n1_0");
  store.onStore(data);
  EXPECT_EQ(data.getKeys(), (std::vector<std::string>{"keys", "values"}));
  const StoreList* keys = data.getArray("keys");
  const StoreList* values = data.getArray("values");
  ASSERT_TRUE(keys && values);
  ASSERT_EQ(keys->size(), 2u);
  ASSERT_EQ(values->size(), 2u);
  EXPECT_EQ(*(*keys)[0].string(), "musicEnabledKey");
  EXPECT_EQ(*(*keys)[1].string(), "soundEnabledKey");
  EXPECT_EQ(*(*values)[0].number(), 1);
  EXPECT_EQ(*(*values)[1].number(), 0);
}

TEST_F(StoreObjectForSettingsTest, RestoreRoundTripsThroughOneBulkEvent) {
  Settings saved;
  saved.setValue("musicEnabledKey", 0);
  saved.setValue("soundEnabledKey", 0);
  Data data("n1_0");
  StoreObjectForSettings(saved).onStore(data);

  store.onRestore(data);
  EXPECT_EQ(settings.getValue("musicEnabledKey"), 0);
  EXPECT_EQ(settings.getValue("soundEnabledKey"), 0);
  EXPECT_EQ(bulkEvents, 1);
  // A listener on a single key is not told about a restore; it has to hear the bulk event instead.
  EXPECT_EQ(keyEvents, 0);
}

TEST_F(StoreObjectForSettingsTest, RestoreIgnoresUnknownKeysAndKeepsUnsavedOnes) {
  // "languageKey" is not among the settings and must not be added, while music is missing from the
  // record and keeps its 1.
  Data data("n1_0", {"keys", "values"},
            {StoreList{"soundEnabledKey", "languageKey"}, StoreList{0.0, 1.0}});
  store.onRestore(data);
  EXPECT_EQ(settings.getValue("soundEnabledKey"), 0);
  EXPECT_EQ(settings.getValue("musicEnabledKey"), 1);
  EXPECT_EQ(settings.getKeys().size(), 2u);
  EXPECT_EQ(bulkEvents, 1);
}

TEST_F(StoreObjectForSettingsTest, RecordLackingAListChangesNothing) {
  // The last record has both keys, but its values are a text; that counts as a missing list.
  const Data records[] = {
      Data("n1_0"),
      Data("n1_0", {"keys"}, {StoreList{"soundEnabledKey"}}),
      Data("n1_0", {"values"}, {StoreList{0.0}}),
      Data("n1_0", {"keys", "values"}, {StoreList{"soundEnabledKey"}, "0"}),
  };
  for (const Data& d : records) store.onRestore(d);
  EXPECT_EQ(settings.getValue("soundEnabledKey"), 1);
  EXPECT_EQ(bulkEvents, 0);
}

TEST_F(StoreObjectForSettingsTest, DamagedPairsAreDroppedWithoutShiftingTheOthers) {
  // Index 0 has a null value, index 1 a number as its key, and index 2 is good. Closing the gap
  // among the keys alone would pair the sound with 1.0 instead of its own 0.0.
  Data data("n1_0", {"keys", "values"},
            {StoreList{"musicEnabledKey", 5.0, "soundEnabledKey"}, StoreList{nullptr, 1.0, 0.0}});
  store.onRestore(data);
  EXPECT_EQ(settings.getValue("musicEnabledKey"), 1);
  EXPECT_EQ(settings.getValue("soundEnabledKey"), 0);
}

}  // namespace
}  // namespace engine::storageSystem
