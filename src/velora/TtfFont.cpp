/*
 * Measures text and draws glyphs through SDL_ttf. Metrics come from a face held open at one
 * reference size and are scaled, so they don't depend on the screen. For drawing, placeGlyph
 * rounds the pixel size to quarter pixels, has a glyph rasterized on its first use at that size
 * and packed into that size's atlas, and later answers from the cache. A character the main face
 * lacks is taken from the fallback, or else shown as a hollow box.
 */
#include "velora/TtfFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

namespace velora {

namespace {

constexpr int PAGE_PX = 512;
// Lies beyond the Unicode range, so it can't meet a real character's key. Missing characters share
// one box per size through it.
constexpr char32_t MISSING_KEY = 0xFFFFFFFFu;

// Pixel size = points * dpi / 72; one point at a high dpi gives fractional pixel sizes.
unsigned dpiFor(double px) { return static_cast<unsigned>(std::max(1L, std::lround(px * 72))); }

TTF_Font* openAt(const std::string& path, double px) {
  // At one point, 12.25 px asks for 882 dpi.
  unsigned dpi = dpiFor(px);
  TTF_Font* f = TTF_OpenFontDPI(path.c_str(), 1, dpi, dpi);
  if (f) TTF_SetFontKerning(f, 1);
  return f;
}

}  // namespace

TtfFont::TtfFont(std::string name, std::string facePath, std::string fallbackPath)
    : name_(std::move(name)) {
  main_.path = std::move(facePath);
  main_.reference = TTF_OpenFont(main_.path.c_str(), REFERENCE_PX);
  if (!main_.reference) throw std::runtime_error("font: can't open face " + main_.path);
  // Hinting would fit the outlines to the reference size's pixel grid, and the error would be
  // scaled into other sizes.
  TTF_SetFontHinting(main_.reference, TTF_HINTING_NONE);
  TTF_SetFontKerning(main_.reference, 1);
  if (!fallbackPath.empty()) {
    fallback_.path = std::move(fallbackPath);
    fallback_.reference = TTF_OpenFont(fallback_.path.c_str(), REFERENCE_PX);
    if (!fallback_.reference) {
      // The destructor doesn't run when the constructor throws, so the main face is closed by
      // hand.
      TTF_CloseFont(main_.reference);
      throw std::runtime_error("font: can't open face " + fallback_.path);
    }
    TTF_SetFontHinting(fallback_.reference, TTF_HINTING_NONE);
    TTF_SetFontKerning(fallback_.reference, 1);
  }
}

TtfFont::~TtfFont() {
  // The fallback may not be given, and a drawing face is opened only once a glyph is rasterized,
  // so each handle is tested.
  for (Face* f : {&main_, &fallback_}) {
    if (f->reference) TTF_CloseFont(f->reference);
    if (f->drawing) TTF_CloseFont(f->drawing);
  }
}

double TtfFont::lineHeight(double size) const {
  return TTF_FontLineSkip(main_.reference) * scale(size);
}

double TtfFont::ascent(double size) const { return TTF_FontAscent(main_.reference) * scale(size); }

double TtfFont::descent(double size) const {
  // SDL_ttf gives a descent below the baseline as a negative number; here it becomes a positive
  // depth.
  return -TTF_FontDescent(main_.reference) * scale(size);
}

const TtfFont::Face* TtfFont::faceFor(char32_t cp) const {
  if (TTF_GlyphIsProvided32(main_.reference, cp)) return &main_;
  if (fallback_.reference && TTF_GlyphIsProvided32(fallback_.reference, cp)) return &fallback_;
  return nullptr;
}

bool TtfFont::hasGlyph(char32_t cp) const { return faceFor(cp) != nullptr; }

bool TtfFont::mainFaceHas(char32_t cp) const {
  return TTF_GlyphIsProvided32(main_.reference, cp) != 0;
}

GlyphMetrics TtfFont::glyph(char32_t cp, double size) const {
  GlyphMetrics m;
  const Face* face = faceFor(cp);
  double k = scale(size);
  if (!face) {
    // Drawn as an empty box half an em wide.
    m.missing = true;
    // At size 20 the advance is 12 and the box 8 wide with 2 free on either side. rasterize draws
    // the box in the same proportions.
    m.advance = size * 0.6;
    m.bounds = {size * 0.1, -ascent(size) * 0.7, size * 0.4, ascent(size) * 0.7};
    return m;
  }
  int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
  if (TTF_GlyphMetrics32(face->reference, cp, &minx, &maxx, &miny, &maxy, &adv) != 0) return m;
  m.advance = adv * k;
  // SDL_ttf counts y upwards from the baseline, the bounds count downwards, so the top edge is
  // -maxy.
  m.bounds = {minx * k, -maxy * k, (maxx - minx) * k, (maxy - miny) * k};
  return m;
}

double TtfFont::kerning(char32_t left, char32_t right, double size) const {
  const Face* a = faceFor(left);
  const Face* b = faceFor(right);
  if (!a || a != b) return 0;  // kerning pairs only exist inside one face
  return TTF_GetFontKerningSizeGlyphs32(a->reference, left, right) * scale(size);
}

// The same TTF_Font is handed out for one size after another, so a result must be used before the
// next call for that face changes its size.
TTF_Font* TtfFont::sizedFont(Face& face, int quarterPx) {
  if (face.drawing && face.drawingQuarterPx == quarterPx) return face.drawing;
  if (!face.drawing) {
    face.drawing = openAt(face.path, quarterPx / 4.0);
    if (!face.drawing) return nullptr;
    TTF_SetFontHinting(face.drawing, TTF_HINTING_LIGHT);
  } else {
    unsigned dpi = dpiFor(quarterPx / 4.0);
    if (TTF_SetFontSizeDPI(face.drawing, 1, dpi, dpi) != 0) return nullptr;
  }
  face.drawingQuarterPx = quarterPx;
  return face.drawing;
}

int TtfFont::atlasPageCount() const {
  int n = 0;
  for (auto& [k, a] : atlases_) n += static_cast<int>(a.pages.size());
  return n;
}

// Copies the inked part of src into the atlas. src must have four bytes per pixel with alpha in
// the fourth; x and y place its top left corner relative to the pen. The caller keeps src.
TtfFont::PixelGlyph TtfFont::store(Atlas& atlas, SDL_Surface* src, double x, double y) {
  // Ink box of the rendered glyph, so the atlas holds no empty margins.
  int l = src->w, t = src->h, r = -1, b = -1;
  SDL_LockSurface(src);
  for (int yy = 0; yy < src->h; ++yy) {
    auto* row = reinterpret_cast<const std::uint8_t*>(src->pixels) + yy * src->pitch;
    for (int xx = 0; xx < src->w; ++xx)
      if (row[xx * 4 + 3]) {
        l = std::min(l, xx);
        r = std::max(r, xx);
        t = std::min(t, yy);
        b = std::max(b, yy);
      }
  }
  PixelGlyph g;
  // With no inked pixel r is still -1. The glyph then has no texture, and placeGlyph sets no quad
  // for it.
  if (r < 0) {
    SDL_UnlockSurface(src);
    return g;  // a blank
  }
  int w = r - l + 1, h = b - t + 1;
  constexpr int PAD = 1;
  // Pages start small and grow as glyphs come, most sizes holding a few dozen: a page is as
  // wide as a row of several glyphs and grows down, row by row, to PAGE_PX, so it holds
  // little more than its glyphs.
  constexpr int ROW_GLYPHS = 16;
  auto newPage = [&] {
    // Rounds up to a power of two between least and PAGE_PX; a larger need is taken as it is. A
    // first glyph of 10 x 14 opens a page of 256 x 16: 16 * 11 = 176 goes up to 256, and 15 to 16.
    auto side = [](int px, int least) {
      return px > PAGE_PX ? px
                          : static_cast<int>(std::clamp(std::bit_ceil(static_cast<unsigned>(px)),
                                                        static_cast<unsigned>(least),
                                                        static_cast<unsigned>(PAGE_PX)));
    };
    atlas.pages.push_back(
        Texture::fromPixels(side(ROW_GLYPHS * (w + PAD), 64), side(h + PAD, 16), nullptr, 1));
    atlas.shelfX = atlas.shelfY = atlas.shelfH = 0;
  };
  // Down first; wider only for a glyph wider than the page.
  auto grow = [&](Texture& page) {
    if (w + PAD > page.pixelWidth() && page.pixelWidth() < PAGE_PX) {
      page.growPixels(std::min(PAGE_PX, page.pixelWidth() * 2), page.pixelHeight());
      return true;
    }
    if (page.pixelHeight() >= PAGE_PX) return false;
    page.growPixels(page.pixelWidth(), std::min(PAGE_PX, page.pixelHeight() * 2));
    return true;
  };
  if (atlas.pages.empty()) newPage();
  for (;;) {
    Texture& page = *atlas.pages.back();
    // A full row is closed and the next begins below its tallest glyph. An empty row is not
    // closed, since a new one would be no wider.
    if (atlas.shelfX + w + PAD > page.pixelWidth() && atlas.shelfX > 0) {
      atlas.shelfY += atlas.shelfH;
      atlas.shelfX = 0;
      atlas.shelfH = 0;
    }
    // Growing keeps the shelf position, a new page starts it at 0; either way the fit is tested
    // again. The loop ends because a new page has room for at least this glyph and its padding.
    if (atlas.shelfY + h + PAD > page.pixelHeight() || w + PAD > page.pixelWidth()) {
      if (!grow(page)) newPage();
      continue;
    }
    break;
  }
  auto& page = atlas.pages.back();
  // Fetched after the loop, because growing changes the page's pixels.
  SDL_Surface* dst = page->surface();
  for (int yy = 0; yy < h; ++yy) {
    auto* s = reinterpret_cast<const std::uint8_t*>(src->pixels) + (t + yy) * src->pitch + l * 4;
    auto* d = reinterpret_cast<std::uint8_t*>(dst->pixels) + (atlas.shelfY + yy) * dst->pitch +
              atlas.shelfX * 4;
    for (int xx = 0; xx < w; ++xx) {
      d[xx * 4 + 0] = d[xx * 4 + 1] = d[xx * 4 + 2] = 255;  // white, tinted by the vertices
      d[xx * 4 + 3] = s[xx * 4 + 3];
    }
  }
  SDL_UnlockSurface(src);
  page->pixelsChanged();
  // Pages are made at one pixel per unit, so this pixel region also serves as a region in units.
  g.texture =
      Texture::sub(page, {double(atlas.shelfX), double(atlas.shelfY), double(w), double(h)});
  // Cutting l columns and t rows off the picture moves its corner by as much from the pen.
  g.x = x + l;
  g.y = y + t;
  g.w = w;
  g.h = h;
  // The clear pixel to the right and below keeps neighbours from bleeding in under smooth
  // sampling.
  atlas.shelfX += w + PAD;
  atlas.shelfH = std::max(atlas.shelfH, h + PAD);
  return g;
}

TtfFont::PixelGlyph TtfFont::rasterize(char32_t cp, int quarterPx) {
  Atlas& atlas = atlases_[quarterPx];
  const Face* which = faceFor(cp);
  double px = quarterPx / 4.0;
  if (!which) {
    // A hollow box for a glyph no face has.
    int w = std::max(3, static_cast<int>(std::lround(px * 0.4)));
    int h = std::max(3, static_cast<int>(std::lround(ascent(px) * 0.7)));
    // At 32 px the box is 13 wide with a line of 2. The least sides of 3 with a line of 1 still
    // leave a hole.
    int line = std::max(1, static_cast<int>(std::lround(px / 16)));
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return {};
    for (int y = 0; y < h; ++y) {
      auto* row = reinterpret_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
      for (int x = 0; x < w; ++x) {
        bool edge = x < line || y < line || x >= w - line || y >= h - line;
        row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
        row[x * 4 + 3] = edge ? 255 : 0;
      }
    }
    // With y at -h the box stands on the baseline.
    PixelGlyph g = store(atlas, s, std::lround(px * 0.1), -h);
    SDL_FreeSurface(s);
    return g;
  }
  // faceFor returns a const face, but sizedFont changes it, so the member itself is picked.
  Face& face = which == &main_ ? main_ : fallback_;
  TTF_Font* f = sizedFont(face, quarterPx);
  if (!f) return {};
  SDL_Surface* s = TTF_RenderGlyph32_Blended(f, cp, SDL_Color{255, 255, 255, 255});
  if (!s) return {};
  // Only the alpha is taken, from the fourth byte of each pixel; other layouts are converted.
  constexpr Uint32 FOURTH_BYTE = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 0xff000000u : 0x000000ffu;
  if (s->format->BytesPerPixel != 4 || s->format->Amask != FOURTH_BYTE) {
    SDL_Surface* raw = s;
    s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return {};
  }
  // Where the pen sat in the rendered picture: left edge shifted right by an overhang,
  // baseline one ascent below the top unless the glyph rises above it.
  int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
  TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &adv);
  int asc = TTF_FontAscent(f);
  // With minx = -2 the pen sits 2 pixels in from the left edge. With an ascent of 20 and maxy = 23
  // the baseline is at row 23.
  int penX = minx < 0 ? -minx : 0;
  int penY = asc + (maxy > asc ? maxy - asc : 0);
  PixelGlyph g = store(atlas, s, -penX, -penY);
  SDL_FreeSurface(s);
  return g;
}

