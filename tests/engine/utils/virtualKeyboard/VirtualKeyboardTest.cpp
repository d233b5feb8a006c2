/*
 * Checks the path from a key release in the engine to the listeners of a VirtualKeyboard, and its
 * link to the soft keyboard of the stage. Releases are fed in through the fixture's velora object,
 * and each keyboard built on it passes them on as KEY_DOWN events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiFixture.h"
#include "engine/utils/virtualKeyboard/VirtualKeyboard.h"
#include "engine/utils/virtualKeyboard/VirtualKeyboardEvent.h"

using engine::utils::virtualKeyboard::VirtualKeyboard;
using engine::utils::virtualKeyboard::VirtualKeyboardEvent;

namespace {
class VirtualKeyboardTest : public uitest::UiFixture {};
}  // namespace

TEST_F(VirtualKeyboardTest, KeyReleasesBecomeTypedKeysExceptShift) {
  VirtualKeyboard keyboard(*velora);
  std::string name = "Bo";
  int events = 0;
  keyboard.on(VirtualKeyboard::KEY_DOWN, [&](velora::Event& e) {
    ++events;
    // The cast relies on KEY_DOWN carrying a VirtualKeyboardEvent.
    auto& key = static_cast<VirtualKeyboardEvent&>(e);
    if (key.isDeleteKey()) {
      if (!name.empty()) name.pop_back();
    } else {
      name += key.getChar();
    }
  });
  velora->keyUp(8, 8);    // Backspace
  velora->keyUp(16, 0);   // Shift: nothing at all
  velora->keyUp(66, 66);  // B
  velora->keyUp(32, 32);
  velora->keyUp(55, 38);  // &
  velora->keyUp(49, 49);  // a digit: an event, but no character
  velora->keyUp(65, 97);
  // Seven releases less Shift make six events. The name goes from "Bo" to "B", then "BB", "BB "
  // and "BB &"; the digit adds an empty string, and the last key gives "BB &a".
  EXPECT_EQ(events, 6);
  EXPECT_EQ(name, "BB &a");
}

TEST_F(VirtualKeyboardTest, EveryKeyboardHearsEveryReleaseAndAsksForTheSoftKeyboard) {
  EXPECT_FALSE(stage().needsSoftKeyboard());
  VirtualKeyboard a(*velora), b(*velora);
  // Built, a keyboard marks the stage as taking typing, without raising the keys yet.
  EXPECT_TRUE(stage().needsSoftKeyboard());
  EXPECT_FALSE(stage().softKeyboardRequested());
  int heard = 0;
  a.on(VirtualKeyboard::KEY_DOWN, [&](velora::Event&) { ++heard; });
  b.on(VirtualKeyboard::KEY_DOWN, [&](velora::Event&) { ++heard; });
  velora->keyUp(65, 65);
  EXPECT_EQ(heard, 2);
  bool raised = false;
  // The handler is set only now, so raised can turn true only through the call that follows.
  stage().setSoftKeyboardHandler([&](bool show) { raised = show; });
  a.showVirtualKeyboard();
  EXPECT_TRUE(raised);
  EXPECT_TRUE(stage().softKeyboardRequested());
}
