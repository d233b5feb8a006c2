#pragma once
// Headless drawing of the framework's stage with the software renderer, and PNG output.
#include <string>

struct SDL_Surface;

namespace velora {

class Velora;

class Screenshot {
 public:
  // The stage drawn at its window size into a new RGBA32 surface (the caller frees it),
  // or null when the surface can't be made.
  static SDL_Surface* render(Velora& velora);
  // Draws and writes a PNG; false when either fails.
  static bool savePng(Velora& velora, const std::string& path);
  // Reads one pixel of an RGBA32 surface as 0xRRGGBBAA.
  static unsigned pixel(SDL_Surface* surface, int x, int y);
};

}  // namespace velora
