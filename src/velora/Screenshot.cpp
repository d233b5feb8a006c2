/*
 * Draws one frame of the stage into an offscreen target made for that call, then returns the
 * pixels or saves them.
 */
#include "velora/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "velora/SdlPainter.h"
#include "velora/Velora.h"

namespace velora {

SDL_Surface* Screenshot::render(Velora& velora, RendererKind kind) {
  Stage& stage = velora.stage();
  auto target =
      Offscreen::open(kind, std::max(1, stage.windowWidth()), std::max(1, stage.windowHeight()));
  if (!target) return nullptr;
  SDL_Surface* out = nullptr;
  {
    SdlPainter painter(target->renderer());
    painter.paintFrame(velora);
    out = target->readBack();
  }  // the painter gives its textures back before the renderer goes
  return out;
}

bool Screenshot::savePng(Velora& velora, const std::string& path, RendererKind kind) {
  SDL_Surface* s = render(velora, kind);
  if (!s) return false;
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

unsigned Screenshot::pixel(SDL_Surface* surface, int x, int y) {
  // Outside the surface reads as 0; pictures from render have alpha 255 throughout, so there 0
  // can't be a real pixel.
  if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0;
  const auto* p = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
  // Bytes 12 34 56 ff become 0x123456ff; the casts keep a red of 128 or more out of the sign bit
  // of an int.
  return (unsigned(p[0]) << 24) | (unsigned(p[1]) << 16) | (unsigned(p[2]) << 8) | p[3];
}

}  // namespace velora
