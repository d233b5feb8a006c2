/*
 * Holds pixels together with their size in units, and makes them from surfaces, raw values, a
 * drawn circle or SVG files. A root texture owns its surface, while a sub-texture has just a frame
 * and a link to the root, to which it passes requests for pixels. SVG pictures start as text with
 * a planned pixel size and are rasterized on the first call of surface(), so size queries cost no
 * decoding. The pixel density links the two measures: frame sizes are pixels divided by it.
 */
#include "velora/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "velora/Assets.h"

namespace velora {

namespace {

// A length attribute of the <svg> element ("120", "120px"); 0 when absent or relative.
double svgLength(const std::string& tag, const std::string& attr) {
  // The leading space keeps "width" from matching the end of "stroke-width".
  std::string key = " " + attr + "=";
  auto at = tag.find(key);
  if (at == std::string::npos) return 0;
  at += key.size();
  if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\'')) return 0;
  char quote = tag[at++];
  auto end = tag.find(quote, at);
  if (end == std::string::npos) return 0;
  std::string value = tag.substr(at, end - at);
  if (value.find('%') != std::string::npos) return 0;
  // Reads the leading number and ignores the unit, so "120px" gives 120; a value without a number
  // gives 0, which the caller takes as absent.
  return std::strtod(value.c_str(), nullptr);
}

// The picture's own size in nominal pixels, read from its width/height or viewBox.
bool svgSize(const std::string& text, double& w, double& h) {
  auto start = text.find("<svg");
  if (start == std::string::npos) return false;
  auto end = text.find('>', start);
  if (end == std::string::npos) return false;
  std::string tag = text.substr(start, end - start);
  // Attributes may stand on lines of their own, but the searches below look for a space before the
  // name.
  for (char& c : tag)
    if (c == '\n' || c == '\t' || c == '\r') c = ' ';
  w = svgLength(tag, "width");
  h = svgLength(tag, "height");
  if (w > 0 && h > 0) return true;
  auto vb = tag.find(" viewBox=");
  if (vb == std::string::npos) return false;
  double x, y;
  // Skips the nine characters of the key and the opening quote. For "0 0 64,32" the size read is
  // 64 by 32; the origin is read just to get past it.
  std::string rest = tag.substr(vb + 10);
  for (char& c : rest)
    if (c == ',') c = ' ';
  std::istringstream in(rest);
  if (!(in >> x >> y >> w >> h)) return false;
  return w > 0 && h > 0;
}

// Takes over the surface: it is either returned as it is or freed after conversion, even if the
// conversion fails. The caller must go on with the result alone.
SDL_Surface* toRgba(SDL_Surface* s) {
  if (!s) return nullptr;
  if (s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  return c;
}

}  // namespace

Texture::~Texture() {
  if (gpuHandle && gpuRelease) gpuRelease(gpuHandle);
  if (surface_) SDL_FreeSurface(surface_);
}

// Takes ownership of the surface. A density that isn't positive counts as 1; 200 pixels at a
// density of 2 make a frame of 100 units.
std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* surface, double pixelsPerUnit) {
  surface = toRgba(surface);
  if (!surface) throw std::runtime_error("texture: no pixels");
  if (!(pixelsPerUnit > 0)) pixelsPerUnit = 1;
  std::shared_ptr<Texture> t(new Texture());
  t->surface_ = surface;
  t->pixelsPerUnit_ = pixelsPerUnit;
  t->frame_ = {0, 0, surface->w / pixelsPerUnit, surface->h / pixelsPerUnit};
  return t;
}

std::shared_ptr<Texture> Texture::fromSvg(const std::string& name, double scale,
                                          double pixelsPerUnit) {
  std::string path = Assets::picturePath(name);
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("missing picture file " + path);
  std::stringstream buf;
  buf << file.rdbuf();
  std::string text = buf.str();
  double nw = 0, nh = 0;
  if (!svgSize(text, nw, nh)) throw std::runtime_error("picture file without a size " + path);
  if (!(scale > 0)) scale = 1;
  if (!(pixelsPerUnit > 0)) pixelsPerUnit = 1;
  // The size in units is the nominal one; the pixels are rounded up from it.
  double w = nw * scale, h = nh * scale;
  // The small subtraction keeps rounding noise from adding a pixel: 100 * 1.1 comes out a hair
  // above 110 and would otherwise round up to 111.
  auto t = picture(std::move(path), std::move(text), w, h,
                   static_cast<int>(std::ceil(w * pixelsPerUnit - 1e-9)),
                   static_cast<int>(std::ceil(h * pixelsPerUnit - 1e-9)));
  // picture() derives the density from the rounded pixel count: 10.5 units in 11 pixels give about
  // 1.048. The requested density replaces that.
  t->pixelsPerUnit_ = pixelsPerUnit;
  return t;
}

