/*
 * Runs StoreValue::sameAs over a table of pairs, asking each pair in both directions. Numbers must
 * match in the bits of their doubles, lists in length and in each element, and values of different
 * kinds must differ.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

#include "platform/StoreValue.h"

using platform::StoreList;
using platform::StoreValue;

namespace {
// Sets payload bits below the quiet NaN's own: 1 gives 0x7ff8000000000001. Keep payloads under
// 2^51, as higher bits are already set or would flip the sign.
double nanWithPayload(std::uint64_t payload) {
  return std::bit_cast<double>(0x7ff8000000000000ull | payload);
}
}  // namespace

TEST(StoreValueTest, SameAsComparesStructureAndNumberBits) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    StoreValue a, b;
    bool same;
  };
  const Case cases[] = {
      {"none", StoreValue(), StoreValue(nullptr), true},
      {"int and equal double", StoreValue(2), StoreValue(2.0), true},
      {"NaN equals the same NaN", StoreValue(nan), StoreValue(nan), true},
      {"NaN payloads differ", StoreValue(nanWithPayload(1)), StoreValue(nanWithPayload(2)), false},
      {"zero and minus zero differ", StoreValue(0.0), StoreValue(-0.0), false},
      {"number is not boolean", StoreValue(1), StoreValue(true), false},
      {"text is not none", StoreValue(""), StoreValue(), false},
      {"texts", StoreValue("v1.0"), StoreValue(std::string("v1.0")), true},
      {"nested lists", StoreValue(StoreList{"a", StoreList{1, nan}, true}),
       StoreValue(StoreList{"a", StoreList{1, nan}, true}), true},
      {"inner element differs", StoreValue(StoreList{StoreList{1, 2}}),
       StoreValue(StoreList{StoreList{1, 3}}), false},
      {"longer list", StoreValue(StoreList{1}), StoreValue(StoreList{1, StoreValue()}), false},
      {"empty list is not none", StoreValue(StoreList{}), StoreValue(), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a.sameAs(c.b), c.same) << c.what;
    // A comparison that walked just the left list would wrongly accept {1} against {1, none}, but
    // not the reverse.
    EXPECT_EQ(c.b.sameAs(c.a), c.same) << c.what << " (swapped)";
  }
}
