#include "velora/SoftwareCopy.h"

#include <algorithm>
#include <cmath>

#include "velora/Texture.h"

namespace velora {

SoftwareCopy::~SoftwareCopy() {
  for (auto& [k, v] : shades_)
    if (v.handle) SDL_DestroyTexture(v.handle);
  for (auto& [k, v] : solids_) SDL_DestroyTexture(v.handle);
}

SDL_BlendMode SoftwareCopy::sdlBlend(BlendMode mode) {
  switch (mode) {
    case BlendMode::Add:
      return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply:
      return SDL_BLENDMODE_MUL;
    case BlendMode::None:
      return SDL_BLENDMODE_NONE;
    default:
      return SDL_BLENDMODE_BLEND;
  }
}

int SoftwareCopy::wholePixel(double edge) { return static_cast<int>(std::floor(edge + 0.5)); }

void SoftwareCopy::untint(SDL_Texture* texture) {
  if (auto t = std::find(tinted_.begin(), tinted_.end(), texture); t != tinted_.end()) {
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    tinted_.erase(t);
  }
}

SDL_Texture* SoftwareCopy::lockedTexture(SDL_Renderer* renderer, std::uint32_t format, int w, int h,
                                         void*& pixels, int& pitch) {
  SDL_Texture* t = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (t && SDL_LockTexture(t, nullptr, &pixels, &pitch) == 0) return t;
  if (t) SDL_DestroyTexture(t);
  return nullptr;
}

void SoftwareCopy::endFrame() {
  dropStaleShades();
  std::erase_if(outlines_, [this](auto& entry) { return entry.second.lastFrame + 1 < frame_; });
  std::erase_if(tints_, [this](auto& entry) { return entry.second.lastFrame + 1 < frame_; });
  std::erase_if(solids_, [this](auto& entry) {
    if (entry.second.lastFrame + 1 >= frame_) return false;
    SDL_DestroyTexture(entry.second.handle);
    return true;
  });
  ++frame_;
}

bool SoftwareCopy::tintChanging(const Texture* picture, const SDL_Rect& src, const SDL_Rect& dst,
                                std::uint32_t rgba) {
  Tint now{rgba, dst.w, dst.h, frame_};
  auto [it, added] = tints_.try_emplace({picture, src.x, src.y, src.w, src.h}, now);
  bool changing =
      !added && (it->second.rgba != rgba || it->second.w != dst.w || it->second.h != dst.h);
  it->second = now;
  return changing;
}

bool SoftwareCopy::copyQuad(const Vertex* q, const Source& source, BlendMode blend,
                            const Viewport& viewport, const std::function<void()>& beforeDraw,
                            const std::span<const SDL_Rect>* shows, const Masks* masks) {
  shows_ = shows;
  struct Forget {
    const std::span<const SDL_Rect>*& shows;
    ~Forget() { shows = nullptr; }
  } forget{shows_};
  const bool textured = source.picture != nullptr;
  const double scale_ = viewport.scale, offsetX_ = viewport.offsetX, offsetY_ = viewport.offsetY;
  // One colour, or one that changes from top to bottom or from left to right only.
  bool uniform = q[1].rgba == q[0].rgba && q[2].rgba == q[0].rgba && q[3].rgba == q[0].rgba;
  bool downwards = !uniform && q[1].rgba == q[0].rgba && q[3].rgba == q[2].rgba;
  bool across = !uniform && q[2].rgba == q[0].rgba && q[3].rgba == q[1].rgba;
  // Shaded from all four corners or masked, a picture is made from its own pixels, not a
  // smaller copy.
  if ((masks || (!uniform && !downwards && !across)) && textured && source.halved) return false;
  // Upright: what a translation and a scale give, mirrored or not.
  if (q[2].x != q[0].x || q[3].x != q[1].x || q[1].y != q[0].y || q[3].y != q[2].y ||
      q[1].x == q[0].x || q[2].y == q[0].y)
    return false;
  SDL_Texture* texture = nullptr;
  SDL_Rect src{0, 0, 0, 0};
  int flip = SDL_FLIP_NONE;
  if (textured) {
    if (q[2].u != q[0].u || q[3].u != q[1].u || q[1].v != q[0].v || q[3].v != q[2].v ||
        q[1].u == q[0].u || q[2].v == q[0].v)
      return false;
    float u0 = std::min(q[0].u, q[1].u), u1 = std::max(q[0].u, q[1].u);
    float v0 = std::min(q[0].v, q[2].v), v1 = std::max(q[0].v, q[2].v);
    if (u0 < 0 || v0 < 0 || u1 > 1 || v1 > 1) return false;
    texture = source.texture;
    int tw = source.w, th = source.h;
    if (!texture) return false;
    // Whole texels only: a copy can't start inside one.
    double edges[4] = {u0 * double(tw), v0 * double(th), u1 * double(tw), v1 * double(th)};
    int whole[4];
    for (int i = 0; i < 4; ++i) {
      whole[i] = static_cast<int>(std::lround(edges[i]));
      if (std::abs(edges[i] - whole[i]) > 1e-3) return false;
    }
    src = {whole[0], whole[1], whole[2] - whole[0], whole[3] - whole[1]};
    if (src.w <= 0 || src.h <= 0) return false;
    // The texture runs against the corners: the picture is mirrored.
    if ((q[1].x > q[0].x) != (q[1].u > q[0].u)) flip |= SDL_FLIP_HORIZONTAL;
    if ((q[2].y > q[0].y) != (q[2].v > q[0].v)) flip |= SDL_FLIP_VERTICAL;
    if (!uniform && flip != SDL_FLIP_NONE) return false;
  }
  // Edges on the nearest whole pixels, as the software triangles have them.
  double x0 = std::min(q[0].x, q[1].x) * scale_ + offsetX_,
         x1 = std::max(q[0].x, q[1].x) * scale_ + offsetX_;
  double y0 = std::min(q[0].y, q[2].y) * scale_ + offsetY_,
         y1 = std::max(q[0].y, q[2].y) * scale_ + offsetY_;
  SDL_Rect dst{wholePixel(x0), wholePixel(y0), wholePixel(x1) - wholePixel(x0),
               wholePixel(y1) - wholePixel(y0)};
  beforeDraw();
  if (dst.w <= 0 || dst.h <= 0) return true;  // covers no pixel
  if (masks) {
    if (flip != SDL_FLIP_NONE ||
        !copyShaded(q, textured ? *source.picture : nullptr, src, dst, blend, masks))
      return false;
    ++rectanglesCopied_;
    return true;
  }
  // A large picture tinted, faded or stretched is made once into pixels so: SDL copies pixels
  // that blend by their own alpha, texel for texel, several times faster than pixels it must
  // tint or stretch as it goes.
  constexpr long BAKED_AREA = 128 * 128;
  const bool stretched = src.w != dst.w || src.h != dst.h;
  if (uniform && texture && (q[0].rgba != 0xffffffffu || stretched) && flip == SDL_FLIP_NONE &&
      !source.halved && long(dst.w) * dst.h >= BAKED_AREA &&
      !tintChanging(source.picture->get(), src, dst, q[0].rgba) &&
      copyShaded(q, *source.picture, src, dst, blend)) {
    ++rectanglesCopied_;
    return true;
  }
  if (uniform) {
    copyRect(texture, src, dst, q[0].rgba, blend, flip);
    ++rectanglesCopied_;
    return true;
  }
  if ((!downwards && !across) || (texture && !source.halved)) {
    if (copyShaded(q, textured ? *source.picture : nullptr, src, dst, blend)) {
      ++rectanglesCopied_;
      return true;
    }
    if (!downwards && !across) return false;
  }
  ++rectanglesCopied_;
  // A gradient: bands of one colour each, that colour taken at the band's pixel centres as a
  // GPU takes it.
  bool rows = downwards;
  std::uint32_t from =
      rows ? (q[0].y < q[2].y ? q[0].rgba : q[2].rgba) : (q[0].x < q[1].x ? q[0].rgba : q[1].rgba);
  std::uint32_t to =
      rows ? (q[0].y < q[2].y ? q[2].rgba : q[0].rgba) : (q[0].x < q[1].x ? q[1].rgba : q[0].rgba);
  double start = rows ? y0 : x0, length = rows ? y1 - y0 : x1 - x0;
  int first = rows ? dst.y : dst.x, count = rows ? dst.h : dst.w;
  auto colourAt = [&](int i) {
    double f = std::clamp((first + i + 0.5 - start) / length, 0.0, 1.0);
    std::uint32_t c = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      double a = (from >> shift) & 255, b = (to >> shift) & 255;
      c |= static_cast<std::uint32_t>(std::lround(a + (b - a) * f)) << shift;
    }
    return c;
  };
  int srcFirst = rows ? src.y : src.x, srcCount = rows ? src.h : src.w;
  for (int i = 0; i < count;) {
    std::uint32_t c = colourAt(i);
    int end = i + 1;
    while (end < count && colourAt(end) == c) ++end;
    SDL_Rect band = dst, part = src;
    (rows ? band.y : band.x) = first + i;
    (rows ? band.h : band.w) = end - i;
    if (texture) {
      // The texels that fall on these pixels.
      int s0 = static_cast<int>(std::lround(double(i) * srcCount / count));
      int s1 = static_cast<int>(std::lround(double(end) * srcCount / count));
      if (s1 <= s0) s1 = std::min(srcCount, s0 + 1), s0 = s1 - 1;
      (rows ? part.y : part.x) = srcFirst + s0;
      (rows ? part.h : part.w) = s1 - s0;
    }
    copyRect(texture, part, band, c, blend, SDL_FLIP_NONE);
    i = end;
  }
  return true;
}

