/*
 * Checks that AppSettingsRecover saves the static AppSettings to a record and restores them from
 * it. One test goes through a real database on disk; the others write a record by hand into a
 * memory store, to control its keys, version and values. The record's dataVersion decides which
 * settings are read, and texts are checked before they are accepted. As the settings are static,
 * they are reset around each test and between table rows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "AppSettings.h"
#include "AppSettingsRecover.h"
#include "engine/storageSystem/Storage.h"
#include "platform/MemoryStore.h"
#include "platform/SqliteStore.h"

using engine::storageSystem::Data;
using engine::storageSystem::Storage;
using platform::StoreList;
using platform::StoreValue;
namespace fs = std::filesystem;

namespace {

class AppSettingsRecoverTest : public ::testing::Test {
 protected:
  // AppSettings outlives a test, so it is blanked before and again after, or values would leak
  // into the next one.
  void SetUp() override { setAll(false, "", false, "", false); }
  void TearDown() override { SetUp(); }

  static void setAll(bool lite, const char* lang, bool consent, const char* version,
                     bool personal) {
    AppSettings::isLite = lite;
    AppSettings::customLang = lang;
    AppSettings::consentIsObtained = consent;
    AppSettings::obtainedConsentVersion = version;
    AppSettings::withPersonalization = personal;
  }

  // Restores record "n0" from a store holding exactly the given keys and values; whether the
  // store was kept aside for values it could not use.
  static bool restoreFrom(std::vector<std::string> keys, std::vector<StoreValue> values) {
    platform::MemoryStore device;
    StoreList keyList(keys.begin(), keys.end());
    // A store is a list of records, each holding its name, its keys and its values. Keys and
    // values are matched by position, so both lists must have the same order.
    device.write("qv3_appSettings",
                 StoreValue(StoreList{StoreList{"n0", std::move(keyList), std::move(values)}}));
    Storage storage("qv3_appSettings", device);
    storage.add("n0", std::make_shared<AppSettingsRecover>());
    ::testing::internal::CaptureStderr();
    // The error output is captured around this call, so messages about unusable values do not
    // clutter the test log.
    storage.restore();
    ::testing::internal::GetCapturedStderr();
    return !device.asideCopies().empty();
  }
};

}  // namespace

TEST_F(AppSettingsRecoverTest, WritesTheRecordAndReadsItBackFromDisk) {
  // mkdtemp replaces the six X characters in place, so it needs a writable string, and folder then
  // holds the real path.
  std::string folder = (fs::path(::testing::TempDir()) / "appSettingsXXXXXX").string();
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  setAll(true, "es", true, "1.13", true);
  {
    // The inner block closes the first store before the folder is opened again, so the second one
    // has to read what reached the disk.
    platform::SqliteStore disk(folder);
    Storage storage("qv3_appSettings", disk);
    AppSettingsRecover recover;
    storage.add("n0", recover);
    ASSERT_TRUE(storage.store());

    Data written("n0");
    recover.onStore(written);
    // Fixes the names and order of the saved keys; withPersonalization is not among them.
    EXPECT_EQ(written.getKeys(),
              (std::vector<std::string>{"dataVersion", "isLite", "consentIsObtained",
                                        "obtainedConsentVersion", "customLang"}));
    EXPECT_EQ(written.getNumber("dataVersion"), 1.1);
  }
  // The saved settings are blanked, so the values found below can only come from the disk.
  setAll(false, "", false, "", true);
  platform::SqliteStore disk(folder);
  Storage storage("qv3_appSettings", disk);
  storage.add("n0", std::make_shared<AppSettingsRecover>());
  storage.restore();
  EXPECT_TRUE(AppSettings::isLite);
  EXPECT_EQ(AppSettings::customLang, "es");
  EXPECT_TRUE(AppSettings::consentIsObtained);
  EXPECT_EQ(AppSettings::obtainedConsentVersion, "1.13");
  EXPECT_TRUE(AppSettings::withPersonalization);  // never saved, never restored
  fs::remove_all(folder);
}

// Without a version only isLite is read, version 1 adds the consent and its version, and 1.1 adds
// the language. The version is compared exactly, so the very next double after 1.1 is already
// unknown. Unknown versions and NaN still give isLite, but the store is kept aside.
TEST_F(AppSettingsRecoverTest, ReadsOnlyWhatTheRecordsDataVersionHolds) {
  struct Case {
    const char* what;
    StoreValue version;  // none: the key is absent
    bool consent;
    const char* consentVersion;
    const char* lang;
    bool keptAside;  // the settings it held were not read, and the next save writes over them
  };
  const Case cases[] = {
      {"no data version", StoreValue(), false, "", "", false},
      {"version 1 has no language", StoreValue(1), true, "1.13", "", false},
      {"version 1.1", StoreValue(1.1), true, "1.13", "es", false},
      {"unknown version", StoreValue(2), false, "", "", true},
      {"almost 1.1", StoreValue(std::nextafter(1.1, 2.0)), false, "", "", true},
      {"NaN", StoreValue(std::nan("")), false, "", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Settings restored by the row before would otherwise pass for this row's result.
    SetUp();
    std::vector<std::string> keys{"isLite", "consentIsObtained", "obtainedConsentVersion",
                                  "customLang"};
    std::vector<StoreValue> values{true, true, "1.13", "es"};
    if (!c.version.isNone()) {
      // Key and value both go to the front, so the two lists stay matched.
      keys.insert(keys.begin(), "dataVersion");
      values.insert(values.begin(), c.version);
    }
    EXPECT_EQ(restoreFrom(keys, values), c.keptAside);
    EXPECT_TRUE(AppSettings::isLite);
    EXPECT_EQ(AppSettings::consentIsObtained, c.consent);
    EXPECT_EQ(AppSettings::obtainedConsentVersion, c.consentVersion);
    EXPECT_EQ(AppSettings::customLang, c.lang);
  }
}

// The consent version is cut to 16 characters, so a million nines leave sixteen, and a broken byte
// in it becomes U+FFFD. The language is not mended: it must be exactly one the game has, so "RU"
// and "de" both give an empty text.
TEST_F(AppSettingsRecoverTest, RestoredTextsAreBoundedAndValid) {
  struct Case {
    const char* what;
    StoreValue version, lang;
    const char* keptVersion;
    const char* keptLang;
  };
  const Case cases[] = {
      {"the game's own", "1.13", "ru", "1.13", "ru"},
      {"a language the game does not have", "1.13", "de", "1.13", ""},
      {"a language in capitals", "1.13", "RU", "1.13", ""},
      {"huge texts", std::string(1 << 20, '9'), std::string(1 << 20, 'e'), "9999999999999999", ""},
      {"broken UTF-8",
       "1.\xFF"
       "3",
       "e\xFF",
       "1.\xEF\xBF\xBD"
       "3",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    restoreFrom(
        {"dataVersion", "isLite", "consentIsObtained", "obtainedConsentVersion", "customLang"},
        {1.1, false, true, c.version, c.lang});
    EXPECT_EQ(AppSettings::obtainedConsentVersion, c.keptVersion);
    EXPECT_EQ(AppSettings::customLang, c.keptLang);
  }
}

TEST_F(AppSettingsRecoverTest, MissingStoreOrRecordKeepsTheDefaults) {
  platform::MemoryStore device;
  device.write("qv3_appSettings",
               StoreValue(StoreList{StoreList{"other", StoreList{"isLite"}, StoreList{true}}}));
  // The first store exists but holds only a record of another name, and the second was never
  // written. Both must leave the defaults alone, even though the other record has isLite set to
  // true.
  for (const char* store : {"qv3_appSettings", "never written"}) {
    Storage storage(store, device);
    storage.add("n0", std::make_shared<AppSettingsRecover>());
    storage.restore();
    EXPECT_FALSE(AppSettings::isLite) << store;
    EXPECT_EQ(AppSettings::customLang, "") << store;
    EXPECT_FALSE(AppSettings::consentIsObtained) << store;
  }
  // A record without the texts leaves them empty, never absent.
  restoreFrom({"dataVersion", "isLite", "obtainedConsentVersion"}, {1.1, false, StoreValue()});
  // The key is present here with an empty value, while customLang has no key at all; both end as
  // an empty string.
  EXPECT_EQ(AppSettings::obtainedConsentVersion, "");
  EXPECT_EQ(AppSettings::customLang, "");
  EXPECT_EQ(AppSettings::consentVersion, "1.13");
}
