#include "velora/CachedPictures.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "velora/SoftwareCopy.h"

namespace velora {

namespace {

// Three box passes each way approximate a gaussian; pixels are premultiplied RGBA.
void boxBlur(std::vector<std::uint8_t>& px, int w, int h, int radius) {
  if (radius < 1) return;
  std::vector<std::uint8_t> tmp(px.size());
  auto pass = [&](const std::vector<std::uint8_t>& src, std::vector<std::uint8_t>& dst, bool rows) {
    int lines = rows ? h : w, len = rows ? w : h;
    int step = rows ? 4 : w * 4;
    for (int l = 0; l < lines; ++l) {
      int base = rows ? l * w * 4 : l * 4;
      for (int c = 0; c < 4; ++c) {
        int sum = 0;
        auto at = [&](int i) { return src[base + std::clamp(i, 0, len - 1) * step + c]; };
        for (int i = -radius; i <= radius; ++i) sum += at(i);
        for (int i = 0; i < len; ++i) {
          dst[base + i * step + c] = static_cast<std::uint8_t>(sum / (2 * radius + 1));
          sum += at(i + radius + 1) - at(i - radius);
        }
      }
    }
  };
  for (int k = 0; k < 3; ++k) {
    pass(px, tmp, true);
    pass(tmp, px, false);
  }
}

// Premultiplied pixels to straight alpha. A clear pixel takes the colour of its drawn
// neighbours, so smoothing between the two fades the colour out instead of darkening it.
// Returns whether every pixel is opaque.
bool toStraightAlpha(std::vector<std::uint8_t>& px, int w, int h) {
  bool opaque = true;
  for (std::size_t i = 0; i < px.size(); i += 4) {
    unsigned a = px[i + 3];
    if (a == 255) continue;
    opaque = false;
    if (a == 0) continue;
    for (int c = 0; c < 3; ++c)
      px[i + c] = static_cast<std::uint8_t>(std::min(255u, px[i + c] * 255 / a));
  }
  if (opaque) return true;
  std::vector<std::uint8_t> bled = px;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::size_t i = (static_cast<std::size_t>(y) * w + x) * 4;
      if (px[i + 3] != 0) continue;
      unsigned sum[3] = {0, 0, 0}, n = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          const std::uint8_t* p = &px[(static_cast<std::size_t>(ny) * w + nx) * 4];
          if (p[3] == 0) continue;
          for (int c = 0; c < 3; ++c) sum[c] += p[c];
          ++n;
        }
      if (n)
        for (int c = 0; c < 3; ++c) bled[i + c] = static_cast<std::uint8_t>(sum[c] / n);
    }
  px.swap(bled);
  return false;
}

// Pixels w x h stretched smoothly to outW x outH into `out` (pitch bytes a row), each output
// pixel's centre sampled between the four nearest pixel centres (edges held), as a GPU smooths
// a stretched picture: each picture row blended across once, then each output row blended down
// from the two it lies between.
void stretchSmoothly(const std::vector<std::uint8_t>& px, int w, int h, void* out, int pitch,
                     int outW, int outH, double scale) {
  struct Step {
    int from, to;
    std::uint16_t weight;  // of `to`, in 256ths
  };
  auto steps = [scale](int count, int in) {
    std::vector<Step> s(count);
    for (int i = 0; i < count; ++i) {
      double at = std::clamp((i + 0.5) / scale - 0.5, 0.0, double(in - 1));
      int from = static_cast<int>(at);
      s[i] = {from, std::min(from + 1, in - 1),
              static_cast<std::uint16_t>(std::lround((at - from) * 256))};
    }
    return s;
  };
  const std::vector<Step> across = steps(outW, w), down = steps(outH, h);
  const std::size_t rowBytes = static_cast<std::size_t>(outW) * 4;
  std::vector<std::uint8_t> wide(rowBytes * h);
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* in = &px[static_cast<std::size_t>(y) * w * 4];
    std::uint8_t* o = &wide[y * rowBytes];
    for (int x = 0; x < outW; ++x) {
      const std::uint8_t *a = in + across[x].from * 4, *b = in + across[x].to * 4;
      const unsigned f = across[x].weight, g = 256 - f;
      for (int c = 0; c < 4; ++c)
        o[x * 4 + c] = static_cast<std::uint8_t>((a[c] * g + b[c] * f + 128) >> 8);
    }
  }
  for (int y = 0; y < outH; ++y) {
    const std::uint8_t* __restrict a = &wide[down[y].from * rowBytes];
    const std::uint8_t* __restrict b = &wide[down[y].to * rowBytes];
    std::uint8_t* __restrict o =
        static_cast<std::uint8_t*>(out) + static_cast<std::size_t>(y) * pitch;
    const std::uint16_t f = down[y].weight, g = 256 - f;
    for (std::size_t i = 0; i < rowBytes; ++i)
      o[i] = static_cast<std::uint8_t>((a[i] * g + b[i] * f + 128) >> 8);
  }
}

