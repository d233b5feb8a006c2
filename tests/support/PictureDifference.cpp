/*
 * Walks two surfaces pixel by pixel, comparing each place first and searching the neighbourhood
 * only where the colours there differ.
 */
#include "support/PictureDifference.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace testsupport {

namespace {

// Rows are stepped by pitch, their length in bytes, which may exceed w * 4. Callers keep x and y
// inside the surface.
const std::uint8_t* at(SDL_Surface* s, int x, int y) {
  return static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
}

// The fourth byte, alpha, is left out, and a gap equal to limit still counts as close.
bool close(const std::uint8_t* p, const std::uint8_t* q, int limit) {
  for (int c = 0; c < 3; ++c)
    if (std::abs(int(p[c]) - int(q[c])) > limit) return false;
  return true;
}

// Whether `p` has a close colour in `other` within two pixels of (x, y).
bool nearby(const std::uint8_t* p, SDL_Surface* other, int x, int y, int limit) {
  constexpr int REACH = 2;
  for (int dy = -REACH; dy <= REACH; ++dy)
    for (int dx = -REACH; dx <= REACH; ++dx) {
      int nx = x + dx, ny = y + dy;
      if (nx < 0 || ny < 0 || nx >= other->w || ny >= other->h) continue;
      if (close(p, at(other, nx, ny), limit)) return true;
    }
  return false;
}

}  // namespace

PictureDifference comparePictures(SDL_Surface* a, SDL_Surface* b, double fuzz) {
  PictureDifference d;
  // A null picture leaves both counts at 0, so share() is 0 too; pixels == 0 tells this from a
  // match.
  if (!a || !b) return d;
  d.pixels = long(std::max(a->w, b->w)) * std::max(a->h, b->h);
  if (a->w != b->w || a->h != b->h || a->format->format != SDL_PIXELFORMAT_RGBA32 ||
      b->format->format != SDL_PIXELFORMAT_RGBA32) {
    d.differing = d.pixels;
    return d;
  }
  // Truncates: a fuzz of 0.1 gives 25, not 25.5.
  int limit = static_cast<int>(fuzz * 255);
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x) {
      const std::uint8_t *p = at(a, x, y), *q = at(b, x, y);
      if (close(p, q, limit)) continue;
      // Both directions are needed. For a lone dot drawn in a only, q is background and still
      // finds itself around the dot in a, but p finds no such colour in b, so the dot counts.
      if (nearby(p, b, x, y, limit) && nearby(q, a, x, y, limit)) continue;
      ++d.differing;
    }
  return d;
}

}  // namespace testsupport
