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
  EXPECT_TRUE(device.read("s")->sameAs(StoreValue(StoreList{
      StoreList{"a", StoreList{"v"}, StoreList{2}}, StoreList{"b", StoreList{}, StoreList{}}})));
}

TEST(DataSaverTest, LoadReplacesTheBufferOnlyWhenTheStoreExists) {
  MemoryStore device;
  DataSaver saver(device);
  saver.addData(Data("kept"));
  saver.load("never written");
  ASSERT_NE(saver.getData("kept"), nullptr);

  // Elements not shaped as [name, keys, values] cannot be records and are passed over.
  device.write("s", StoreValue(StoreList{
                        StoreList{"x", StoreList{"k"}, StoreList{true}}, StoreValue("stray"),
                        StoreList{"y", StoreList{7}, StoreList{1}}, StoreList{"z", StoreList{}}}));
  saver.load("s");
  ASSERT_EQ(saver.getBuffer().size(), 1u);
  EXPECT_TRUE(saver.getData("x")->getBoolean("k"));
}
