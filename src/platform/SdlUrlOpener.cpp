/*
 * Hands an address to SDL, reporting success when SDL returns zero.
 */
#include "platform/SdlUrlOpener.h"

#include <SDL.h>

namespace platform {

bool SdlUrlOpener::openAddress(const std::string& address) {
  return SDL_OpenURL(address.c_str()) == 0;
}

}  // namespace platform