// Decodes nothing yet; the SVG text is kept until surface() first needs pixels. At least one pixel
// is planned each way.
std::shared_ptr<Texture> Texture::picture(std::string path, std::string text, double w, double h,
                                          int pixelW, int pixelH) {
  std::shared_ptr<Texture> t(new Texture());
  t->pixelW_ = std::max(1, pixelW);
  t->pixelH_ = std::max(1, pixelH);
  t->svgPath_ = std::move(path);
  t->svgText_ = std::move(text);
  t->pixelsPerUnit_ = w > 0 ? t->pixelW_ / w : 1;
  t->frame_ = {0, 0, w, h};
  return t;
}

// The scan stops at the first pixel whose alpha isn't 255, and its result is kept until version_
// differs. A sub-texture gets the answer for its whole root, so a see-through pixel outside its
// frame counts too.
bool Texture::opaque() const {
  if (root_) return root_->opaque();
  // Pixels not made yet are not made for this: unknown counts as not opaque.
  if (disposed_ || !surface_) return false;
  if (opaqueVersion_ == version_) return opaque_;
  opaque_ = true;
  for (int y = 0; opaque_ && y < surface_->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) +
                      static_cast<size_t>(y) * surface_->pitch;
    for (int x = 0; x < surface_->w; ++x)
      if (row[x * 4 + 3] != 255) {
        opaque_ = false;
        break;
      }
  }
  opaqueVersion_ = version_;
  return opaque_;
}

// Reads the file again, because the text is dropped once the pixels have been made. The new
// texture has the same size in units at another pixel size; an unreadable file gives null.
std::shared_ptr<Texture> Texture::pictureAt(int w, int h) const {
  if (!isPicture()) return nullptr;
  std::ifstream file(svgPath_, std::ios::binary);
  if (!file) return nullptr;
  std::stringstream buf;
  buf << file.rdbuf();
  return picture(svgPath_, buf.str(), frame_.width, frame_.height, w, h);
}

bool Texture::makePixels() const {
  SDL_RWops* rw = SDL_RWFromConstMem(svgText_.data(), static_cast<int>(svgText_.size()));
  surface_ = toRgba(IMG_LoadSizedSVG_RW(rw, pixelW_, pixelH_));
  // The stream reads straight from svgText_, so it must be closed before the text is cleared
  // below.
  SDL_RWclose(rw);
  if (!surface_) std::fprintf(stderr, "can't read picture file %s\n", svgPath_.c_str());
  // Made once: a picture that fails stays empty instead of failing every frame.
  svgText_.clear();
  svgText_.shrink_to_fit();
  return surface_ != nullptr;
}

std::shared_ptr<Texture> Texture::fromPixels(int w, int h, const std::uint32_t* rgba,
                                             double pixelsPerUnit) {
  if (w <= 0 || h <= 0) throw std::runtime_error("texture: empty pixel size");
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) throw std::runtime_error("texture: out of memory");
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < w; ++x) {
      // Values are packed as 0xRRGGBBAA and written byte by byte, so the machine's byte order
      // doesn't matter: 0xff800040 becomes ff, 80, 00, 40. Null input gives a fully transparent
      // texture.
      std::uint32_t c = rgba ? rgba[y * w + x] : 0;
      row[x * 4 + 0] = static_cast<std::uint8_t>(c >> 24);
      row[x * 4 + 1] = static_cast<std::uint8_t>(c >> 16);
      row[x * 4 + 2] = static_cast<std::uint8_t>(c >> 8);
      row[x * 4 + 3] = static_cast<std::uint8_t>(c);
    }
  }
  return fromSurface(s, pixelsPerUnit);
}