namespace {
// Where a row at height y crosses a convex polygon: from its left edge to its right one, both
// in (a pixel centre on an edge counts as inside, as a GPU counts it on a clipped triangle's
// left or top edge); an empty span when the row misses it.
std::pair<double, double> rowSpan(const std::vector<SDL_FPoint>& m, float y) {
  double l = 1e30, r = -1e30;
  for (std::size_t i = 0, n = m.size(); i < n; ++i) {
    const SDL_FPoint &a = m[i], &b = m[(i + 1) % n];
    if (y < std::min(a.y, b.y) || y > std::max(a.y, b.y)) continue;
    if (a.y == b.y) {
      l = std::min({l, double(a.x), double(b.x)});
      r = std::max({r, double(a.x), double(b.x)});
      continue;
    }
    double x = a.x + double(b.x - a.x) * (y - a.y) / (b.y - a.y);
    l = std::min(l, x);
    r = std::max(r, x);
  }
  return {l, r};
}
}  // namespace

bool SoftwareCopy::copyShaded(const Vertex* q, const std::shared_ptr<Texture>& picture,
                              const SDL_Rect& src, const SDL_Rect& dst, BlendMode blend,
                              const Masks* masks) {
  if (!(q[1].x > q[0].x) || !(q[2].y > q[0].y)) return false;  // mirrored: the triangles
  SDL_Surface* pixels = picture ? picture->surface() : nullptr;
  if (picture && (!pixels || pixels->w != picture->pixelWidth())) return false;
  Shade key{picture.get(),
            picture ? picture->version() : 0,
            src.x,
            src.y,
            src.w,
            src.h,
            dst.w,
            dst.h,
            {q[0].rgba, q[1].rgba, q[2].rgba, q[3].rgba},
            {}};
  if (masks)
    for (const auto& m : *masks) {
      auto& corners = key.masks.emplace_back();
      for (const SDL_FPoint& p : m)
        corners.push_back({static_cast<int>(std::lround((p.x - dst.x) * 64)),
                           static_cast<int>(std::lround((p.y - dst.y) * 64))});
    }
  ShadePixels& made = shades_[key];
  if (!made.handle) {
    // Made straight into the texture's own pixels.
    void* into = nullptr;
    int pitch = 0;
    made.handle = lockedTexture(renderer_, SDL_PIXELFORMAT_RGBA32, dst.w, dst.h, into, pitch);
    if (!made.handle) {
      shades_.erase(key);
      return false;
    }
    // Each corner's channels, in the order of the pixels' bytes.
    double corner[4][4];
    for (int k = 0; k < 4; ++k)
      for (int c = 0; c < 4; ++c) corner[k][c] = double((q[k].rgba >> (24 - 8 * c)) & 255);
    const bool oneColour =
        q[1].rgba == q[0].rgba && q[2].rgba == q[0].rgba && q[3].rgba == q[0].rgba;
    // One colour times a texel, by channel and texel value.
    std::uint8_t tinted[4][256];
    if (oneColour)
      for (int c = 0; c < 4; ++c) {
        auto v = static_cast<unsigned>(corner[0][c]);
        for (unsigned t = 0; t < 256; ++t)
          tinted[c][t] = static_cast<std::uint8_t>(pixels ? (v * t + 127) / 255 : v);
      }
    // Texel for texel, each row is its texels' bytes tinted in turn.
    const bool texelForTexel = pixels && oneColour && !masks && src.w == dst.w && src.h == dst.h;
    // The texel of each column: the nearest to the pixel's centre.
    std::vector<int> column(dst.w);
    for (int x = 0; x < dst.w; ++x)
      column[x] = (src.x + static_cast<int>((x + 0.5) / dst.w * src.w)) * 4;
    static const std::uint8_t none[4] = {255, 255, 255, 255};
    for (int y = 0; y < dst.h; ++y) {
      // The colour at each pixel's centre; the nearest texel.
      double fy = (y + 0.5) / dst.h;
      const std::uint8_t* row = nullptr;
      if (pixels)
        row = static_cast<const std::uint8_t*>(pixels->pixels) +
              (src.y + static_cast<int>(fy * src.h)) * pixels->pitch;
      std::uint8_t* out = static_cast<std::uint8_t*>(into) + static_cast<size_t>(y) * pitch;
      if (texelForTexel) {
        const std::uint8_t* in = row + src.x * 4;
        for (int i = 0, n = dst.w * 4; i < n; i += 4) {
          out[i] = tinted[0][in[i]];
          out[i + 1] = tinted[1][in[i + 1]];
          out[i + 2] = tinted[2][in[i + 2]];
          out[i + 3] = tinted[3][in[i + 3]];
        }
        continue;
      }
      // The masks leave the pixels whose centres lie between these on the row.
      double from = -1e30, to = 1e30;
      if (masks)
        for (const auto& m : *masks) {
          auto [l, r] = rowSpan(m, float(dst.y + y + 0.5));
          from = std::max(from, l - dst.x - 0.5);
          to = std::min(to, r - dst.x - 0.5);
        }
      for (int x = 0; x < dst.w; ++x, out += 4) {
        if (x < from || x > to) {
          out[0] = out[1] = out[2] = out[3] = 0;
          continue;
        }
        const std::uint8_t* texel = row ? row + column[x] : none;
        if (oneColour) {
          for (int c = 0; c < 4; ++c) out[c] = tinted[c][texel[c]];
          continue;
        }
        double fx = (x + 0.5) / dst.w;
        for (int c = 0; c < 4; ++c) {
          // Within each of the quad's two triangles, as a GPU shades them: the top-left one
          // from its corners 0, 1, 2, the bottom-right one from 3, 2, 1.
          double v = fx + fy <= 1 ? corner[0][c] + (corner[1][c] - corner[0][c]) * fx +
                                        (corner[2][c] - corner[0][c]) * fy
                                  : corner[3][c] + (corner[2][c] - corner[3][c]) * (1 - fx) +
                                        (corner[1][c] - corner[3][c]) * (1 - fy);
          if (row) v = v * texel[c] / 255;
          // Never below zero: half rounds up, as lround has it.
          out[c] = static_cast<std::uint8_t>(v + 0.5);
        }
      }
    }
    SDL_UnlockTexture(made.handle);
    if (picture) made.owner = picture;
  }
  made.lastFrame = frame_;
  SDL_SetTextureBlendMode(made.handle, sdlBlend(blend));
  SDL_RenderCopy(renderer_, made.handle, nullptr, &dst);
  return true;
}