PlacedGlyph TtfFont::placeGlyph(char32_t cp, double size, double pixelsPerUnit) {
  // Written as a negation so that NaN is replaced too.
  if (!(pixelsPerUnit > 0)) pixelsPerUnit = 1;
  // Size 12 at 1.3 pixels per unit is 15.6 px, or 62.4 quarters, stored as 62 (15.5 px). Sizes
  // that round alike share an atlas.
  int quarterPx = std::max(1, static_cast<int>(std::lround(size * pixelsPerUnit * 4)));
  Atlas& atlas = atlases_[quarterPx];
  char32_t key = hasGlyph(cp) ? cp : MISSING_KEY;
  auto it = atlas.glyphs.find(key);
  // Blank glyphs are cached too, so a space is rasterized once per size.
  if (it == atlas.glyphs.end()) it = atlas.glyphs.emplace(key, rasterize(cp, quarterPx)).first;
  const PixelGlyph& g = it->second;
  PlacedGlyph out;
  out.texture = g.texture;
  if (g.texture) {
    // The atlas was drawn at the quantized size; scale it to the exact one.
    double k = size * pixelsPerUnit / (quarterPx / 4.0) / pixelsPerUnit;
    out.quad = {g.x * k, g.y * k, g.w * k, g.h * k};
  }
  return out;
}

}  // namespace velora
