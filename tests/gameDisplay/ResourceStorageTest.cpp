/*
 * Checks how ResourceStorage adds, takes, saves and restores amounts per kind, and which events it
 * sends on the way. Kinds keep the order in which they came, and a save holds them as two parallel
 * lists, amounts and types. A restore replaces the stock silently and has to cope with lists that
 * are missing, uneven or filled with wrong values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/storageSystem/Data.h"
#include "gameDisplay/ResourceStorage.h"
#include "gameDisplay/ResourceTypes.h"

using engine::storageSystem::Data;
using gameDisplay::ResourceStorage;
using gameDisplay::ResourceTypes;
using platform::StoreList;
using platform::StoreValue;

namespace {

// The stock of a new game, with every event written down.
class ResourceStorageTest : public ::testing::Test {
 protected:
  ResourceStorageTest() {
    // Added before the listeners are attached, so events is empty when a test begins.
    stock.addResource(ResourceTypes::WOOD, 10);
    for (const std::string& type :
         {ResourceStorage::NEW_RESOURCE_ADDED, ResourceStorage::RESOURCES_CHANGED}) {
      stock.on(type, [this](velora::Event& e) { events.push_back(e.type()); });
    }
  }

  // Builds a record with the same keys that onStore writes; the amount at index i belongs to the
  // type at index i.
  static Data record(StoreValue amounts, StoreValue types) {
    return Data("n1_1", {"aResources", "aResourcesTypes"}, {std::move(amounts), std::move(types)});
  }

  ResourceStorage stock;
  std::vector<std::string> events;
};

// The first addition of a kind sends two events, later ones just the change. A listener of the
// first event can thus prepare for the kind before it hears of the change.
TEST_F(ResourceStorageTest, NewKindIsAnnouncedBeforeTheChange) {
  stock.addResource(ResourceTypes::METAL, 2.5);
  EXPECT_EQ(events, (std::vector<std::string>{"newResourceAdded", "resourcesChanged"}));
  events.clear();
  stock.addResource(ResourceTypes::METAL, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"resourcesChanged"}));
  EXPECT_DOUBLE_EQ(stock.getResourceInfo(ResourceTypes::METAL), 3.5);
  EXPECT_EQ(stock.getResourceTypes(),
            (std::vector<std::string>{ResourceTypes::WOOD, ResourceTypes::METAL}));
}

TEST_F(ResourceStorageTest, AStockPastTheLargestNumberStaysAtIt) {
  // 10 + 1.7e308 still fits a double, but adding 1e308 more would give infinity. The stock stops
  // at the largest finite value instead, about 1.798e308.
  stock.addResource(ResourceTypes::WOOD, 1.7e308);
  stock.addResource(ResourceTypes::WOOD, 1e308);
  EXPECT_EQ(stock.getResourceInfo(ResourceTypes::WOOD), std::numeric_limits<double>::max());
}

TEST_F(ResourceStorageTest, TakingIsAllOrNothing) {
  EXPECT_FALSE(stock.getResource(ResourceTypes::WOOD, 11));
  // Every ordered comparison with NaN is false, so a plain test for "more than the stock" would
  // let it through and turn the stock into NaN.
  EXPECT_FALSE(stock.getResource(ResourceTypes::WOOD, std::nan("")));
  EXPECT_TRUE(events.empty());
  EXPECT_DOUBLE_EQ(stock.getResourceInfo(ResourceTypes::WOOD), 10);

  // Taking exactly what is there is allowed and leaves 0.
  EXPECT_TRUE(stock.getResource(ResourceTypes::WOOD, 10));
  EXPECT_EQ(events, (std::vector<std::string>{"resourcesChanged"}));
  EXPECT_DOUBLE_EQ(stock.getResourceInfo(ResourceTypes::WOOD), 0);

  events.clear();
  EXPECT_FALSE(stock.getResource(ResourceTypes::WOOD, 1));
  EXPECT_TRUE(events.empty());
  // A kind once present stays, even at 0.
  EXPECT_EQ(stock.getResourceTypes(), (std::vector<std::string>{ResourceTypes::WOOD}));
}

// getResourceInfo gives 0 both for an absent kind and for one used up, so it can't tell them
// apart; the list of kinds can.
TEST_F(ResourceStorageTest, AbsentKindFailsEvenForZero) {
  EXPECT_FALSE(stock.getResource(ResourceTypes::TIMBER, 0));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(stock.getResourceInfo(ResourceTypes::TIMBER), 0);
  EXPECT_EQ(stock.getResourceInfo(ResourceTypes::MONEY), 0);
}

TEST_F(ResourceStorageTest, StoreThenRestoreGivesTheSavedStockInItsOrder) {
  // Oil goes in before wood, while the stock restored into begins with wood, so the check of the
  // order shows that the saved order wins.
  ResourceStorage saved;
  saved.addResource(ResourceTypes::OIL, 7.25);
  saved.addResource(ResourceTypes::WOOD, 3);
  Data data("n1_1");
  saved.onStore(data);
  EXPECT_EQ(data.getKeys(), (std::vector<std::string>{"aResources", "aResourcesTypes"}));

  stock.onRestore(data);
  // No event is sent by a restore, so whoever shows the stock has to read it afterwards.
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(stock.getResourceTypes(),
            (std::vector<std::string>{ResourceTypes::OIL, ResourceTypes::WOOD}));
  EXPECT_DOUBLE_EQ(stock.getResourceInfo(ResourceTypes::OIL), 7.25);
  // The start wood is replaced, not added to.
  EXPECT_DOUBLE_EQ(stock.getResourceInfo(ResourceTypes::WOOD), 3);
}

// A record whose amounts or kinds are no list leaves the stock alone, while two empty lists are
// valid and clear it. Otherwise entries are paired up to the end of the shorter list: amounts 1,
// 2, 3 with car and wood give car 1 and wood 2. Of a kind listed twice the first amount counts. A
// bad amount still lists its kind, with 10 for the wood already there and 0 for a car that was
// not.
TEST_F(ResourceStorageTest, DamagedRecordsNeverCrash) {
  const std::string wood = ResourceTypes::WOOD, car = ResourceTypes::CAR,
                    metal = ResourceTypes::METAL;
  struct Case {
    const char* what;
    StoreValue amounts, types;
    std::vector<std::string> kinds;
    std::vector<double> values;
  };
  const Case cases[] = {
      {"no amounts", StoreValue(), StoreList{car}, {wood}, {10}},
      {"no kinds", StoreList{5.0}, StoreValue(), {wood}, {10}},
      {"kinds not a list", StoreList{5.0}, StoreValue("x"), {wood}, {10}},
      {"more amounts", StoreList{1.0, 2.0, 3.0}, StoreList{car, wood}, {car, wood}, {1, 2}},
      {"more kinds", StoreList{4.0}, StoreList{car, wood}, {car}, {4}},
      {"both empty", StoreList{}, StoreList{}, {}, {}},
      // A bad amount keeps the stock of its kind as it stood.
      {"amount no number",
       StoreList{"a", true, std::nan("")},
       StoreList{car, wood, metal},
       {car, wood, metal},
       {0, 10, 0}},
      {"amount not finite or negative",
       StoreList{-1.0, -std::numeric_limits<double>::infinity(), 1e308},
       StoreList{car, wood, metal},
       {car, wood, metal},
       {0, 10, 1e308}},
      {"kind no text", StoreList{1.0, 2.0}, StoreList{3.0, car}, {car}, {2}},
      // A kind the game does not have is dropped, however long its name.
      {"kind unknown",
       StoreList{1.0, 2.0, 3.0, 4.0},
       StoreList{"x", car, std::string(1 << 20, 'W'), ResourceTypes::MONEY},
       {car},
       {2}},
      {"kind twice", StoreList{1.0, 2.0}, StoreList{car, car}, {car}, {1}},
  };
  for (const Case& c : cases) {
    // Each case gets its own stock with 10 wood, so that a value kept from before can be told from
    // one restored.
    ResourceStorage s;
    s.addResource(wood, 10);
    s.onRestore(record(c.amounts, c.types));
    EXPECT_EQ(s.getResourceTypes(), c.kinds) << c.what;
    // Runs over the expected kinds, so each row of the table needs as many values as kinds.
    for (size_t i = 0; i < c.kinds.size(); ++i) {
      EXPECT_EQ(s.getResourceInfo(c.kinds[i]), c.values[i]) << c.what << " " << c.kinds[i];
    }
  }
}

}  // namespace