// Where a picture of straight RGBA pixels w x h, stretched by `scale` to outW x outH, is not
// all opaque and where it is: rectangles of the stretched picture, by bands of rows. Cells of
// CELL x CELL pixels are looked at with their neighbours, which a smooth stretch mixes in.
void seeThroughParts(const std::vector<std::uint8_t>& px, int w, int h, int outW, int outH,
                     double scale, std::vector<SDL_Rect>& seeThrough,
                     std::vector<SDL_Rect>& solid) {
  constexpr int CELL = 4;
  const int cols = (w + CELL - 1) / CELL, rows = (h + CELL - 1) / CELL;
  std::vector<std::uint8_t> clear(static_cast<std::size_t>(cols) * rows, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (px[(static_cast<std::size_t>(y) * w + x) * 4 + 3] == 255) continue;
      for (int cy = std::max(0, (y - 1) / CELL); cy <= std::min(rows - 1, (y + 1) / CELL); ++cy)
        for (int cx = std::max(0, (x - 1) / CELL); cx <= std::min(cols - 1, (x + 1) / CELL); ++cx)
          clear[static_cast<std::size_t>(cy) * cols + cx] = 1;
    }
  auto out = [scale](int cell, int limit) {
    return std::min(limit, static_cast<int>(std::lround(cell * CELL * scale)));
  };
  for (int band = 0; band < rows;) {
    const std::uint8_t* first = &clear[static_cast<std::size_t>(band) * cols];
    int end = band + 1;
    while (end < rows &&
           std::equal(first, first + cols, &clear[static_cast<std::size_t>(end) * cols]))
      ++end;
    const int top = out(band, outH), bottom = end == rows ? outH : out(end, outH);
    for (int c = 0; c < cols;) {
      int runEnd = c + 1;
      while (runEnd < cols && first[runEnd] == first[c]) ++runEnd;
      const int left = out(c, outW), right = runEnd == cols ? outW : out(runEnd, outW);
      if (right > left && bottom > top)
        (first[c] ? seeThrough : solid).push_back({left, top, right - left, bottom - top});
      c = runEnd;
    }
    band = end;
  }
}

}  // namespace

CachedPictures::CachedPictures(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

CachedPictures::~CachedPictures() {
  if (making_) SDL_DestroyTexture(making_);
  for (auto& [key, p] : pictures_) SDL_DestroyTexture(p.texture);
}

bool CachedPictures::fits(const void* key, const Place& place) const {
  auto it = pictures_.find(key);
  return it != pictures_.end() && it->second.place == place;
}

bool CachedPictures::begin(const void* key, const Place& place, double resolution) {
  if (making_ || place.area.w <= 0 || place.area.h <= 0) return false;
  resolution = std::clamp(resolution, 0.01, 1.0);
  int w = std::max(1, static_cast<int>(std::ceil(place.area.w * resolution)));
  int h = std::max(1, static_cast<int>(std::ceil(place.area.h * resolution)));
  SDL_Texture* target =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!target) return false;
  previousTarget_ = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, target) != 0) {
    SDL_DestroyTexture(target);
    return false;
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  making_ = target;
  makingKey_ = key;
  made_ = Picture{};
  made_.place = place;
  made_.w = w;
  made_.h = h;
  made_.resolution = resolution;
  return true;
}

bool CachedPictures::finish(double blurPixels) {
  if (!making_) return false;
  int w = made_.w, h = made_.h;
  std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
  bool read =
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4) == 0;
  SDL_SetRenderTarget(renderer_, previousTarget_);
  SDL_DestroyTexture(making_);
  making_ = nullptr;
  if (!read) return false;
  // The target holds colours already multiplied by alpha: blur that, then go back to straight
  // alpha for the texture.
  boxBlur(px, w, h, static_cast<int>(std::lround(blurPixels)));
  bool opaque = toStraightAlpha(px, w, h);
  SDL_Texture* t = nullptr;
  if (software_) {
    // The software renderer stretches a picture into pixels of the shown size every time it
    // draws it: stretched once here, each frame copies them texel for texel, and only where
    // they show.
    const int outW = static_cast<int>(std::ceil(w / made_.resolution));
    const int outH = static_cast<int>(std::ceil(h / made_.resolution));
    // Stretched straight into the texture's own pixels: no other copy of that size is made. In
    // the byte order of the output's pixels, SDL blends them several times faster.
    void* pixels = nullptr;
    int pitch = 0;
    t = SoftwareCopy::lockedTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, outW, outH, pixels, pitch);
    if (t) {
      SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4, SDL_PIXELFORMAT_ARGB8888,
                        px.data(), w * 4);
      stretchSmoothly(px, w, h, pixels, pitch, outW, outH, 1 / made_.resolution);
      SDL_UnlockTexture(t);
      SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
      made_.stretched = true;
      made_.seeThrough.clear();
      made_.solid.clear();
      if (!opaque)
        seeThroughParts(px, w, h, outW, outH, 1 / made_.resolution, made_.seeThrough, made_.solid);
    }
  }
  if (!t) {
    t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return false;
    SDL_UpdateTexture(t, nullptr, px.data(), w * 4);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
  // Opaque, it is copied without blending, which the software renderer does much faster.
  SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  made_.texture = t;
  made_.opaque = opaque;
  drop(makingKey_);
  pictures_.emplace(makingKey_, made_);
  return true;
}

