/*
 * Exercises list helpers that delete, insert, swap, copy, search and pick at random. The editing
 * helpers change the list they are given, so each table case works on a fresh one. Bad indexes are
 * mostly harmless: deletion cuts them to the list, and insertion and swapping ignore them. The
 * random pick throws instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/utils/ArrayMods.h"
#include "velora/Random.h"

namespace engine::utils {
namespace {

using Strings = std::vector<std::string>;

TEST(ArrayModsTest, DeleteElementsRemovesAnInclusiveRange) {
  struct Case {
    int from;
    int to;
    Strings left;
  };
  // Both ends of a range are deleted, so 1 to 2 takes two elements. A reversed range, or one
  // wholly past the end, deletes nothing.
  const Case cases[] = {
      {1, 2, {"a", "d"}},
      {0, 0, {"b", "c", "d"}},
      {0, 3, {}},
      {3, 3, {"a", "b", "c"}},
      // Ranges reaching outside the list are cut to it.
      {2, 10, {"a", "b"}},
      {-5, 0, {"b", "c", "d"}},
      {3, 1, {"a", "b", "c", "d"}},
      {7, 9, {"a", "b", "c", "d"}},
  };
  for (const Case& c : cases) {
    Strings list{"a", "b", "c", "d"};
    ArrayMods::deleteElements(list, c.from, c.to);
    EXPECT_EQ(list, c.left) << c.from << ".." << c.to;
  }
}

TEST(ArrayModsTest, DeleteElementRemovesOnlyTheFirstMatch) {
  Strings list{"a", "b", "c", "b"};
  // The second "b" stays, now at index 2, and a value that isn't there changes nothing.
  ArrayMods::deleteElement(list, std::string("b"));
  EXPECT_EQ(list, (Strings{"a", "c", "b"}));
  ArrayMods::deleteElement(list, std::string("x"));
  EXPECT_EQ(list, (Strings{"a", "c", "b"}));
}

TEST(ArrayModsTest, DeleteElements2RemovesEveryMatch) {
  struct Case {
    Strings list;
    Strings values;
    Strings left;
  };
  const Case cases[] = {
      {{"a", "b", "c", "b"}, {"b", "x"}, {"a", "c"}},
      {{"a", "b", "c"}, {"x", "y"}, {"a", "b", "c"}},
      {{"a"}, {"x"}, {"a"}},
      {{"a"}, {"a"}, {}},
      {{}, {"a"}, {}},
  };
  for (const Case& c : cases) {
    // The cases are const, so the call gets a copy it can edit.
    Strings list = c.list;
    ArrayMods::deleteElements2(list, c.values);
    EXPECT_EQ(list, c.left);
  }
}

TEST(ArrayModsTest, AddElementAtAndReplaceElements) {
  std::vector<int> list{1, 2, 3};
  ArrayMods::addElementAt(list, 0, 0);
  // An index equal to the size appends: four elements are in the list by now. The insertion at 2
  // then pushes the old 2, 3 and 4 one place on.
  ArrayMods::addElementAt(list, 4, 4);
  ArrayMods::addElementAt(list, 2, 9);
  EXPECT_EQ(list, (std::vector<int>{0, 1, 9, 2, 3, 4}));
  ArrayMods::addElementAt(list, 7, 5);  // past the end: nothing
  ArrayMods::addElementAt(list, -1, 5);
  EXPECT_EQ(list.size(), 6u);

  // Despite its name the call swaps two elements, here the first and the last.
  ArrayMods::replaceElements(list, 0, 5);
  EXPECT_EQ(list, (std::vector<int>{4, 1, 9, 2, 3, 0}));
  // Six elements end at index 5. One bad index is enough to leave both elements in place.
  ArrayMods::replaceElements(list, 1, 6);  // outside: nothing
  EXPECT_EQ(list, (std::vector<int>{4, 1, 9, 2, 3, 0}));
}

TEST(ArrayModsTest, CloneIsShallowAndIndexUsesIdentityForObjects) {
  auto x = std::make_shared<int>(1);
  auto sameValue = std::make_shared<int>(1);
  std::vector<std::shared_ptr<int>> list{x};
  auto clone = ArrayMods::getCloneArray(list);
  // The clone has its own storage, so growing it leaves the list at one element, but both hold the
  // same pointer to x.
  clone.push_back(sameValue);
  EXPECT_EQ(list.size(), 1u);
  EXPECT_EQ(clone[0], x);
  // Shared pointers compare by address. Two separate ints of value 1 are therefore different
  // elements, and the list without this one gives -1.
  EXPECT_EQ(ArrayMods::getIndex(clone, sameValue), 1);
  EXPECT_EQ(ArrayMods::getIndex(list, sameValue), -1);
  EXPECT_EQ(ArrayMods::getIndex(Strings{"a", "b", "b"}, std::string("b")), 1);
}

TEST(ArrayModsTest, GetRandomElementPicksWithinTheRange) {
  const std::vector<int> list{10, 20, 30, 40};
  // A number just under 1 must give the upper end of the range and 0 the lower, so both 1 and 2
  // can be picked.
  velora::Random::setSource([] { return 0.9999999; });
  EXPECT_EQ(ArrayMods::getRandomElement(list, 1, 2), 30);
  velora::Random::setSource([] { return 0.0; });
  EXPECT_EQ(ArrayMods::getRandomElement(list, 1, 2), 20);
  // These ranges lie wholly past and wholly before the indexes 0 to 3, so there is nothing to pick
  // from.
  EXPECT_THROW(ArrayMods::getRandomElement(list, 4, 6), std::out_of_range);
  EXPECT_THROW(ArrayMods::getRandomElement(list, -3, -1), std::out_of_range);
  // The source is set through a static call and would outlast this test, so the fixed number is
  // dropped here.
  velora::Random::setSource(nullptr);
}

}  // namespace
}  // namespace engine::utils
