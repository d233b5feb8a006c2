#include "velora/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "velora/SdlPainter.h"
#include "velora/Velora.h"

namespace velora {

SDL_Surface* Screenshot::render(Velora& velora) {
  Stage& stage = velora.stage();
  int w = std::max(1, stage.windowWidth()), h = std::max(1, stage.windowHeight());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  {
    SdlPainter painter(renderer);
    painter.paintFrame(velora);
    SDL_RenderFlush(renderer);
  }  // the painter gives its textures back before the renderer goes
  SDL_DestroyRenderer(renderer);
  return surface;
}

bool Screenshot::savePng(Velora& velora, const std::string& path) {
  SDL_Surface* s = render(velora);
  if (!s) return false;
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

unsigned Screenshot::pixel(SDL_Surface* surface, int x, int y) {
  if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0;
  const auto* p = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
  return (unsigned(p[0]) << 24) | (unsigned(p[1]) << 16) | (unsigned(p[2]) << 8) | p[3];
}

}  // namespace velora
