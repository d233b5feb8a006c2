/*
 * Checks saving and restoring of named objects through a store: store() asks each added object to
 * write its record, and restore() hands each object the record saved under its name. Most tests
 * use an in-memory store, and one goes through a database on disk. The larger part concerns
 * damaged saves, where single bad values fall back and the save is copied aside, or the whole
 * store is set aside when the records named as progress hold no usable number.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "engine/storageSystem/SavedNumbers.h"
#include "engine/storageSystem/Storage.h"
#include "platform/MemoryStore.h"
#include "platform/SqliteStore.h"

using engine::storageSystem::Data;
using engine::storageSystem::IStoreObject;
using engine::storageSystem::Storage;
using platform::MemoryStore;
using platform::StoreList;
using platform::StoreValue;
namespace fs = std::filesystem;

namespace {

// Writes what it is told to and keeps the record it was restored from.
class Saved : public IStoreObject {
 public:
  // Without a writer the function is empty. onStore() tests for that, so such an object saves a
  // record with no values.
  explicit Saved(std::function<void(Data&)> write = {}) : write_(std::move(write)) {}
  void onStore(Data& data) override {
    ++stores;
    if (write_) write_(data);
  }
  // Keeps a copy, so a test can look at the record after restore(); an empty vector means that no
  // record was handed over.
  void onRestore(const Data& data) override { restored.push_back(data); }

  int stores = 0;
  std::vector<Data> restored;

 private:
  std::function<void(Data&)> write_;
};

// Reads the names straight from the store, in stored order. An absent or non-list store gives no
// names, but each record is taken to be a list that begins with a text, without a check.
std::vector<std::string> recordNames(MemoryStore& store, const std::string& name) {
  std::vector<std::string> names;
  std::optional<StoreValue> content = store.read(name);
  if (!content || !content->isList()) return names;
  for (const StoreValue& r : *content->list()) names.push_back(*(*r.list())[0].string());
  return names;
}

class StorageTest : public ::testing::Test {
 protected:
  MemoryStore device;
};

}  // namespace

TEST_F(StorageTest, AddingANameTwiceThrowsAndAddsNothing) {
  Storage s("game", device);
  Saved first, second;
  s.add("n1", first);
  // The error must leave the first object in possession of the name: store() then asks it once and
  // never asks the second.
  try {
    s.add("n1", second);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Storage.add(): this name has already used.");
  }
  EXPECT_TRUE(s.store());
  EXPECT_EQ(first.stores, 1);
  EXPECT_EQ(second.stores, 0);
  EXPECT_EQ(recordNames(device, "game"), std::vector<std::string>{"n1"});
}

TEST_F(StorageTest, ValuesComeBackBitForBitThroughTheDatabase) {
  std::string pattern = (fs::path(::testing::TempDir()) / "storageXXXXXX").string();
  // mkdtemp replaces the X characters in place, so from here on the string holds the real
  // directory.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  // A NaN with extra payload bits. isnan() would accept any NaN, so this one is compared with
  // sameAs() to show that its bits survive.
  const double payloadNan = std::bit_cast<double>(0x7ff800000000beefull);
  const StoreValue list(StoreList{"v1.0", StoreList{1, 2}, true, StoreValue()});
  {
    // The block closes this database before another is opened on the same directory, so the values
    // read later come from disk and not from memory.
    platform::SqliteStore disk(pattern);
    Storage s("game", disk);
    Saved o([&](Data& d) {
      d.putNumber("real", 1.1);
      d.putNumber("nan", std::numeric_limits<double>::quiet_NaN());
      d.putNumber("payload", payloadNan);
      d.putNone("none");
      d.putArray("list", list);
      d.putString("text", "Автосалон");
    });
    s.add("n1", o);
    ASSERT_TRUE(s.store());
  }
  platform::SqliteStore disk(pattern);
  Storage s("game", disk);
  Saved o;
  s.add("n1", o);
  s.restore();
  ASSERT_EQ(o.restored.size(), 1u);
  const Data& d = o.restored[0];
  // Keys come back in the order they were put.
  EXPECT_EQ(d.getKeys(),
            (std::vector<std::string>{"real", "nan", "payload", "none", "list", "text"}));
  EXPECT_EQ(d.getNumber("real"), 1.1);
  EXPECT_TRUE(std::isnan(d.getNumber("nan")));
  EXPECT_TRUE(d.getValue("payload").sameAs(StoreValue(payloadNan)));
  EXPECT_TRUE(d.getValue("none").isNone());
  // A saved none stays distinct from a key that was never written.
  EXPECT_TRUE(d.checkAvailability("none"));
  EXPECT_TRUE(d.getValue("list").sameAs(list));
  EXPECT_EQ(*d.getString("text"), "Автосалон");
  fs::remove_all(pattern);
}

TEST_F(StorageTest, RecordsNoLongerAddedAreDroppedAtTheNextStore) {
  {
    // The first storage ends with this block, but the device outlives it and carries the three
    // records over.
    Storage old("game", device);
    Saved a([](Data& d) { d.putNumber("v", 1); });
    Saved b([](Data& d) { d.putNumber("v", 2); });
    Saved c([](Data& d) { d.putNumber("v", 3); });
    old.add("a", a);
    old.add("b", b);
    old.add("c", c);
    ASSERT_TRUE(old.store());
  }
  Storage now("game", device);
  Saved a([](Data& d) { d.putNumber("v", 10); });
  Saved c([](Data& d) { d.putNumber("v", 30); });
  // Added in reverse order and without "b", so matching by position would give wrong values.
  now.add("c", c);
  now.add("a", a);
  now.restore();
  ASSERT_EQ(a.restored.size(), 1u);
  ASSERT_EQ(c.restored.size(), 1u);
  // Records are matched by name: "a" gets its old 1 and "c" its old 3.
  EXPECT_EQ(a.restored[0].getNumber("v"), 1);
  EXPECT_EQ(c.restored[0].getNumber("v"), 3);
  ASSERT_TRUE(now.store());
  // Add order, not the order of the old store.
  EXPECT_EQ(recordNames(device, "game"), (std::vector<std::string>{"c", "a"}));
}

TEST_F(StorageTest, RestoreOfAStoreNeverWrittenTouchesNothing) {
  Storage s("game", device);
  Saved o;
  s.add("n1", o);
  ::testing::internal::CaptureStderr();
  // A first launch has no save, so this case must stay quiet as well as harmless.
  s.restore();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(o.restored.empty());
}

TEST_F(StorageTest, ObjectWithoutARecordKeepsItsStateWhileOthersRestore) {
  // Only "n2" has a record; the missing one for "n1" must not hold up the rest.
  device.write("game", StoreValue(StoreList{StoreList{"n2", StoreList{"x"}, StoreList{5}}}));
  Storage s("game", device);
  Saved n1, n2;
  s.add("n1", n1);
  s.add("n2", n2);
  s.restore();
  EXPECT_TRUE(n1.restored.empty());
  ASSERT_EQ(n2.restored.size(), 1u);
  EXPECT_EQ(n2.restored[0].getNumber("x"), 5);
}

TEST_F(StorageTest, ValuesOfTheWrongKindKeepTheObjectsValueAndPutTheSaveAside) {
  // Money saved as a text, a flag as a number; none is what an absent text or list is.
  const StoreValue saved(
      StoreList{StoreList{"n1", StoreList{"money", "name"}, StoreList{"4242", StoreValue()}},
                StoreList{"n2", StoreList{"lite", "money"}, StoreList{1, 7}}});
  device.write("game", saved);
  // Reads with defaults as an object of the game might. The name is none in one record and absent
  // in the other, and neither yields a text.
  struct Reader : IStoreObject {
    double money = 500;
    bool lite = false;
    void onStore(Data&) override {}
    void onRestore(const Data& data) override {
      // A value of another kind reads as NaN, so the object keeps its 500. The second record holds
      // a real number and takes 7.
      if (double m = data.getNumber("money"); !std::isnan(m)) money = m;
      lite = data.getBoolean("lite");
      data.getString("name");
    }
  } n1, n2;
  Storage s("game", device);
  s.add("n1", n1);
  s.add("n2", n2);
  ::testing::internal::CaptureStderr();
  // The restore goes through value by value; the untouched save is copied aside because something
  // in it was refused.
  s.restore();
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(n1.money, 500);
  EXPECT_EQ(n2.money, 7);
  EXPECT_FALSE(n2.lite);
  // One message names both records, in their order.
  EXPECT_NE(said.find("\"n1\", \"n2\""), std::string::npos) << said;
  ASSERT_EQ(device.asideCopies().size(), 1u);
  EXPECT_TRUE(device.asideCopies()[0].sameAs(saved));
  EXPECT_EQ(
      device.takeNewTroubles(),
      (std::vector<platform::StoreTrouble>{{platform::StoreTrouble::Kind::ValuesReset, "game"}}));
}

TEST_F(StorageTest, ANumberThatFallsBackPutsTheSaveAsideWhileOneCutToTheCeilingDoesNot) {
  namespace ss = engine::storageSystem;
  const double inf = std::numeric_limits<double>::infinity();
  // How an object reads the saved value "v", and what it took.
  using Read = std::function<double(const Data&)>;
  // The last argument is what the read gives when "v" is missing or refused.
  const Read amount = [](const Data& d) { return ss::savedAmount(d, "v", 500); };
  // Both a missing list and an unusable first element end in 500; the cases below tell apart which
  // of these counts as a refusal.
  const Read inList = [](const Data& d) {
    const StoreList* l = d.getArray("v");
    const double* n = l ? ss::amountAt(*l, 0) : nullptr;
    return n ? *n : 500;
  };
  // Reads a whole number from 1 up to the ceiling: 2.7 gives 2, 1e12 gives the ceiling, and 0
  // gives the fallback 1.
  const Read level = [](const Data& d) {
    const double* n = d.findNumber("v");
    return n ? ss::wholeIn(*n, 1, ss::MAX_SAVED_COUNT, 1) : 1;
  };
  struct Case {
    const char* what;
    StoreValue saved;  // none: no key "v" at all
    Read read;
    double took;
    bool refused;
  };
  // A value is refused when the fallback takes its place. Dropping a fraction, cutting to the
  // ceiling or finding nothing at all is not a refusal, even where the result is the same 500.
  const Case cases[] = {
      {"an amount", 7.0, amount, 7, false},
      {"NaN", std::nan(""), amount, 500, true},
      {"an infinity", inf, amount, 500, true},
      {"below zero", -5.0, amount, 500, true},
      {"no key, as in an older save", StoreValue(), amount, 500, false},
      {"an amount in a list", StoreList{7.0}, inList, 7, false},
      {"below zero in a list", StoreList{-1.0}, inList, 500, true},
      {"a text where a list holds a number", StoreList{"7"}, inList, 500, true},
      {"a list too short for it", StoreList{}, inList, 500, false},
      {"a level below the first", 0.0, level, 1, true},
      {"a level with a fraction, cut", 2.7, level, 2, false},
      {"a level past the ceiling, cut to it", 1e12, level, ss::MAX_SAVED_COUNT, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A none in the table stands for a record without the key, so it builds empty key and value
    // lists.
    const StoreValue saved =
        c.saved.isNone()
            ? StoreValue(StoreList{StoreList{"n1", StoreList{}, StoreList{}}})
            : StoreValue(StoreList{StoreList{"n1", StoreList{"v"}, StoreList{c.saved}}});
    MemoryStore saves;
    saves.write("game", saved);
    struct Reader : IStoreObject {
      Read read;
      // No case expects -1, so a reader that was never called fails the comparison.
      double took = -1;
      void onStore(Data&) override {}
      void onRestore(const Data& data) override { took = read(data); }
    } reader;
    reader.read = c.read;
    Storage s("game", saves);
    s.add("n1", reader);
    ::testing::internal::CaptureStderr();
    s.restore();
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(reader.took, c.took);
    ASSERT_EQ(saves.asideCopies().size(), c.refused ? 1u : 0u);
    if (c.refused) {
      EXPECT_TRUE(saves.asideCopies()[0].sameAs(saved));
    }
    const std::vector<platform::StoreTrouble> told = saves.takeNewTroubles();
    EXPECT_EQ(told.size(), c.refused ? 1u : 0u);
    // EXPECT_EQ lets the test go on after a wrong size, so the first element is read only if there
    // is one.
    if (!told.empty()) {
      EXPECT_EQ(told[0],
                (platform::StoreTrouble{platform::StoreTrouble::Kind::ValuesReset, "game"}));
    }
  }
}

TEST_F(StorageTest, AStoreWhoseProgressHoldsNoUsableNumberIsKeptAsideWhole) {
  const double inf = std::numeric_limits<double>::infinity();
  // Every number of the progress records as a damaged or edited save may hold it.
  const StoreValue unusable[] = {std::nan(""), inf,  -inf,         -1.0,
                                 "x",          true, StoreValue(), StoreList{}};
  // Each bad value fills every number of "n1" and "n4", also those inside nested lists. The 120 in
  // "n2" is good but lies outside the progress records.
  for (const StoreValue& bad : unusable) {
    const StoreValue saved(StoreList{
        StoreList{"n1", StoreList{"money", "stars"}, StoreList{bad, bad}},
        StoreList{"n2", StoreList{"xp"}, StoreList{120}},
        StoreList{"n4", StoreList{"b1"}, StoreList{StoreList{"id", bad, StoreList{bad, bad}}}}});
    MemoryStore saves;
    saves.write("game", saved);
    Saved n1, n2, n4;
    Storage s("game", saves);
    s.add("n1", n1);
    s.add("n2", n2);
    s.add("n4", n4);
    // Must be set before restore(), which judges the store by these records alone.
    s.setProgressRecords({"n1", "n4"});
    ::testing::internal::CaptureStderr();
    s.restore();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("\"n1\", \"n4\""), std::string::npos) << said;
    // Nothing is restored, not even the record that held a good number.
    EXPECT_TRUE(n1.restored.empty() && n2.restored.empty() && n4.restored.empty());
    // The copy holds the whole save, including the good record that was not restored.
    ASSERT_EQ(saves.asideCopies().size(), 1u);
    EXPECT_TRUE(saves.asideCopies()[0].sameAs(saved));
    EXPECT_EQ(saves.takeNewTroubles(),
              (std::vector<platform::StoreTrouble>{
                  {platform::StoreTrouble::Kind::StoreKeptAside, "game"}}));
  }

  // One usable number anywhere in them is a game to go on with: zero stars, a level deep in a list.
  for (const StoreList& n1 : {StoreList{std::nan(""), 0.0}, StoreList{-1.0, -1.0}}) {
    MemoryStore saves;
    // The first round has a usable 0 in "n1". In the second both its numbers are -1, so only the 3
    // inside the nested list of "n4" keeps the store in use.
    saves.write("game", StoreList{StoreList{"n1", StoreList{"money", "stars"}, n1},
                                  StoreList{"n4", StoreList{"b1"},
                                            StoreList{StoreList{"id", StoreList{-2.0, 3.0}}}}});
    Saved money, businesses;
    Storage s("game", saves);
    s.add("n1", money);
    s.add("n4", businesses);
    s.setProgressRecords({"n1", "n4"});
    s.restore();
    EXPECT_EQ(money.restored.size(), 1u);
    EXPECT_EQ(businesses.restored.size(), 1u);
    // These objects copy their records and read no number from them, so the remaining NaN and
    // negative values cause no copy aside.
    EXPECT_TRUE(saves.asideCopies().empty());
  }
}

TEST_F(StorageTest, StoreReportsAFailedWriteAndKeepsThePreviousSave) {
  Storage s("game", device);
  double money = 1;
  // Captures money by reference, so the second store() tries to write 2.
  Saved o([&](Data& d) { d.putNumber("money", money); });
  s.add("n1", o);
  ASSERT_TRUE(s.store());
  device.setFailWrites(true);
  money = 2;
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(s.store());
  EXPECT_NE(::testing::internal::GetCapturedStderr(), "");
  device.setFailWrites(false);
  Saved back;
  // A fresh storage reads the device again and finds 1: the failed write left the old content
  // whole.
  Storage again("game", device);
  again.add("n1", back);
  again.restore();
  ASSERT_EQ(back.restored.size(), 1u);
  EXPECT_EQ(back.restored[0].getNumber("money"), 1);
}

TEST_F(StorageTest, NameAloneUsesTheDefaultStore) {
  // The test holds its own pointer, so the store can still be read after the default is taken
  // away.
  auto shared = std::make_shared<MemoryStore>();
  platform::PersistentStore::setDefault(shared);
  Storage s("qv3_appSettings");
  // Passed as a shared pointer, because no variable here would keep the object alive until
  // store().
  s.add("n0", std::make_shared<Saved>([](Data& d) { d.putBoolean("isLite", true); }));
  EXPECT_TRUE(s.store());
  // The default is shared by the whole process; clearing it keeps later tests off this store.
  platform::PersistentStore::setDefault(nullptr);
  EXPECT_EQ(recordNames(*shared, "qv3_appSettings"), std::vector<std::string>{"n0"});
}
