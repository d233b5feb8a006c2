#pragma once
// SDL's software renderer drawing into an offscreen surface of the window's pixel format, as
// the game draws into a window without a GPU.
#include <SDL.h>

namespace benchsupport {

struct SoftwareTarget {
  // What a window's surface holds on the desktop: 32-bit pixels without alpha.
  static constexpr Uint32 WINDOW_FORMAT = SDL_PIXELFORMAT_RGB888;

  SDL_Surface* surface;
  SDL_Renderer* renderer;
  SoftwareTarget(int w, int h)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, WINDOW_FORMAT)),
        renderer(SDL_CreateSoftwareRenderer(surface)) {}
  ~SoftwareTarget() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SoftwareTarget(const SoftwareTarget&) = delete;
  SoftwareTarget& operator=(const SoftwareTarget&) = delete;
};

}  // namespace benchsupport