void SoftwareCopy::dropStaleShades() {
  // Kept one frame unused, so what blinks or moves in and out is not made again each time.
  std::erase_if(shades_, [this](auto& entry) {
    bool stale = entry.second.lastFrame + 1 < frame_ ||
                 (entry.first.texture && entry.second.owner.expired());
    if (stale && entry.second.handle) SDL_DestroyTexture(entry.second.handle);
    return stale;
  });
}

bool SoftwareCopy::fillTranslucent(const SDL_Rect* rects, int count, const SDL_Color& colour) {
  constexpr long LARGE_AREA = 256 * 256;
  long area = 0;
  int w = 0, h = 0;
  for (int i = 0; i < count; ++i) {
    area += long(rects[i].w) * rects[i].h;
    w = std::max(w, rects[i].w);
    h = std::max(h, rects[i].h);
  }
  if (area < LARGE_AREA) return false;
  // Without an alpha channel and in the output's byte order, so SDL blends by one alpha alone.
  std::uint32_t rgb = std::uint32_t(colour.r) << 16 | std::uint32_t(colour.g) << 8 | colour.b;
  Solid& solid = solids_[rgb];
  if (solid.w < w || solid.h < h) {
    if (solid.handle) SDL_DestroyTexture(solid.handle);
    solid.w = std::max(solid.w, w);
    solid.h = std::max(solid.h, h);
    void* pixels = nullptr;
    int pitch = 0;
    solid.handle =
        lockedTexture(renderer_, SDL_PIXELFORMAT_RGB888, solid.w, solid.h, pixels, pitch);
    if (!solid.handle) {
      solids_.erase(rgb);
      return false;
    }
    for (int y = 0; y < solid.h; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
      std::fill(row, row + solid.w, 0xff000000u | rgb);
    }
    SDL_UnlockTexture(solid.handle);
    SDL_SetTextureBlendMode(solid.handle, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(solid.handle, SDL_ScaleModeNearest);
  }
  solid.lastFrame = frame_;
  SDL_SetTextureAlphaMod(solid.handle, colour.a);
  for (int i = 0; i < count; ++i) {
    SDL_Rect from{0, 0, rects[i].w, rects[i].h};
    SDL_RenderCopy(renderer_, solid.handle, &from, &rects[i]);
  }
  return true;
}

void SoftwareCopy::copyRect(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst,
                            std::uint32_t rgba, BlendMode blend, int flip) {
  Uint8 cr = rgba >> 24, cg = (rgba >> 16) & 255, cb = (rgba >> 8) & 255, ca = rgba & 255;
  if (ca == 0 && blend != BlendMode::None) return;  // see-through
  SDL_BlendMode mode = sdlBlend(blend);
  if (!texture) {
    // Opaque over anything is a plain fill, which SDL does without blending each pixel.
    if (ca == 255 && blend == BlendMode::Normal) mode = SDL_BLENDMODE_NONE;
    SDL_SetRenderDrawBlendMode(renderer_, mode);
    SDL_SetRenderDrawColor(renderer_, cr, cg, cb, ca);
    if (!shows_ && mode == SDL_BLENDMODE_BLEND && fillTranslucent(&dst, 1, {cr, cg, cb, ca}))
      return;
    if (!shows_) {
      SDL_RenderFillRect(renderer_, &dst);
      return;
    }
    for (const SDL_Rect& p : *shows_) {
      SDL_Rect part;
      if (SDL_IntersectRect(&p, &dst, &part)) SDL_RenderFillRect(renderer_, &part);
    }
    return;
  }
  SDL_SetTextureBlendMode(texture, mode);
  // SDL's software triangles sample the nearest texel whatever the smoothing; so does this.
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  SDL_SetTextureColorMod(texture, cr, cg, cb);
  SDL_SetTextureAlphaMod(texture, ca);
  if ((cr & cg & cb & ca) != 255 &&
      std::find(tinted_.begin(), tinted_.end(), texture) == tinted_.end())
    tinted_.push_back(texture);
  if (shows_ && flip == SDL_FLIP_NONE && src.w == dst.w && src.h == dst.h) {
    // Texel for texel, a part of the copy is the same pixels as the whole.
    for (const SDL_Rect& p : *shows_) {
      SDL_Rect part;
      if (!SDL_IntersectRect(&p, &dst, &part)) continue;
      SDL_Rect from{src.x + part.x - dst.x, src.y + part.y - dst.y, part.w, part.h};
      SDL_RenderCopy(renderer_, texture, &from, &part);
    }
  } else if (flip == SDL_FLIP_NONE)
    SDL_RenderCopy(renderer_, texture, &src, &dst);
  else
    SDL_RenderCopyEx(renderer_, texture, &src, &dst, 0, nullptr,
                     static_cast<SDL_RendererFlip>(flip));
}

namespace {
// The pixels of a triangle on each row, those whose centres lie inside it (left and top edges
// in, right and bottom out, so triangles sharing an edge never both take a pixel), as runs of
// one row.
void spans(const SDL_Vertex* t, std::vector<SDL_Rect>& out) {
  auto yOf = [&](int i) { return double(t[i].position.y); };
  auto xOf = [&](int i) { return double(t[i].position.x); };
  double top = std::min({yOf(0), yOf(1), yOf(2)}), bottom = std::max({yOf(0), yOf(1), yOf(2)});
  int y0 = static_cast<int>(std::ceil(top - 0.5)), y1 = static_cast<int>(std::ceil(bottom - 0.5));
  for (int y = y0; y < y1; ++y) {
    double c = y + 0.5, l = 1e30, r = -1e30;
    for (int e = 0; e < 3; ++e) {
      int a = e, b = (e + 1) % 3;
      double ya = yOf(a), yb = yOf(b);
      if (ya == yb || c < std::min(ya, yb) || c >= std::max(ya, yb)) continue;
      double x = xOf(a) + (xOf(b) - xOf(a)) * (c - ya) / (yb - ya);
      l = std::min(l, x);
      r = std::max(r, x);
    }
    int x0 = static_cast<int>(std::ceil(l - 0.5)), x1 = static_cast<int>(std::ceil(r - 0.5));
    if (x1 > x0) out.push_back({x0, y, x1 - x0, 1});
  }
}

bool sameColour(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
}  // namespace

void SoftwareCopy::spanRects(const SDL_Vertex* flat, std::size_t count, bool joinOverlaps,
                             std::vector<SDL_Rect>& out) {
  std::size_t first = out.size();
  for (std::size_t i = 0; i + 2 < count; i += 3) spans(&flat[i], out);
  // Row by row from the left (the rows by counting, each row's runs by sorting the few of it);
  // runs that meet become one, and so do runs that overlap where drawing a pixel twice gives
  // what drawing it once does.
  if (out.size() > first) {
    int top = out[first].y, bottom = top;
    for (std::size_t i = first; i < out.size(); ++i) {
      top = std::min(top, out[i].y);
      bottom = std::max(bottom, out[i].y);
    }
    std::vector<std::size_t> starts(static_cast<std::size_t>(bottom - top) + 2, 0);
    for (std::size_t i = first; i < out.size(); ++i) ++starts[out[i].y - top + 1];
    for (std::size_t k = 1; k < starts.size(); ++k) starts[k] += starts[k - 1];
    std::vector<SDL_Rect> byRow(out.size() - first);
    std::vector<std::size_t> at(starts.begin(), starts.end() - 1);
    for (std::size_t i = first; i < out.size(); ++i) byRow[at[out[i].y - top]++] = out[i];
    for (std::size_t k = 0; k + 1 < starts.size(); ++k)
      std::sort(byRow.begin() + starts[k], byRow.begin() + starts[k + 1],
                [](const SDL_Rect& a, const SDL_Rect& b) { return a.x < b.x; });
    std::copy(byRow.begin(), byRow.end(), out.begin() + first);
  }
  std::size_t kept = first;
  for (std::size_t i = first; i < out.size(); ++i) {
    SDL_Rect r = out[i];
    if (kept > first) {
      SDL_Rect& last = out[kept - 1];
      int end = last.x + last.w;
      if (last.y == r.y && (r.x == end || (joinOverlaps && r.x < end))) {
        last.w = std::max(end, r.x + r.w) - last.x;
        continue;
      }
    }
    out[kept++] = r;
  }
  out.resize(kept);
  // Rows alike one under the other are one rectangle.
  std::size_t rows = out.size();
  kept = first;
  for (std::size_t i = first; i < rows; ++i) {
    SDL_Rect r = out[i];
    bool joined = false;
    // The rectangle that ends on the row above with the same run, among the last few.
    for (std::size_t k = kept; k > first && k + 8 > kept; --k) {
      SDL_Rect& above = out[k - 1];
      if (above.y + above.h == r.y && above.x == r.x && above.w == r.w) {
        ++above.h;
        joined = true;
        break;
      }
      if (above.y + above.h < r.y) break;
    }
    if (!joined) out[kept++] = r;
  }
  out.resize(kept);
}

SDL_Rect SoftwareCopy::largestInside(const std::vector<SDL_Rect>& rects) {
  SDL_Rect best{0, 0, 0, 0};
  auto better = [&](const SDL_Rect& r) {
    if (r.w > 0 && r.h > 0 && long(r.w) * r.h > long(best.w) * best.h) best = r;
  };
  for (const SDL_Rect& r : rects) better(r);
  // One run a row, each row right under the last: rows as [left, right).
  std::vector<std::pair<int, int>> rows;
  int top = rects.empty() ? 0 : rects.front().y;
  for (const SDL_Rect& r : rects) {
    if (r.y != top + static_cast<int>(rows.size())) return best;
    for (int k = 0; k < r.h; ++k) rows.push_back({r.x, r.x + r.w});
  }
  if (rows.empty()) return best;
  std::size_t widest = 0;
  for (std::size_t i = 1; i < rows.size(); ++i)
    if (rows[i].second - rows[i].first > rows[widest].second - rows[widest].first) widest = i;
  const int most = rows[widest].second - rows[widest].first;
  for (double share : {1.0, 0.97, 0.93, 0.88, 0.8, 0.7, 0.55, 0.4}) {
    // The band of rows about the widest at least that wide, and the run all of them hold.
    std::size_t a = widest, b = widest;
    auto wide = [&](std::size_t i) { return rows[i].second - rows[i].first >= share * most; };
    while (a > 0 && wide(a - 1)) --a;
    while (b + 1 < rows.size() && wide(b + 1)) ++b;
    int l = rows[a].first, r = rows[a].second;
    for (std::size_t i = a; i <= b; ++i) {
      l = std::max(l, rows[i].first);
      r = std::min(r, rows[i].second);
    }
    better({l, top + static_cast<int>(a), r - l, static_cast<int>(b - a + 1)});
  }
  return best;
}

const std::vector<SDL_Rect>& SoftwareCopy::filledRects(const SDL_Vertex* flat, std::size_t count,
                                                       bool joinOverlaps) {
  // A shape drawn again has the same pixels, moved by as many whole pixels as it moved (a
  // shape sliding in, a list scrolling): they are kept a frame, from its first corner.
  placed_.clear();
  if (count == 0) return placed_;
  const float dx = std::floor(flat[0].position.x), dy = std::floor(flat[0].position.y);
  Outline key;
  key.joinOverlaps = joinOverlaps;
  key.corners.reserve(count * 2);
  for (std::size_t i = 0; i < count; ++i) {
    key.corners.push_back(flat[i].position.x - dx);
    key.corners.push_back(flat[i].position.y - dy);
  }
  auto [it, made] = outlines_.try_emplace(std::move(key));
  if (made) {
    std::vector<SDL_Vertex> moved(flat, flat + count);
    for (SDL_Vertex& v : moved) {
      v.position.x -= dx;
      v.position.y -= dy;
    }
    spanRects(moved.data(), count, joinOverlaps, it->second.rects);
  }
  it->second.lastFrame = frame_;
  placed_ = it->second.rects;
  for (SDL_Rect& r : placed_) {
    r.x += static_cast<int>(dx);
    r.y += static_cast<int>(dy);
  }
  return placed_;
}

void SoftwareCopy::fillTriangles(const SDL_Vertex* flat, std::size_t count, SDL_BlendMode mode) {
  // SDL's software renderer tests every pixel of a triangle's bounding box, and a shape's
  // long thin triangles each span most of it; rows of one colour are filled many times
  // faster. Triangles shaded from their corners stay triangles. The order is kept.
  bool fills =
      mode == SDL_BLENDMODE_BLEND || mode == SDL_BLENDMODE_NONE || mode == SDL_BLENDMODE_ADD;
  std::size_t n = count / 3, i = 0;
  while (i < n) {
    const SDL_Vertex* t = &flat[i * 3];
    bool one = fills && sameColour(t[0].color, t[1].color) && sameColour(t[0].color, t[2].color);
    std::size_t end = i + 1;
    if (one) {
      for (; end < n; ++end) {
        const SDL_Vertex* u = &flat[end * 3];
        if (!sameColour(u[0].color, t[0].color) || !sameColour(u[1].color, t[0].color) ||
            !sameColour(u[2].color, t[0].color))
          break;
      }
      const SDL_Color& c = t[0].color;
      const std::vector<SDL_Rect>& rows =
          filledRects(t, (end - i) * 3, c.a == 255 || mode == SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawBlendMode(
          renderer_, c.a == 255 && mode == SDL_BLENDMODE_BLEND ? SDL_BLENDMODE_NONE : mode);
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
      if (c.a < 255 && mode == SDL_BLENDMODE_BLEND &&
          fillTranslucent(rows.data(), static_cast<int>(rows.size()), c)) {
      } else if (!rows.empty())
        SDL_RenderFillRects(renderer_, rows.data(), static_cast<int>(rows.size()));
    } else {
      for (; end < n; ++end) {
        const SDL_Vertex* u = &flat[end * 3];
        if (fills && sameColour(u[0].color, u[1].color) && sameColour(u[0].color, u[2].color))
          break;
      }
      SDL_RenderGeometry(renderer_, nullptr, t, static_cast<int>((end - i) * 3), nullptr, 0);
    }
    i = end;
  }
}

}  // namespace velora
