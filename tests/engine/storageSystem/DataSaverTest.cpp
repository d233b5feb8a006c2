/*
 * Checks a buffer of named records and its way to and from a store: adding, lookup, saving and
 * loading. Loading has three outcomes: an absent store leaves the buffer alone, a well-formed one
 * replaces it, and a malformed one empties it, is moved aside and is reported as trouble.
 */
#include <gtest/gtest.h>

#include "engine/storageSystem/DataSaver.h"
#include "platform/MemoryStore.h"

using engine::storageSystem::Data;
using engine::storageSystem::DataSaver;
using platform::MemoryStore;
using platform::StoreList;
using platform::StoreValue;

TEST(DataSaverTest, AddingARecordOfAKnownNameReplacesItInPlace) {
  MemoryStore device;
  DataSaver saver(device);
  Data a("a"), b("b"), newA("a");
  a.putNumber("v", 1);
  newA.putNumber("v", 2);
  saver.addData(a);
  saver.addData(b);
  saver.addData(newA);
  ASSERT_EQ(saver.getBuffer().size(), 2u);
  EXPECT_EQ(saver.getBuffer()[0].getName(), "a");
  EXPECT_EQ(saver.getData("a")->getNumber("v"), 2);
  EXPECT_EQ(saver.getData("c"), nullptr);
  ASSERT_TRUE(saver.save("s"));
  // A store is a list of records, each a name, a list of keys and a list of values paired by
  // position. The new "a" sits in the first slot with 2, and the empty "b" still writes both
  // lists.
  EXPECT_TRUE(device.read("s")->sameAs(StoreValue(StoreList{
      StoreList{"a", StoreList{"v"}, StoreList{2}}, StoreList{"b", StoreList{}, StoreList{}}})));
}

TEST(DataSaverTest, LoadReplacesTheBufferOnlyWhenTheStoreExists) {
  MemoryStore device;
  DataSaver saver(device);
  saver.addData(Data("kept"));
  saver.load("never written");
  ASSERT_NE(saver.getData("kept"), nullptr);

  device.write("s", StoreValue(StoreList{StoreList{"x", StoreList{"k"}, StoreList{true}}}));
  saver.load("s");
  ASSERT_EQ(saver.getBuffer().size(), 1u);
  EXPECT_TRUE(saver.getData("x")->getBoolean("k"));
  // Neither the missing store nor the good one counts as trouble.
  EXPECT_TRUE(device.takeNewTroubles().empty());
}

TEST(DataSaverTest, RecordsThatCannotBeUsedPutTheStoreAsideAndStartItAnew) {
  const StoreValue good = StoreList{"x", StoreList{"k"}, StoreList{true}};
  struct Case {
    const char* what;
    StoreValue content;
  };
  // Each content breaks one rule of the layout. Several also hold a good record, which shows that
  // a single bad one rejects the whole store.
  const Case cases[] = {
      {"no list of records", StoreValue(4242.0)},
      {"a stray element", StoreList{good, "stray"}},
      {"a number as a key", StoreList{good, StoreList{"y", StoreList{7}, StoreList{1}}}},
      {"a number as a name", StoreList{good, StoreList{7, StoreList{}, StoreList{}}}},
      {"a part missing", StoreList{good, StoreList{"z", StoreList{}}}},
      {"more keys than values", StoreList{StoreList{"x", StoreList{"k", "l"}, StoreList{1}}}},
      {"a record twice", StoreList{good, good}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryStore device;
    DataSaver saver(device);
    // This record must go too: a malformed store empties the buffer, while a missing one keeps it.
    saver.addData(Data("before"));
    device.write("s", c.content);
    ::testing::internal::CaptureStderr();
    saver.load("s");
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("\"s\""), std::string::npos);
    EXPECT_TRUE(saver.getBuffer().empty());
    // The name is free again, and the old content lives on only in the copy set aside.
    EXPECT_FALSE(device.read("s"));
    ASSERT_EQ(device.asideCopies().size(), 1u);
    EXPECT_TRUE(device.asideCopies()[0].sameAs(c.content));
    EXPECT_EQ(
        device.takeNewTroubles(),
        (std::vector<platform::StoreTrouble>{{platform::StoreTrouble::Kind::StoreKeptAside, "s"}}));
  }
}