std::shared_ptr<Texture> Texture::filledCircle(int diameterPx, std::uint32_t rgb,
                                               double pixelsPerUnit) {
  if (diameterPx < 1) diameterPx = 1;
  std::vector<std::uint32_t> px(static_cast<size_t>(diameterPx) * diameterPx);
  double r = diameterPx / 2.0;
  for (int y = 0; y < diameterPx; ++y)
    for (int x = 0; x < diameterPx; ++x) {
      // Coverage of the pixel, from the distance of its centre to the circle's edge.
      double d = std::hypot(x + 0.5 - r, y + 0.5 - r);
      // Gives a soft edge one pixel wide: a centre exactly on the circle gets 0.5, stored as 128,
      // and half a pixel further in it is fully covered.
      double a = std::clamp(r - d + 0.5, 0.0, 1.0);
      px[y * diameterPx + x] = (rgb << 8) | static_cast<std::uint32_t>(std::lround(a * 255));
    }
  return fromPixels(diameterPx, diameterPx, px.data(), pixelsPerUnit);
}

std::shared_ptr<Texture> Texture::sub(std::shared_ptr<Texture> parent, const Rect& region) {
  if (!parent) throw std::runtime_error("texture: sub of nothing");
  std::shared_ptr<Texture> t(new Texture());
  // Links to the root even when the parent is a sub-texture itself, so lookups take one step. The
  // offsets add up: a region at 10 in a parent at 100 starts at 110 in the root.
  t->root_ = parent->root();
  t->pixelsPerUnit_ = parent->pixelsPerUnit_;
  t->frame_ = {parent->frame_.x + region.x, parent->frame_.y + region.y, region.width,
               region.height};
  return t;
}

// Never shrinks, and leaves sub-textures alone. The old pixels keep their place at the top left
// and the density stays, so the frames of existing sub-textures still point at the same content.
void Texture::growPixels(int w, int h) {
  SDL_Surface* old = surface();
  if (root_ || !old) return;
  w = std::max(w, old->w);
  h = std::max(h, old->h);
  if (w == old->w && h == old->h) return;
  SDL_Surface* grown = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  // Thrown before the old surface is touched, so a failure leaves the texture as it was.
  if (!grown) throw std::runtime_error("texture: out of memory");
  SDL_FillRect(grown, nullptr, 0);
  // Copied row by row, since the pitch of the wider surface differs.
  for (int y = 0; y < old->h; ++y)
    std::copy_n(static_cast<const std::uint8_t*>(old->pixels) + y * old->pitch, old->w * 4,
                static_cast<std::uint8_t*>(grown->pixels) + y * grown->pitch);
  SDL_FreeSurface(old);
  surface_ = grown;
  frame_ = {0, 0, w / pixelsPerUnit_, h / pixelsPerUnit_};
  pixelsChanged();
}

// The texture keeps ownership of the returned surface, which growPixels() and dispose() free. The
// result is null after disposal or when the picture couldn't be decoded.
SDL_Surface* Texture::surface() const {
  if (disposed_) return nullptr;
  if (root_) return root_->surface();
  if (!surface_ && !svgText_.empty()) makePixels();
  return surface_;
}

// Takes the real surface if there is one, then the planned size, and for a sub-texture the frame
// times the density. It doesn't trigger decoding.
int Texture::pixelWidth() const {
  if (!root_ && surface_) return surface_->w;
  if (!root_ && pixelW_ > 0) return pixelW_;
  return static_cast<int>(std::lround(frame_.width * pixelsPerUnit_));
}

int Texture::pixelHeight() const {
  if (!root_ && surface_) return surface_->h;
  if (!root_ && pixelH_ > 0) return pixelH_;
  return static_cast<int>(std::lround(frame_.height * pixelsPerUnit_));
}

void Texture::dispose() {
  disposed_ = true;
  if (gpuHandle && gpuRelease) gpuRelease(gpuHandle);
  // Cleared so that neither a second dispose() nor the destructor releases the handle again.
  gpuHandle = nullptr;
  gpuRelease = nullptr;
  // A sub-texture only lets go; the root's pixels belong to the root.
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = nullptr;
  svgText_.clear();
}

// Disposing the root takes the pixels from its sub-textures as well, so they report it too.
bool Texture::disposed() const { return disposed_ || (root_ && root_->disposed()); }

}  // namespace velora
