/*
 * Checks how a key event turns its two codes into text. The character code alone decides what is
 * typed, while the key code alone decides whether the key deletes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/utils/virtualKeyboard/VirtualKeyboardEvent.h"

using engine::utils::virtualKeyboard::VirtualKeyboardEvent;

namespace {

struct CharCase {
  std::uint32_t keyCode;
  std::uint32_t charCode;
  std::string expected;
};

}  // namespace

// Key 65 gives "A" or "a" depending on the character code. Codes 64, 91, 96 and 123 sit just
// outside the two letter ranges and give an empty string, as digits and non-Latin letters do.
TEST(VirtualKeyboardEvent, GivesOnlyLettersSpaceAndAmpersand) {
  const CharCase cases[] = {
      {65, 65, "A"}, {90, 90, "Z"}, {65, 97, "a"}, {90, 122, "z"},  {77, 109, "m"},
      {32, 32, " "}, {55, 38, "&"}, {49, 49, ""},  {48, 48, ""},    {190, 46, ""},
      {0, 233, ""},  {64, 64, ""},  {91, 91, ""},  {96, 96, ""},    {123, 123, ""},
      {8, 8, ""},    {16, 0, ""},   {13, 13, ""},  {0, 0x0416, ""},
  };
  for (const CharCase& c : cases) {
    VirtualKeyboardEvent e("keyDownVirtualKeyboard", c.keyCode, c.charCode);
    EXPECT_EQ(e.getChar(), c.expected) << "char code " << c.charCode;
    EXPECT_EQ(e.getKeyCode(), c.keyCode);
    EXPECT_EQ(e.getCharCode(), c.charCode);
  }
}

// Key code 8 is enough even with character code 0, while character code 8 on another key is not.
TEST(VirtualKeyboardEvent, OnlyBackspaceDeletes) {
  EXPECT_TRUE(VirtualKeyboardEvent("k", 8, 8).isDeleteKey());
  EXPECT_TRUE(VirtualKeyboardEvent("k", 8, 0).isDeleteKey());
  EXPECT_FALSE(VirtualKeyboardEvent("k", 46, 127).isDeleteKey());
  EXPECT_FALSE(VirtualKeyboardEvent("k", 65, 8).isDeleteKey());
}
