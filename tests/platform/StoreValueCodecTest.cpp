/*
 * Holds StoreValueCodec to its byte format from both sides. One table of values goes through
 * encode and decode and must come back the same, and another of byte strings outside the accepted
 * format must make decode return nothing. nested() and bytes() build the inputs, and MAX_DEPTH is
 * tried at the limit and one past it.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

#include "platform/StoreValueCodec.h"

using platform::StoreList;
using platform::StoreValue;
using platform::StoreValueCodec;

namespace {

// Wraps the number 7 in depth one-element lists: 0 gives the bare number, 2 gives [[7]]. Each pass
// moves v into the list and then assigns it anew, so it is not read while moved from.
StoreValue nested(int depth) {
  StoreValue v(7);
  for (int i = 0; i < depth; ++i) {
    StoreList l;
    l.push_back(std::move(v));
    v = StoreValue(std::move(l));
  }
  return v;
}

// Takes ints because a value such as 0xcb would be a narrowing error in a braced list of signed
// chars. Zero bytes are kept, where a C string would end at the first.
std::string bytes(std::initializer_list<int> list) {
  std::string s;
  for (int b : list) s.push_back(static_cast<char>(b));
  return s;
}

}  // namespace

TEST(StoreValueCodecTest, ValuesComeBackBitForBit) {
  const StoreValue values[] = {
      StoreValue(),
      StoreValue(1.1),
      StoreValue(std::numeric_limits<double>::quiet_NaN()),
      StoreValue(std::bit_cast<double>(0x7ff80000deadbeefull)),  // NaN with a payload
      StoreValue(std::bit_cast<double>(0xfff0000000000001ull)),  // signalling NaN
      StoreValue(-0.0),
      StoreValue(std::numeric_limits<double>::infinity()),
      StoreValue(9007199254740993.0),
      StoreValue(2500000000.0),
      StoreValue(5e-324),
      StoreValue(true),
      StoreValue(false),
      StoreValue(""),
      StoreValue("Автосалон ¿¡ñ"),
      StoreValue(std::string("a\0b", 3)),
      StoreValue(std::string(70000, 'x')),
      StoreValue(StoreList{}),
      StoreValue(StoreList{"v1.0", StoreList{1, 2}, true, StoreValue()}),
      nested(StoreValueCodec::MAX_DEPTH),
  };
  for (const StoreValue& v : values) {
    std::optional<std::string> encoded = StoreValueCodec::encode(v);
    ASSERT_TRUE(encoded);
    std::optional<StoreValue> back = StoreValueCodec::decode(*encoded);
    ASSERT_TRUE(back);
    // An ordinary numeric comparison would not do: NaN is unequal to itself, and -0.0 equals 0.0.
    EXPECT_TRUE(back->sameAs(v));
  }
}

// The int 1 becomes the marker 0xcb and the eight bytes of 1.0, 0x3ff0000000000000, highest byte
// first.
TEST(StoreValueCodecTest, WholeNumbersAreWrittenAsFloat64) {
  // So a number read back is always the double that was written, whatever its value.
  EXPECT_EQ(*StoreValueCodec::encode(StoreValue(1)), bytes({0xcb, 0x3f, 0xf0, 0, 0, 0, 0, 0, 0}));
}

TEST(StoreValueCodecTest, AnythingElseIsDamaged) {
  struct Case {
    const char* what;
    std::string data;
  };
  const Case cases[] = {
      {"empty", ""},
      {"positive fixint", bytes({0x01})},
      {"uint64", bytes({0xcf, 0, 0, 0, 0, 0, 0, 0, 1})},
      {"float32", bytes({0xca, 0x3f, 0x80, 0, 0})},
      {"map", bytes({0x81, 0xc0, 0xc0})},
      {"binary", bytes({0xc4, 0x01, 0x41})},
      {"extension", bytes({0xd4, 0x01, 0x00})},
      {"never-used byte", bytes({0xc1})},
      {"integer inside a list", bytes({0x92, 0xc3, 0x05})},
      {"trailing byte", bytes({0xc0, 0xc0})},
      {"truncated float64", bytes({0xcb, 0x3f, 0xf0})},
      {"truncated text", bytes({0xa5, 'a', 'b'})},
      {"list shorter than its count", bytes({0x93, 0xc0})},
      {"huge list count", bytes({0xdd, 0xff, 0xff, 0xff, 0xff, 0xc0})},
      {"huge text length", bytes({0xdb, 0xff, 0xff, 0xff, 0xff, 'a'})},
  };
  for (const Case& c : cases) EXPECT_FALSE(StoreValueCodec::decode(c.data)) << c.what;

  // Each 0x91 opens a list of one element and 0xc0 ends the chain with a complete value, so depth
  // is the one reason to refuse it.
  std::string tooDeep(StoreValueCodec::MAX_DEPTH + 1, static_cast<char>(0x91));
  tooDeep.push_back(static_cast<char>(0xc0));
  EXPECT_FALSE(StoreValueCodec::decode(tooDeep));
  // A nesting bomb as long as a real row must fail cleanly, not exhaust the stack.
  EXPECT_FALSE(StoreValueCodec::decode(std::string(1 << 20, static_cast<char>(0x91))));
}

TEST(StoreValueCodecTest, TooDeepTreeIsNotEncoded) {
  EXPECT_FALSE(StoreValueCodec::encode(nested(StoreValueCodec::MAX_DEPTH + 1)));
}