bool CachedPictures::draw(const void* key, std::span<const SDL_Rect> parts) {
  auto it = pictures_.find(key);
  if (it == pictures_.end()) return false;
  Picture& p = it->second;
  p.drawn = true;
  const SDL_Rect& a = p.place.area;
  if (p.stretched && (!parts.empty() || !p.seeThrough.empty())) {
    // Texel for texel, a part of the picture is the same pixels as the whole.
    int w = 0, h = 0;
    SDL_QueryTexture(p.texture, nullptr, nullptr, &w, &h);
    SDL_Rect held{a.x, a.y, w, h};
    const SDL_Rect all[1] = {held};
    if (parts.empty()) parts = all;
    auto copy = [&](const SDL_Rect& part, const SDL_Rect& piece) {
      SDL_Rect placed{piece.x + a.x, piece.y + a.y, piece.w, piece.h}, to;
      if (!SDL_IntersectRect(&part, &placed, &to)) return;
      SDL_Rect from{to.x - a.x, to.y - a.y, to.w, to.h};
      SDL_RenderCopy(renderer_, p.texture, &from, &to);
    };
    SDL_Rect clip;
    bool clipped = parts.data() == all && SDL_RenderIsClipEnabled(renderer_);
    if (clipped) {
      SDL_RenderGetClipRect(renderer_, &clip);
      SDL_RenderSetClipRect(renderer_, nullptr);
    }
    for (const SDL_Rect& part : parts) {
      SDL_Rect to;
      if (!SDL_IntersectRect(&part, &held, &to)) continue;
      if (p.seeThrough.empty()) {
        copy(to, {0, 0, w, h});
        continue;
      }
      SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_NONE);
      for (const SDL_Rect& piece : p.solid) copy(to, piece);
      SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
      for (const SDL_Rect& piece : p.seeThrough) copy(to, piece);
    }
    if (clipped) SDL_RenderSetClipRect(renderer_, &clip);
    return true;
  }
  // Each picture pixel covers 1 / resolution output pixels from the area's corner. What lies
  // past the area's edge in its last ones is clear (nothing was drawn there), so the copy goes
  // unclipped: the software renderer would move the picture's pixels by a fraction to fit a
  // clip, the GPU would not.
  SDL_FRect dst{float(a.x), float(a.y), float(p.w / p.resolution), float(p.h / p.resolution)};
  if (p.stretched) {
    SDL_Point held = heldSize(key);
    dst.w = float(held.x);
    dst.h = float(held.y);
  }
  SDL_Rect clip;
  bool clipped = SDL_RenderIsClipEnabled(renderer_);
  if (clipped) {
    SDL_RenderGetClipRect(renderer_, &clip);
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  SDL_RenderCopyF(renderer_, p.texture, nullptr, &dst);
  if (clipped) SDL_RenderSetClipRect(renderer_, &clip);
  return true;
}

void CachedPictures::keep(const void* key) {
  if (auto it = pictures_.find(key); it != pictures_.end()) it->second.drawn = true;
}

bool CachedPictures::opaque(const void* key) const {
  auto it = pictures_.find(key);
  return it != pictures_.end() && it->second.opaque;
}

void CachedPictures::drop(const void* key) {
  auto it = pictures_.find(key);
  if (it == pictures_.end()) return;
  SDL_DestroyTexture(it->second.texture);
  pictures_.erase(it);
}

void CachedPictures::dropUndrawn() {
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    if (it->second.drawn) {
      it->second.drawn = false;
      ++it;
      continue;
    }
    SDL_DestroyTexture(it->second.texture);
    it = pictures_.erase(it);
  }
}

SDL_Point CachedPictures::pixelSize(const void* key) const {
  auto it = pictures_.find(key);
  return it == pictures_.end() ? SDL_Point{0, 0} : SDL_Point{it->second.w, it->second.h};
}

SDL_Point CachedPictures::heldSize(const void* key) const {
  auto it = pictures_.find(key);
  if (it == pictures_.end()) return {0, 0};
  SDL_Point size{0, 0};
  SDL_QueryTexture(it->second.texture, nullptr, nullptr, &size.x, &size.y);
  return size;
}

const CachedPictures::Place* CachedPictures::placeOf(const void* key) const {
  auto it = pictures_.find(key);
  return it == pictures_.end() ? nullptr : &it->second.place;
}

}  // namespace velora
