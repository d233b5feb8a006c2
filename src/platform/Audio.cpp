/*
 * Holds the shared sound output, opened on first use and replaceable, and builds the paths of
 * sound files.
 */
#include "platform/Audio.h"

#include <SDL.h>

#include <cstdio>
#include <utility>

#include "platform/SdlAudio.h"
#include "platform/SilentAudio.h"

namespace platform {

namespace {
std::shared_ptr<Audio>& slot() {
  static std::shared_ptr<Audio> audio;
  return audio;
}
}  // namespace

Audio& Audio::defaultAudio() { return *defaultShared(); }

std::shared_ptr<Audio> Audio::defaultShared() {
  auto& a = slot();
  // The silent fallback stays in the slot too, so a failed device is not tried again until
  // setDefault(nullptr) empties it.
  if (!a) {
    std::string error;
    a = SdlAudio::open(error);
    if (!a) {
      std::fprintf(stderr, "tycoon: no audio device (%s), playing silently\n", error.c_str());
      a = std::make_shared<SilentAudio>();
    }
  }
  return a;
}

std::shared_ptr<Audio> Audio::setDefault(std::shared_ptr<Audio> audio) {
  return std::exchange(slot(), std::move(audio));
}

std::string Audio::soundPath(const std::string& fileName) {
#ifdef TYCOON_SOUND_DIR
  return std::string(TYCOON_SOUND_DIR) + "/" + fileName;
#else
  // Next to the executable's folder, as the build lays it out (bin/ beside assets/).
  std::string base;
  // SDL gives null when it can't tell the folder; the path then starts at "../assets" and depends
  // on the working directory.
  if (char* b = SDL_GetBasePath()) {
    base = b;
    SDL_free(b);
  }
  return base + "../assets/sounds/" + fileName;
#endif
}

}  // namespace platform
