/*
 * Asks the stage for the soft keyboard and re-sends each key release, Shift excepted, as a
 * VirtualKeyboardEvent. The stage is held weakly, so both the destructor and the show request
 * first check that it still exists.
 */
#include "engine/utils/virtualKeyboard/VirtualKeyboard.h"

#include "engine/utils/virtualKeyboard/VirtualKeyboardEvent.h"
#include "velora/KeyboardEvent.h"
#include "velora/Velora.h"

namespace engine::utils::virtualKeyboard {

namespace {
constexpr std::uint32_t kShift = 16;
}

VirtualKeyboard::VirtualKeyboard(velora::Velora& velora) : stage_(velora.stagePtr()) {
  velora.stage().setNeedsSoftKeyboard(true);
  velora.stage().addEventListener(velora::KeyboardEvent::KEY_UP, this, &VirtualKeyboard::onKeyUp);
}

VirtualKeyboard::~VirtualKeyboard() {
  // The listener points at this object, so it must be removed before the object goes if the stage
  // lives on.
  if (auto stage = stage_.lock())
    stage->removeEventListener(velora::KeyboardEvent::KEY_UP, this, &VirtualKeyboard::onKeyUp);
}

void VirtualKeyboard::showVirtualKeyboard() {
  if (auto stage = stage_.lock()) stage->requestSoftKeyboard(true);
}

void VirtualKeyboard::onKeyUp(velora::Event& e) {
  const auto* key = dynamic_cast<const velora::KeyboardEvent*>(&e);
  // Shift only changes the next letter, so its release types nothing.
  if (!key || key->keyCode() == kShift) return;
  // Named key down, sent on the release, as the name editors expect.
  VirtualKeyboardEvent out(KEY_DOWN, key->keyCode(), key->charCode());
  dispatchEvent(out);
}

}  // namespace engine::utils::virtualKeyboard
