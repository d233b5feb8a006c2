#pragma once
// Drawing the framework's stage where no one sees it, with any renderer, and PNG output.
#include <string>

#include "velora/Offscreen.h"

struct SDL_Surface;

namespace velora {

class Velora;

class Screenshot {
 public:
  // The stage drawn at its window size into a new RGBA32 surface (the caller frees it), or
  // null, with SDL's error set, when it can't be drawn. GPU renderers need a display.
  static SDL_Surface* render(Velora& velora, RendererKind kind = RendererKind::Software);
  // Draws and writes a PNG; false when either fails.
  static bool savePng(Velora& velora, const std::string& path,
                      RendererKind kind = RendererKind::Software);
  // Reads one pixel of an RGBA32 surface as 0xRRGGBBAA.
  static unsigned pixel(SDL_Surface* surface, int x, int y);
};

}  // namespace velora
