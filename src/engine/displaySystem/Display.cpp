/*
 * Names the screen; setName gets the stored member because the parameter is moved-from.
 */
#include "engine/displaySystem/Display.h"

namespace engine::displaySystem {

Display::Display(std::string name) : displayName_(std::move(name)) { setName(displayName_); }

}  // namespace engine::displaySystem
