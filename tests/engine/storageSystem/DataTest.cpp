/*
 * Pins down a named record made of parallel key and value lists: which entry a lookup finds, what
 * the typed getters return when they find nothing fitting, and how lists passed to the constructor
 * are paired.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/storageSystem/Data.h"

using engine::storageSystem::Data;
using platform::StoreList;
using platform::StoreValue;

TEST(DataTest, FirstOccurrenceOfAKeyWins) {
  Data d("n1");
  d.putNumber("money", 1);
  // Putting a known key appends a second entry instead of updating the first, so lookups go on
  // returning 1 and all four keys stay listed.
  d.putNumber("money", 2);
  d.putBoolean("flag", true);
  d.putBoolean("flag", false);
  EXPECT_EQ(d.getNumber("money"), 1);
  EXPECT_TRUE(d.getBoolean("flag"));
  EXPECT_EQ(d.getKeys(), (std::vector<std::string>{"money", "money", "flag", "flag"}));
}

TEST(DataTest, MissingOrOtherKindReadsAsTheEmptyValue) {
  Data d("n1");
  d.putString("text", "a");
  d.putNumber("number", 3);
  d.putNone("nothing");
  d.putArray("noArray", StoreValue());
  for (const char* key : {"absent", "text", "nothing"}) {
    EXPECT_TRUE(std::isnan(d.getNumber(key))) << key;
  }
  EXPECT_FALSE(d.getBoolean("absent"));
  EXPECT_FALSE(d.getBoolean("number"));
  EXPECT_EQ(d.getString("absent"), nullptr);
  EXPECT_EQ(d.getString("number"), nullptr);
  EXPECT_EQ(d.getArray("absent"), nullptr);
  EXPECT_EQ(d.getArray("noArray"), nullptr);
  EXPECT_TRUE(d.getValue("absent").isNone());
  EXPECT_FALSE(d.checkAvailability("absent"));
  // Availability asks whether the key has an entry, so a stored none counts as present.
  EXPECT_TRUE(d.checkAvailability("nothing"));
  EXPECT_TRUE(d.checkAvailability("noArray"));
}

TEST(DataTest, AdoptedListsPairByPositionAndDestroyEmptiesThem) {
  // Three keys meet two values: "dangling" at index 2 has no partner and reads as absent.
  Data d("n4", {"a", "b", "dangling"}, {StoreValue(1), StoreValue(StoreList{true})});
  EXPECT_EQ(d.getName(), "n4");
  EXPECT_EQ(d.getNumber("a"), 1);
  ASSERT_NE(d.getArray("b"), nullptr);
  EXPECT_FALSE(d.checkAvailability("dangling"));
  d.destroy();
  EXPECT_TRUE(d.getKeys().empty());
  EXPECT_TRUE(d.getValues().empty());
  EXPECT_FALSE(d.checkAvailability("a"));
}
