/*
 * Tests the player's name and company name: announcing changes, limiting length and restoring.
 * Text reaches the object through the constructor, the two change calls and onRestore(), and the
 * limit of forty is checked on all three routes. Changes are announced to listeners, while a
 * restore is silent and keeps the present name where the record has no usable text.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/storageSystem/Data.h"
#include "gameDisplay/PlayerInfo.h"

using engine::storageSystem::Data;
using gameDisplay::PlayerInfo;

namespace {

// Repeats the whole string, so n counts characters even when one takes several bytes.
std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST(PlayerInfo, ChangesAreAnnounced) {
  PlayerInfo info("Player", "Burger shop");
  int events = 0;
  info.on(PlayerInfo::CHANGED, [&](velora::Event&) { ++events; });
  info.changeName("Ann");
  info.changeCompanyName("Ann & Co");
  // One event for each of the two changes.
  EXPECT_EQ(events, 2);
  EXPECT_EQ(info.getName(), "Ann");
  EXPECT_EQ(info.getCompanyName(), "Ann & Co");
}

TEST(PlayerInfo, NamesAreCutToFortyCharacters) {
  struct Case {
    std::string typed, kept;
  };
  // The limit counts characters, not bytes: 40 letters of two bytes are 80 bytes and stay whole.
  // In the last case 39 letters and one emoji make 40 characters in 43 bytes, and the second emoji
  // is dropped entirely.
  const Case cases[] = {
      {"", ""},
      {repeat("a", 40), repeat("a", 40)},
      {repeat("a", 41), repeat("a", 40)},
      // Two-byte Cyrillic and Spanish letters count as one character each.
      {repeat("Ж", 45), repeat("Ж", 40)},
      {repeat("ñ", 40), repeat("ñ", 40)},
      // A four-byte character is never split.
      {repeat("a", 39) + "😀😀", repeat("a", 39) + "😀"},
  };
  for (const Case& c : cases) {
    PlayerInfo info("x", "y");
    info.changeName(c.typed);
    info.changeCompanyName(c.typed);
    EXPECT_EQ(info.getName(), c.kept) << c.typed;
    EXPECT_EQ(info.getCompanyName(), c.kept) << c.typed;
  }
  // The constructor applies the same limit, so an overlong default cannot slip in.
  EXPECT_EQ(PlayerInfo(repeat("b", 50), repeat("c", 50)).getName(), repeat("b", 40));
}

TEST(PlayerInfo, RestoreIsSilentAndKeepsDefaultsForMissingNames) {
  PlayerInfo saved("Ann", "Ann & Co");
  Data data("n10");
  saved.onStore(data);
  // The record's keys are checked because restoring looks the names up by them.
  EXPECT_EQ(data.getKeys(), (std::vector<std::string>{"name", "companyName"}));

  PlayerInfo info("Player", "Burger shop");
  int events = 0;
  info.on(PlayerInfo::CHANGED, [&](velora::Event&) { ++events; });
  info.onRestore(data);
  EXPECT_EQ(info.getName(), "Ann");
  EXPECT_EQ(info.getCompanyName(), "Ann & Co");

  PlayerInfo fresh("Player", "Burger shop");
  // A number and a null are not text, so both defaults stay.
  fresh.onRestore(Data("n10", {"name", "companyName"}, {3.0, nullptr}));
  EXPECT_EQ(fresh.getName(), "Player");
  EXPECT_EQ(fresh.getCompanyName(), "Burger shop");

  // A record may be older or edited, so the length limit applies on restoring too.
  fresh.onRestore(Data("n10", {"name"}, {repeat("z", 60)}));
  EXPECT_EQ(fresh.getName(), repeat("z", 40));
  // Broken UTF-8 is repaired, so nothing broken is shown or written back.
  fresh.onRestore(Data("n10", {"name", "companyName"}, {"Ann\xFF", repeat("\xD0", 60)}));
  // The byte FF never occurs in valid UTF-8 and becomes U+FFFD, three bytes long. D0 opens a
  // two-byte letter whose second half is absent, so each of the 60 counts as one broken character
  // and 40 replacements remain.
  EXPECT_EQ(fresh.getName(), "Ann\xEF\xBF\xBD");
  EXPECT_EQ(fresh.getCompanyName(), repeat("\xEF\xBF\xBD", 40));
  // Counts the events of info, whose restore changed both names without a sound.
  EXPECT_EQ(events, 0);
}

}  // namespace
