/*
 * Opens an SDL renderer with no visible output and copies its picture into a surface. The software
 * kind draws straight into surface_ and needs no video; the GPU kinds go through startDisplay, a
 * driver lookup by name and a hidden window. A failed step returns null, and the destructor frees
 * whatever had been made by then. Draw through renderer() first, then call readBack.
 */
#include "velora/Offscreen.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace velora {

namespace {

// SDL can start its video with these drivers although no screen is behind them, so a successful
// start alone proves nothing.
bool hasNoDisplay(const char* driver) {
  return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0 ||
                    std::strcmp(driver, "evdev") == 0);
}

}  // namespace

bool Offscreen::kindByName(const std::string& name, RendererKind& kind) {
  // Compares against name(), so the spellings live in one place; kind is left untouched when
  // nothing matches.
  for (RendererKind k : {RendererKind::Software, RendererKind::OpenGl, RendererKind::OpenGles2})
    if (name == Offscreen::name(k)) {
      kind = k;
      return true;
    }
  return false;
}

// The GPU names must equal those SDL reports for its render drivers, since open looks the driver
// up by this string.
const char* Offscreen::name(RendererKind kind) {
  switch (kind) {
    case RendererKind::OpenGl:
      return "opengl";
    case RendererKind::OpenGles2:
      return "opengles2";
    default:
      return "software";
  }
}

bool Offscreen::startDisplay() {
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    // Copied before SDL_SetError below, which overwrites the buffer that SDL_GetError points to.
    std::string why = SDL_GetError();
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
      SDL_SetError("no display (DISPLAY is not set; run it under xvfb-run): %s", why.c_str());
    else
      SDL_SetError("can't use the display %s: %s", display, why.c_str());
    return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (hasNoDisplay(driver)) {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked && *asked)
      SDL_SetError("SDL_VIDEODRIVER=%s has no display; unset it", asked);
    else
      SDL_SetError("no display (DISPLAY is not set; run it under xvfb-run)");
    return false;
  }
  return true;
}

std::unique_ptr<Offscreen> Offscreen::open(RendererKind kind, int w, int h) {
  // The constructor is private, so std::make_unique can't reach it.
  std::unique_ptr<Offscreen> o(new Offscreen);
  o->w_ = w < 1 ? 1 : w;
  o->h_ = h < 1 ? 1 : h;
  if (kind == RendererKind::Software) {
    o->surface_ = SDL_CreateRGBSurfaceWithFormat(0, o->w_, o->h_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!o->surface_) return nullptr;
    o->renderer_ = SDL_CreateSoftwareRenderer(o->surface_);
    return o->renderer_ ? std::move(o) : nullptr;
  }
  if (!startDisplay()) return nullptr;
  const char* wanted = name(kind);
  int index = -1;
  for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
    SDL_RendererInfo info;
    // An index is needed because SDL_CreateRenderer picks a driver by its place in this list, not
    // by name.
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, wanted) == 0) index = i;
  }
  if (index < 0) {
    SDL_SetError("this SDL has no %s renderer", wanted);
    return nullptr;
  }
  o->window_ =
      SDL_CreateWindow("tycoon offscreen", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, o->w_,
                       o->h_, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
  if (!o->window_) return nullptr;
  o->renderer_ = SDL_CreateRenderer(o->window_, index, SDL_RENDERER_ACCELERATED);
  if (!o->renderer_) return nullptr;
  // The window may have been made smaller than asked (a screen smaller than the picture).
  int pw = 0, ph = 0;
  SDL_GetRendererOutputSize(o->renderer_, &pw, &ph);
  // A picture of another size would break readBack, which makes its surface w_ x h_ and reads the
  // whole output into it.
  if (pw != o->w_ || ph != o->h_) {
    SDL_SetError("the %s window is %dx%d pixels, not %dx%d", wanted, pw, ph, o->w_, o->h_);
    return nullptr;
  }
  return o;
}

Offscreen::~Offscreen() {
  // The renderer goes first, as it still draws to the window or surface freed after it.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (surface_) SDL_FreeSurface(surface_);
}

SDL_Surface* Offscreen::readBack() {
  // SDL may hold draw commands back in a batch; without the flush the surface copied below could
  // lack the last of them.
  SDL_RenderFlush(renderer_);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!out) return nullptr;
  if (surface_) {
    // Copies the pixels as they are; blending would mix them with the empty target by their alpha.
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(surface_, nullptr, out, nullptr);
  } else if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels,
                                  out->pitch) != 0) {
    SDL_FreeSurface(out);
    return nullptr;
  }
  // A window shows no transparency.
  for (int y = 0; y < h_; ++y) {
    // Rows are stepped by pitch, which may be more than w_ * 4 bytes. RGBA32 keeps alpha in the
    // fourth byte on every platform.
    auto* row = static_cast<std::uint8_t*>(out->pixels) + y * out->pitch;
    for (int x = 0; x < w_; ++x) row[x * 4 + 3] = 255;
  }
  return out;
}

}  // namespace velora
