#include "velora/SdlPainter.h"

#include <algorithm>
#include <cmath>

#include "velora/SoftwareCopy.h"
#include "velora/Texture.h"
#include "velora/Velora.h"

namespace velora {

namespace {

// The two triangles of a quad's four corners, as every quad is drawn.
constexpr int QUAD[6] = {0, 1, 2, 1, 3, 2};

void releaseSdlTexture(void* handle) { SDL_DestroyTexture(static_cast<SDL_Texture*>(handle)); }

// 1 - (1 - s)(1 - d) = s(1 - d) + d, for a premultiplied source s; the alpha stays, as with
// add and multiply.
SDL_BlendMode screenBlend() {
  static const SDL_BlendMode mode = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
  return mode;
}

Uint8 times(int a, int b) { return static_cast<Uint8>((a * b + 127) / 255); }

SDL_Color premultiplied(SDL_Color c) {
  return {times(c.r, c.a), times(c.g, c.a), times(c.b, c.a), c.a};
}
// Multiplied by these, the destination becomes d(1 - a s): the first half of a screen blend.
SDL_Color darkeningFlat(SDL_Color c) {
  return {times(c.a, 255 - c.r), times(c.a, 255 - c.g), times(c.a, 255 - c.b), c.a};
}
// With a Darkening texture the colour is in the pixels; the object's tint is left out, so a
// tinted picture darkens a little more than it should, never less.
SDL_Color darkeningTextured(SDL_Color c) { return {c.a, c.a, c.a, c.a}; }

// Straight RGBA pixels of an even w x h at half the size, each the average of the 2 x 2 it
// covers, weighed by alpha so transparent pixels lend no colour: what a GPU's smoothing
// samples from a picture shown at exactly half its size.
std::vector<std::uint8_t> halved(const std::vector<std::uint8_t>& px, int w, int h) {
  int hw = w / 2, hh = h / 2;
  std::vector<std::uint8_t> out(static_cast<size_t>(hw) * hh * 4);
  for (int y = 0; y < hh; ++y)
    for (int x = 0; x < hw; ++x) {
      int sum[4] = {0, 0, 0, 0};
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          const std::uint8_t* p = &px[(static_cast<size_t>(2 * y + dy) * w + 2 * x + dx) * 4];
          for (int c = 0; c < 3; ++c) sum[c] += p[c] * p[3];
          sum[3] += p[3];
        }
      std::uint8_t* o = &out[(static_cast<size_t>(y) * hw + x) * 4];
      for (int c = 0; c < 3; ++c)
        o[c] = static_cast<std::uint8_t>(sum[3] ? (sum[c] + sum[3] / 2) / sum[3] : 0);
      o[3] = static_cast<std::uint8_t>((sum[3] + 2) / 4);
    }
  return out;
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  pad_ = software_ ? 1 : 0;
}

SdlPainter::~SdlPainter() {
  // Textures outlive the renderer; take back their handles while it still exists.
  for (auto& w : uploaded_)
    if (auto t = w.lock(); t && t->gpuRelease == &releaseSdlTexture) {
      SDL_DestroyTexture(static_cast<SDL_Texture*>(t->gpuHandle));
      t->gpuHandle = nullptr;
      t->gpuRelease = nullptr;
    }
  for (auto& [k, v] : variants_)
    if (v.handle) SDL_DestroyTexture(v.handle);
}

void SdlPainter::setViewport(double scale, double offsetX, double offsetY) {
  flush();
  scale_ = scale > 0 ? scale : 1;
  offsetX_ = offsetX;
  offsetY_ = offsetY;
  applyClipRect();
}

void SdlPainter::beginFrame(std::uint32_t nativeRgb, const Rect& stageArea,
                            std::uint32_t stageRgb) {
  clips_.clear();
  applyClipRect();
  SDL_SetRenderDrawColor(renderer_, (nativeRgb >> 16) & 255, (nativeRgb >> 8) & 255,
                         nativeRgb & 255, 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawColor(renderer_, (stageRgb >> 16) & 255, (stageRgb >> 8) & 255, stageRgb & 255,
                         255);
  SDL_FRect area{float(stageArea.x * scale_ + offsetX_), float(stageArea.y * scale_ + offsetY_),
                 float(stageArea.width * scale_), float(stageArea.height * scale_)};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRectF(renderer_, &area);
}

void SdlPainter::endFrame() {
  flush();
  plan_.clear();
  clips_.clear();
  applyClipRect();
  dropStaleVariants();
  copy_.endFrame();
  dropStaleRedrawn();
  pictures_.dropUndrawn();
  ++frame_;
}

void SdlPainter::paintFrame(Velora& velora) {
  Stage& stage = velora.stage();
  const Rect& vp = stage.viewport();
  setViewport(stage.viewportScale(), vp.x, vp.y);
  beginFrame(stage.nativeColor(), {0, 0, stage.stageWidth(), stage.stageHeight()}, stage.color());
  // Nothing is drawn over the bars.
  pushClipRect({0, 0, stage.stageWidth(), stage.stageHeight()});
  plan_.clear();
  planning_ = true;
  velora.render(*this);
  planning_ = false;
  plan_.finish();
  velora.render(*this);
  endFrame();
}

SDL_Surface* SdlPainter::uploadSource(SDL_Surface* s, SDL_Surface*& shrunk) const {
  // SDL's software renderer multiplies a texel coordinate by twice a triangle's area in int:
  // with triangles cut to 256-pixel edges (splitForSoftware), coordinates up to this stay
  // clear of overflow by half. A longer side gets a smaller copy; texture coordinates are
  // relative, so nothing else changes. Only screenshots and machines without a GPU use it.
  constexpr int SOFTWARE_MAX_SIDE = 4096;
  shrunk = nullptr;
  if (!software_ || (s->w <= SOFTWARE_MAX_SIDE && s->h <= SOFTWARE_MAX_SIDE)) return s;
  int w = std::min(s->w, SOFTWARE_MAX_SIDE), h = std::min(s->h, SOFTWARE_MAX_SIDE);
  shrunk = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!shrunk) return s;
  SDL_BlendMode was;
  SDL_GetSurfaceBlendMode(s, &was);
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
  SDL_BlitScaled(s, nullptr, shrunk, nullptr);
  SDL_SetSurfaceBlendMode(s, was);
  return shrunk;
}

SDL_Texture* SdlPainter::createTexture(int w, int h) {
  return SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w + pad_,
                           h + pad_);
}

bool SdlPainter::pixelSize(SDL_Texture* texture, int& w, int& h) const {
  if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return false;
  w -= pad_;
  h -= pad_;
  return w > 0 && h > 0;
}

void SdlPainter::fill(SDL_Texture* texture, const void* pixels, int pitch, int w, int h) {
  SDL_Rect all{0, 0, w, h};
  SDL_UpdateTexture(texture, &all, pixels, pitch);
  if (!pad_) return;
  // The margin repeats the last column and row.
  auto at = [&](int x, int y) {
    return *reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(pixels) +
                                                   static_cast<size_t>(y) * pitch + x * 4);
  };
  std::vector<std::uint32_t> edge(static_cast<size_t>(std::max(w, h)) + 1);
  for (int y = 0; y <= h; ++y) edge[y] = at(w - 1, std::min(y, h - 1));
  SDL_Rect column{w, 0, 1, h + 1};
  SDL_UpdateTexture(texture, &column, edge.data(), 4);
  for (int x = 0; x < w; ++x) edge[x] = at(x, h - 1);
  SDL_Rect row{0, h, w, 1};
  SDL_UpdateTexture(texture, &row, edge.data(), w * 4);
}

SDL_Texture* SdlPainter::upload(Texture& root) {
  SDL_Surface* s = root.surface();
  if (!s) return nullptr;
  auto* handle = static_cast<SDL_Texture*>(root.gpuHandle);
  if (handle && root.gpuRelease != &releaseSdlTexture) return nullptr;  // another renderer's
  SDL_Surface* shrunk = nullptr;
  SDL_Surface* source = uploadSource(s, shrunk);
  int hw = 0, hh = 0;
  if (handle && root.gpuVersion != root.version() &&
      (!pixelSize(handle, hw, hh) || hw != source->w || hh != source->h)) {
    // The pixels grew (a glyph atlas does): a texture of the new size replaces the old one.
    SDL_DestroyTexture(handle);
    handle = nullptr;
    root.gpuHandle = nullptr;
  }
  if (!handle) {
    handle = createTexture(source->w, source->h);
    if (!handle) {
      if (shrunk) SDL_FreeSurface(shrunk);
      root.gpuRelease = nullptr;
      return nullptr;
    }
    bool known = root.gpuRelease == &releaseSdlTexture;
    root.gpuHandle = handle;
    root.gpuRelease = &releaseSdlTexture;
    root.gpuVersion = 0;
    if (!known) uploaded_.push_back(root.weak_from_this());
    // Forget entries of textures that are gone, so the list stays short.
    if (uploaded_.size() > 64 && uploaded_.size() % 64 == 0)
      std::erase_if(uploaded_, [](const std::weak_ptr<Texture>& w) { return w.expired(); });
  }
  if (root.gpuVersion != root.version()) {
    fill(handle, source->pixels, source->pitch, source->w, source->h);
    root.gpuVersion = root.version();
  }
  if (shrunk) SDL_FreeSurface(shrunk);
  return handle;
}

SDL_Texture* SdlPainter::variant(Texture& root, Pixels pixels, int halvings) {
  SDL_Surface* s = root.surface();
  if (!s) return nullptr;
  Variant& v = variants_[{&root, pixels, halvings}];
  if (v.owner.lock().get() != &root) {
    // Another texture at the same address before: its pixels are no use.
    if (v.handle) SDL_DestroyTexture(v.handle);
    v = {root.weak_from_this(), nullptr, 0};
  }
  if (v.handle && v.version == root.version()) return v.handle;
  SDL_Surface* shrunk = nullptr;
  SDL_Surface* source = uploadSource(s, shrunk);
  int w = source->w, h = source->h;
  std::vector<std::uint8_t> px(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    std::copy_n(static_cast<const std::uint8_t*>(source->pixels) + y * source->pitch, w * 4,
                px.data() + static_cast<size_t>(y) * w * 4);
  if (shrunk) SDL_FreeSurface(shrunk);
  for (int k = 0; k < halvings && w % 2 == 0 && h % 2 == 0; ++k) {
    px = halved(px, w, h);
    w /= 2;
    h /= 2;
  }
  if (pixels != Pixels::Straight)
    for (size_t i = 0; i < px.size(); i += 4) {
      SDL_Color c{px[i], px[i + 1], px[i + 2], px[i + 3]};
      c = pixels == Pixels::Premultiplied ? premultiplied(c) : darkeningFlat(c);
      px[i] = c.r;
      px[i + 1] = c.g;
      px[i + 2] = c.b;
      px[i + 3] = c.a;
    }
  if (v.handle) {
    int hw = 0, hh = 0;
    if (!pixelSize(v.handle, hw, hh) || hw != w || hh != h) {
      SDL_DestroyTexture(v.handle);
      v.handle = nullptr;
    }
  }
  if (!v.handle) v.handle = createTexture(w, h);
  if (!v.handle) return nullptr;
  fill(v.handle, px.data(), w * 4, w, h);
  v.version = root.version();
  return v.handle;
}

void SdlPainter::dropStaleVariants() {
  std::erase_if(variants_, [](auto& entry) {
    if (!entry.second.owner.expired()) return false;
    if (entry.second.handle) SDL_DestroyTexture(entry.second.handle);
    return true;
  });
}

namespace {
SDL_Vertex midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
  auto mid = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((int(x) + int(y) + 1) / 2); };
  return SDL_Vertex{{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
                    {mid(a.color.r, b.color.r), mid(a.color.g, b.color.g),
                     mid(a.color.b, b.color.b), mid(a.color.a, b.color.a)},
                    {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}
float edge2(const SDL_Vertex& a, const SDL_Vertex& b) {
  float dx = a.position.x - b.position.x, dy = a.position.y - b.position.y;
  return dx * dx + dy * dy;
}
}  // namespace

void SdlPainter::splitForSoftware(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                                  int depth) {
  constexpr float MAX_EDGE = 256;
  float ab = edge2(a, b), bc = edge2(b, c), ca = edge2(c, a);
  float longest = std::max({ab, bc, ca});
  if (longest <= MAX_EDGE * MAX_EDGE || depth >= 12) {
    flat_.push_back(a);
    flat_.push_back(b);
    flat_.push_back(c);
    return;
  }
  // Halve the longest edge.
  if (longest == ab) {
    SDL_Vertex m = midpoint(a, b);
    splitForSoftware(a, m, c, depth + 1);
    splitForSoftware(m, b, c, depth + 1);
  } else if (longest == bc) {
    SDL_Vertex m = midpoint(b, c);
    splitForSoftware(a, b, m, depth + 1);
    splitForSoftware(a, m, c, depth + 1);
  } else {
    SDL_Vertex m = midpoint(c, a);
    splitForSoftware(a, b, m, depth + 1);
    splitForSoftware(m, b, c, depth + 1);
  }
}

void SdlPainter::alignTexelsForSoftware(SDL_Texture* texture, bool giveBack) {
  // SDL's software renderer cuts texture coordinates down to whole texels and then takes one
  // texel off the largest of each triangle; rounded, and that texel given back, each texel
  // lands where a GPU samples it, whichever way the picture runs. The texture's margin leaves
  // room for it at the edge. Pieces cut from one picture (tiles, clips) keep it all alike.
  int tw = 0, th = 0;
  if (!pixelSize(texture, tw, th)) return;
  for (size_t i = 0; i + 2 < flat_.size(); i += 3) {
    SDL_Vertex* tri = &flat_[i];
    for (int axis = 0; axis < 2; ++axis) {
      const double side = axis == 0 ? tw : th, full = side + pad_;
      double t[3];
      for (int k = 0; k < 3; ++k)
        t[k] = std::floor((axis == 0 ? tri[k].tex_coord.x : tri[k].tex_coord.y) * side + 0.5);
      double hi = std::max({t[0], t[1], t[2]}), lo = std::min({t[0], t[1], t[2]});
      for (int k = 0; k < 3; ++k) {
        // It takes no coordinate past the texture's edge.
        if (giveBack && hi > lo && t[k] == hi && hi < full) t[k] += 1;
        float u = t[k] >= full ? 1.0f : static_cast<float>((t[k] + 0.25) / full);
        (axis == 0 ? tri[k].tex_coord.x : tri[k].tex_coord.y) = u;
      }
    }
  }
}

bool SdlPainter::pass(Pixels pixels, SDL_BlendMode mode, SDL_Color (*colour)(SDL_Color)) {
  SDL_Texture* texture = nullptr;
  if (batchSdl_) {
    texture = pixels == Pixels::Straight && batchHalvings_ == 0
                  ? batchSdl_
                  : variant(*batchTexture_, pixels, batchHalvings_);
    if (!texture) return false;
    copy_.untint(texture);
    SDL_SetTextureScaleMode(texture, batchSmoothing_ == TextureSmoothing::None
                                         ? SDL_ScaleModeNearest
                                         : SDL_ScaleModeLinear);
    if (SDL_SetTextureBlendMode(texture, mode) != 0) return false;
  } else if (SDL_SetRenderDrawBlendMode(renderer_, mode) != 0) {
    return false;
  }
  const std::vector<SDL_Vertex>* vertices = &vertices_;
  if (colour) {
    passVertices_ = vertices_;
    for (SDL_Vertex& v : passVertices_) v.color = colour(v.color);
    vertices = &passVertices_;
  }
  if (software_) {
    // SDL's software triangles overflow on large textured triangles; smaller pieces draw the
    // same picture.
    flat_.clear();
    for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
      const SDL_Vertex &a = (*vertices)[indices_[i]], &b = (*vertices)[indices_[i + 1]],
                       &c = (*vertices)[indices_[i + 2]];
      if (texture) {
        splitForSoftware(a, b, c, 0);
      } else {
        flat_.push_back(a);
        flat_.push_back(b);
        flat_.push_back(c);
      }
    }
    // It cuts positions down to whole pixels; rounded, edges fall on the pixels a GPU fills.
    for (SDL_Vertex& v : flat_) {
      v.position.x = std::floor(v.position.x + 0.5f);
      v.position.y = std::floor(v.position.y + 0.5f);
    }
    if (texture) {
      alignTexelsForSoftware(texture, !batchCut_);
      SDL_RenderGeometry(renderer_, texture, flat_.data(), static_cast<int>(flat_.size()), nullptr,
                         0);
    } else {
      copy_.fillTriangles(flat_.data(), flat_.size(), mode);
    }
  } else {
    SDL_RenderGeometry(renderer_, texture, vertices->data(), static_cast<int>(vertices->size()),
                       indices_.data(), static_cast<int>(indices_.size()));
  }
  ++geometryCalls_;
  return true;
}

void SdlPainter::flush() {
  if (indices_.empty()) return;
  if (batchTexture_ && batchTexture_->gpuHandle != batchSdl_) {
    // Disposed since it was batched: its SDL texture is gone, so drop what used it.
    vertices_.clear();
    indices_.clear();
    batchCut_ = false;
    return;
  }
  switch (batchBlend_) {
    case BlendMode::Multiply:
      // Every renderer multiplies as if the source were premultiplied (d s + d (1 - a)), so it
      // is given premultiplied: then a light or half-transparent pixel never brightens.
      pass(Pixels::Premultiplied, SDL_BLENDMODE_MUL, premultiplied);
      break;
    case BlendMode::Screen:
      // Where the renderer can't compose the screen factors (the software one), the same
      // picture in two passes: d (1 - s), then + s. Overlapping triangles of one batch
      // then overlap a little brighter than drawn one after the other.
      if (!pass(Pixels::Premultiplied, screenBlend(), premultiplied)) {
        pass(Pixels::Darkening, SDL_BLENDMODE_MUL, batchSdl_ ? darkeningTextured : darkeningFlat);
        pass(Pixels::Straight, SDL_BLENDMODE_ADD, nullptr);
      }
      break;
    default:
      if (!pass(Pixels::Straight, SoftwareCopy::sdlBlend(batchBlend_), nullptr))
        pass(Pixels::Straight, SDL_BLENDMODE_BLEND, nullptr);
      break;
  }
  trianglesSubmitted_ += static_cast<int>(indices_.size() / 3);
  vertices_.clear();
  indices_.clear();
  batchCut_ = false;
}

void SdlPainter::setBatch(const std::shared_ptr<Texture>& root, BlendMode blend,
                          TextureSmoothing smoothing, int halvings) {
  if (blend == BlendMode::Auto) blend = BlendMode::Normal;
  if (!root) smoothing = TextureSmoothing::Bilinear;  // means nothing for flat colour
  if (smoothing == TextureSmoothing::Trilinear) smoothing = TextureSmoothing::Bilinear;
  if (root == batchTexture_ && blend == batchBlend_ && smoothing == batchSmoothing_ &&
      halvings == batchHalvings_)
    return;
  flush();
  batchTexture_ = root;
  batchSdl_ = root ? upload(*root) : nullptr;
  batchBlend_ = blend;
  batchSmoothing_ = smoothing;
  batchHalvings_ = halvings;
}

SDL_Vertex SdlPainter::toSdl(const ClipVertex& v) const {
  auto ch = [](double c) { return static_cast<Uint8>(std::clamp(std::lround(c), 0L, 255L)); };
  double x = v.x * scale_ + offsetX_, y = v.y * scale_ + offsetY_;
  if (snap_) {
    x = std::floor(x + 0.5);
    y = std::floor(y + 0.5);
  }
  return SDL_Vertex{
      {float(x), float(y)}, {ch(v.r), ch(v.g), ch(v.b), ch(v.a)}, {float(v.u), float(v.v)}};
}

SdlPainter::TexelMap SdlPainter::texelMap(const Texture& root, const Vertex* vertices,
                                          int vertexCount, const int* indices,
                                          int indexCount) const {
  const double tw = root.pixelWidth(), th = root.pixelHeight();
  constexpr double SLACK = 0.01;
  TexelMap map;
  bool first = true;
  for (int i = 0; i + 2 < indexCount; i += 3) {
    int ia = indices[i], ib = indices[i + 1], ic = indices[i + 2];
    if (ia < 0 || ib < 0 || ic < 0 || ia >= vertexCount || ib >= vertexCount || ic >= vertexCount)
      continue;
    const Vertex &a = vertices[ia], &b = vertices[ib], &c = vertices[ic];
    // Pixels to texels over the triangle: T P^-1.
    double x1 = (b.x - a.x) * scale_, y1 = (b.y - a.y) * scale_;
    double x2 = (c.x - a.x) * scale_, y2 = (c.y - a.y) * scale_;
    double u1 = (b.u - a.u) * tw, v1 = (b.v - a.v) * th, u2 = (c.u - a.u) * tw,
           v2 = (c.v - a.v) * th;
    double det = x1 * y2 - x2 * y1;
    if (std::abs(det) < 1e-9) continue;
    double dudx = (u1 * y2 - u2 * y1) / det, dudy = (u2 * x1 - u1 * x2) / det;
    double dvdx = (v1 * y2 - v2 * y1) / det, dvdy = (v2 * x1 - v1 * x2) / det;
    double k = std::sqrt(std::abs(dudx * dvdy - dudy * dvdx));
    if (first) {
      map.alongX = dudx;
      map.alongY = dvdy;
      first = false;
    }
    map.wide = std::max({map.wide, std::abs(x1), std::abs(x2), std::abs(x2 - x1)});
    map.high = std::max({map.high, std::abs(y1), std::abs(y2), std::abs(y2 - y1)});
    if (std::abs(dudy) > SLACK * k || std::abs(dvdx) > SLACK * k ||
        std::abs(dudx - map.alongX) > SLACK * k || std::abs(dvdy - map.alongY) > SLACK * k)
      map.upright = false;
  }
  return map;
}

std::shared_ptr<Texture> SdlPainter::shownPicture(const std::shared_ptr<Texture>& picture,
                                                  const TexelMap& map) {
  // Upright, mirrored or not, and stretched no more than its own shape can follow (a picture
  // keeps its shape): the pixels it covers each way.
  if (!map.upright || !(map.alongX != 0 && map.alongY != 0) ||
      std::abs(std::abs(map.alongX / map.alongY) - 1) * std::max(map.wide, map.high) > 1)
    return picture;
  constexpr double MAX_SIDE = 4096;
  double w = std::round(picture->pixelWidth() / std::abs(map.alongX));
  double h = std::round(picture->pixelHeight() / std::abs(map.alongY));
  if (!(w >= 1 && h >= 1 && w <= MAX_SIDE && h <= MAX_SIDE)) return picture;
  if (w == picture->pixelWidth() && h == picture->pixelHeight()) return picture;
  auto key = std::make_pair(picture.get(), static_cast<long>(w) * 65536 + static_cast<long>(h));
  auto it = redrawn_.find(key);
  if (it != redrawn_.end() && it->second.owner.lock() != picture) {
    redrawn_.erase(it);  // another picture at the same address before
    it = redrawn_.end();
  }
  if (it == redrawn_.end()) {
    // A picture whose size changed since the last frame (an animation) is drawn from what it
    // has until its size holds for two frames; one seen the first time is made at once, and so
    // is another one of it at another size this frame.
    bool changed = false;
    for (auto o = redrawn_.lower_bound({picture.get(), 0});
         o != redrawn_.end() && o->first.first == picture.get(); ++o)
      if (o->second.lastFrame < frame_) changed = true;
    it = redrawn_.emplace(key, Redrawn{picture, nullptr, frame_}).first;
    if (changed) return picture;
  } else if (!it->second.made && it->second.lastFrame + 1 < frame_) {
    it->second.lastFrame = frame_;
    return picture;
  }
  Redrawn& r = it->second;
  r.lastFrame = frame_;
  if (!r.made && (r.made = picture->pictureAt(static_cast<int>(w), static_cast<int>(h))))
    ++picturesMade_;
  return r.made ? r.made : picture;
}

void SdlPainter::dropStaleRedrawn() {
  // Pictures made are kept a few seconds unused, so a page shown again needs none made anew.
  constexpr std::uint64_t KEPT_FRAMES = 300;
  std::erase_if(redrawn_, [this](auto& entry) {
    const Redrawn& r = entry.second;
    return r.owner.expired() || r.lastFrame + (r.made ? KEPT_FRAMES : 1) < frame_;
  });
}

void SdlPainter::submit(const std::vector<ClipVertex>& fan) {
  if (fan.size() < 3) return;
  int base = static_cast<int>(vertices_.size());
  for (auto& v : fan) vertices_.push_back(toSdl(v));
  for (size_t i = 1; i + 1 < fan.size(); ++i) {
    indices_.push_back(base);
    indices_.push_back(base + static_cast<int>(i));
    indices_.push_back(base + static_cast<int>(i) + 1);
  }
}

std::vector<SdlPainter::ClipVertex> SdlPainter::clipTriangle(const ClipVertex tri[3],
                                                             const std::vector<Point>& convex) {
  std::vector<ClipVertex> poly(tri, tri + 3);
  size_t n = convex.size();
  if (n < 3) return {};
  double area = 0;
  for (size_t i = 0; i < n; ++i) {
    const Point& a = convex[i];
    const Point& b = convex[(i + 1) % n];
    area += a.x * b.y - b.x * a.y;
  }
  double sign = area >= 0 ? 1 : -1;
  for (size_t i = 0; i < n && poly.size() >= 3; ++i) {
    Point a = convex[i], b = convex[(i + 1) % n];
    poly = clipPolygon(poly, [&](const ClipVertex& p) {
      return sign * ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x));
    });
  }
  if (poly.size() < 3) return {};
  return poly;
}

void SdlPainter::addTriangle(const ClipVertex tri[3], bool repeat) {
  batchCut_ = true;
  std::vector<std::vector<ClipVertex>> pieces;
  if (repeat) {
    // SDL can't wrap texture coordinates, so cut the triangle at every texture boundary
    // and shift each piece's coordinates back into [0, 1].
    double u0 = std::min({tri[0].u, tri[1].u, tri[2].u}),
           u1 = std::max({tri[0].u, tri[1].u, tri[2].u});
    double v0 = std::min({tri[0].v, tri[1].v, tri[2].v}),
           v1 = std::max({tri[0].v, tri[1].v, tri[2].v});
    int i0 = static_cast<int>(std::floor(u0)), i1 = static_cast<int>(std::ceil(u1));
    int j0 = static_cast<int>(std::floor(v0)), j1 = static_cast<int>(std::ceil(v1));
    if (i1 == i0) ++i1;
    if (j1 == j0) ++j1;
    constexpr long MAX_TILES = 4096;
    if (long(i1 - i0) * (j1 - j0) > MAX_TILES) {
      pieces.emplace_back(tri, tri + 3);  // absurd repeat counts draw clamped
    } else {
      for (int j = j0; j < j1; ++j)
        for (int i = i0; i < i1; ++i) {
          std::vector<ClipVertex> p(tri, tri + 3);
          p = clipPolygon(p, [i](const ClipVertex& q) { return q.u - i; });
          p = clipPolygon(p, [i](const ClipVertex& q) { return i + 1 - q.u; });
          p = clipPolygon(p, [j](const ClipVertex& q) { return q.v - j; });
          p = clipPolygon(p, [j](const ClipVertex& q) { return j + 1 - q.v; });
          if (p.size() < 3) continue;
          for (auto& q : p) {
            q.u -= i;
            q.v -= j;
          }
          pieces.push_back(std::move(p));
        }
    }
  } else {
    pieces.emplace_back(tri, tri + 3);
  }
  for (auto& piece : pieces) {
    if (!polygonClipOn_) {
      submit(piece);
      continue;
    }
    // Clip the piece's fan triangle by triangle against every open polygon.
    for (size_t k = 1; k + 1 < piece.size(); ++k) {
      std::vector<std::vector<ClipVertex>> parts{{piece[0], piece[k], piece[k + 1]}};
      for (const Clip& c : clips_) {
        if (c.isRect) continue;
        std::vector<std::vector<ClipVertex>> next;
        for (auto& part : parts)
          for (size_t m = 1; m + 1 < part.size(); ++m) {
            ClipVertex t[3] = {part[0], part[m], part[m + 1]};
            auto kept = clipTriangle(t, c.polygon);
            if (kept.size() >= 3) next.push_back(std::move(kept));
          }
        parts = std::move(next);
      }
      for (auto& part : parts) submit(part);
    }
  }
}

void SdlPainter::drawTriangles(const std::shared_ptr<Texture>& texture, const Vertex* vertices,
                               int vertexCount, const int* indices, int indexCount, BlendMode blend,
                               TextureSmoothing smoothing, bool repeat) {
  if (!vertices || !indices || vertexCount <= 0 || indexCount < 3 || clippedAway()) return;
  std::optional<std::span<const SDL_Rect>> shows;
  if (making_ == 0 && (planning_ || plan_.active())) {
    SDL_Rect bounds = drawnBounds(vertices, vertexCount);
    if (planning_) {
      plan_.add(bounds,
                opaquePixels(texture, vertices, vertexCount, indices, indexCount, blend, repeat));
      return;
    }
    shows = planned(bounds);
    if (shows && shows->empty()) return;
    if (shows && !texture && vertexCount == 4 && !repeat && !polygonClipOn_) {
      // A flat rectangle goes as the rectangles of it that show.
      const Vertex* q = vertices;
      bool upright = q[2].x == q[0].x && q[3].x == q[1].x && q[1].y == q[0].y && q[3].y == q[2].y;
      bool uniform = q[1].rgba == q[0].rgba && q[2].rgba == q[0].rgba && q[3].rgba == q[0].rgba;
      if (upright && uniform) {
        SDL_Rect whole{SoftwareCopy::wholePixel(std::min(q[0].x, q[1].x) * scale_ + offsetX_),
                       SoftwareCopy::wholePixel(std::min(q[0].y, q[2].y) * scale_ + offsetY_), 0,
                       0};
        whole.w = SoftwareCopy::wholePixel(std::max(q[0].x, q[1].x) * scale_ + offsetX_) - whole.x;
        whole.h = SoftwareCopy::wholePixel(std::max(q[0].y, q[2].y) * scale_ + offsetY_) - whole.y;
        parts_.clear();
        partIndices_.clear();
        for (const SDL_Rect& p : *shows) {
          SDL_Rect part;
          if (!SDL_IntersectRect(&p, &whole, &part)) continue;
          auto unit = [this](int px, double offset) {
            return static_cast<float>((px - offset) / scale_);
          };
          float l = unit(part.x, offsetX_), r = unit(part.x + part.w, offsetX_);
          float t = unit(part.y, offsetY_), b = unit(part.y + part.h, offsetY_);
          int base = static_cast<int>(parts_.size());
          parts_.push_back({l, t, 0, 0, q[0].rgba});
          parts_.push_back({r, t, 1, 0, q[0].rgba});
          parts_.push_back({l, b, 0, 1, q[0].rgba});
          parts_.push_back({r, b, 1, 1, q[0].rgba});
          for (int i : QUAD) partIndices_.push_back(base + i);
        }
        if (parts_.empty()) return;
        vertices = parts_.data();
        vertexCount = static_cast<int>(parts_.size());
        indices = partIndices_.data();
        indexCount = static_cast<int>(partIndices_.size());
        shows.reset();
      }
    }
  }
  std::shared_ptr<Texture> root;
  if (texture) {
    if (texture->disposed()) return;
    root = texture->root();
    if (root->isPicture())
      root = shownPicture(root, texelMap(*root, vertices, vertexCount, indices, indexCount));
    if (!root->surface()) return;
  }
  // A picture shown at its own pixel size lands on whole pixels, so each texel fills one pixel
  // instead of being smeared over two by the GPU's smoothing: sharp, and the same on every
  // renderer.
  // One shown at exactly a half or a quarter of its size is drawn the same way from a copy
  // averaged down to that size, which is what the GPU's smoothing shows of it.
  // Flat colour goes to whole pixels as on the software renderer, which can't place it finer.
  snap_ = !root;
  int halvings = 0;
  if (root) {
    TexelMap map = texelMap(*root, vertices, vertexCount, indices, indexCount);
    for (int k = 0; k <= 2; ++k) {
      int side = 1 << k;
      bool even = root->pixelWidth() % side == 0 && root->pixelHeight() % side == 0;
      // Within a pixel of its own size each way over its whole length.
      if (map.upright && even && std::abs(std::abs(map.alongX) / side - 1) * map.wide <= 1 &&
          std::abs(std::abs(map.alongY) / side - 1) * map.high <= 1 &&
          (k == 0 || smoothing != TextureSmoothing::None)) {
        snap_ = true;
        halvings = k;
      }
    }
    if (snap_) {
      // Each quad at exactly its texels' size, from the whole pixel nearest its first corner:
      // each texel's centre on a pixel's centre, so smoothing samples just that texel.
      snapped_.assign(vertices, vertices + vertexCount);
      double tw = root->pixelWidth() >> halvings, th = root->pixelHeight() >> halvings;
      // Mirrored the texels run the other way.
      double sx = map.alongX < 0 ? -1 : 1, sy = map.alongY < 0 ? -1 : 1;
      int group = vertexCount % 4 == 0 ? 4 : vertexCount;
      for (int g = 0; g < vertexCount; g += group) {
        const Vertex& f = vertices[g];
        double ox = std::round(f.x * scale_ + offsetX_ - sx * f.u * tw);
        double oy = std::round(f.y * scale_ + offsetY_ - sy * f.v * th);
        for (int i = g; i < g + group; ++i) {
          snapped_[i].x = static_cast<float>((ox + sx * vertices[i].u * tw - offsetX_) / scale_);
          snapped_[i].y = static_cast<float>((oy + sy * vertices[i].v * th - offsetY_) / scale_);
        }
      }
      vertices = snapped_.data();
    } else if (map.upright) {
      // Larger or smaller, its edges go to whole pixels as on the software renderer, so both
      // take their texels at the same places.
      snap_ = true;
    }
  }
  setBatch(root, blend, smoothing, halvings);
  if (root && batchSdl_ && root->gpuVersion != root->version()) {
    // The pixels changed since the upload (a glyph atlas grew): what is batched was meant
    // for the old pixels, so submit it first.
    flush();
    batchSdl_ = upload(*root);
  }
  if (root && !batchSdl_) return;
  auto cv = [](const Vertex& v) {
    return ClipVertex{v.x,
                      v.y,
                      v.u,
                      v.v,
                      double(v.rgba >> 24),
                      double((v.rgba >> 16) & 255),
                      double((v.rgba >> 8) & 255),
                      double(v.rgba & 255)};
  };
  bool plain = !repeat && !polygonClipOn_;
  // A picture under convex clips (a mask of any shape but a rectangle), drawn as one quad.
  bool masked = !repeat && polygonClipOn_ && root && vertexCount == 4;
  if ((plain || masked) && software_ &&
      (batchBlend_ == BlendMode::Normal || batchBlend_ == BlendMode::None ||
       batchBlend_ == BlendMode::Add)) {
    // Quads (the shape of every image, quad and glyph run) that are upright rectangles go
    // through SDL's copy; the rest of them are batched as triangles.
    int quads = vertexCount / 4;
    bool allQuads = vertexCount % 4 == 0 && indexCount == quads * 6;
    for (int k = 0; allQuads && k < quads; ++k)
      for (int i = 0; i < 6; ++i)
        if (indices[6 * k + i] != 4 * k + QUAD[i]) allQuads = false;
    if (allQuads) {
      SoftwareCopy::Source source;
      if (batchSdl_) {
        source.picture = &batchTexture_;
        source.halved = batchHalvings_ != 0;
        source.texture = batchHalvings_ == 0
                             ? batchSdl_
                             : variant(*batchTexture_, Pixels::Straight, batchHalvings_);
        if (source.texture && !pixelSize(source.texture, source.w, source.h))
          source.texture = nullptr;
      }
      const SoftwareCopy::Viewport viewport{scale_, offsetX_, offsetY_};
      if (masked) {
        masks_.clear();
        for (const Clip& c : clips_) {
          if (c.isRect) continue;
          std::vector<SDL_FPoint>& m = masks_.emplace_back();
          for (const Point& p : c.polygon)
            m.push_back({float(p.x * scale_ + offsetX_), float(p.y * scale_ + offsetY_)});
        }
        // Made once into pixels with the clips' shape cut out; else cut as triangles below.
        if (copy_.copyQuad(
                vertices, source, batchBlend_, viewport, [this] { flush(); }, nullptr, &masks_))
          return;
      } else {
        for (int k = 0; k < quads; ++k) {
          const Vertex* q = vertices + 4 * k;
          if (copy_.copyQuad(
                  q, source, batchBlend_, viewport, [this] { flush(); },
                  quads == 1 && shows ? &*shows : nullptr))
            continue;
          int base = static_cast<int>(vertices_.size());
          for (int i = 0; i < 4; ++i) vertices_.push_back(toSdl(cv(q[i])));
          for (int i : QUAD) indices_.push_back(base + i);
        }
        return;
      }
    }
  }
  if (plain) {
    // The common case: no cutting, just append.
    int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < vertexCount; ++i) vertices_.push_back(toSdl(cv(vertices[i])));
    for (int i = 0; i + 2 < indexCount; i += 3) {
      int a = indices[i], b = indices[i + 1], c = indices[i + 2];
      if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount)
        continue;
      indices_.push_back(base + a);
      indices_.push_back(base + b);
      indices_.push_back(base + c);
    }
    return;
  }
  for (int i = 0; i + 2 < indexCount; i += 3) {
    int a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount)
      continue;
    ClipVertex tri[3] = {cv(vertices[a]), cv(vertices[b]), cv(vertices[c])};
    addTriangle(tri, repeat);
  }
}

bool SdlPainter::clippedAway() const { return rectClipOn_ && rectClip_.isEmpty(); }

SDL_Rect SdlPainter::drawnBounds(const Vertex* vertices, int vertexCount) const {
  float x0 = vertices[0].x, x1 = x0, y0 = vertices[0].y, y1 = y0;
  for (int i = 1; i < vertexCount; ++i) {
    x0 = std::min(x0, vertices[i].x);
    x1 = std::max(x1, vertices[i].x);
    y0 = std::min(y0, vertices[i].y);
    y1 = std::max(y1, vertices[i].y);
  }
  // A pixel more each way: draws go to whole pixels, and pictures to whole texels.
  constexpr int SLACK = 2;
  int l = static_cast<int>(std::floor(x0 * scale_ + offsetX_)) - SLACK;
  int t = static_cast<int>(std::floor(y0 * scale_ + offsetY_)) - SLACK;
  int r = static_cast<int>(std::ceil(x1 * scale_ + offsetX_)) + SLACK;
  int b = static_cast<int>(std::ceil(y1 * scale_ + offsetY_)) + SLACK;
  SDL_Rect bounds{l, t, std::max(0, r - l), std::max(0, b - t)};
  if (rectClipOn_ && !SDL_IntersectRect(&bounds, &clipPixels_, &bounds)) bounds = {0, 0, 0, 0};
  return bounds;
}

SDL_Rect SdlPainter::opaquePixels(const std::shared_ptr<Texture>& texture, const Vertex* q,
                                  int vertexCount, const int* indices, int indexCount,
                                  BlendMode blend, bool repeat) {
  SDL_Rect none{0, 0, 0, 0};
  if (repeat || polygonClipOn_) return none;
  if (blend != BlendMode::Auto && blend != BlendMode::Normal && blend != BlendMode::None)
    return none;
  const bool quad = vertexCount == 4 && indexCount == 6 && std::equal(indices, indices + 6, QUAD);
  if (!texture && !quad) return opaqueShapePixels(q, vertexCount, indices, indexCount);
  if (!quad) return none;
  if (q[2].x != q[0].x || q[3].x != q[1].x || q[1].y != q[0].y || q[3].y != q[2].y) return none;
  for (int i = 0; i < 4; ++i)
    if ((q[i].rgba & 255) != 255) return none;
  if (texture) {
    if (texture->disposed()) return none;
    // A picture is drawn from the one made at the size it is shown at, when there is one.
    std::shared_ptr<Texture> root = texture->root();
    const Texture* drawn = root.get();
    for (auto it = redrawn_.lower_bound({drawn, 0});
         it != redrawn_.end() && it->first.first == root.get(); ++it)
      if (it->second.made) {
        drawn = it->second.made.get();
        break;
      }
    if (!drawn->opaque()) return none;
  }
  // The pixels whose whole square lies inside; a picture may be made again at the size it is
  // shown at, with its edges smoothed, so one pixel less each way there.
  const int inset = texture ? 1 : 0;
  double x0 = std::min(q[0].x, q[1].x) * scale_ + offsetX_,
         x1 = std::max(q[0].x, q[1].x) * scale_ + offsetX_;
  double y0 = std::min(q[0].y, q[2].y) * scale_ + offsetY_,
         y1 = std::max(q[0].y, q[2].y) * scale_ + offsetY_;
  int l = static_cast<int>(std::ceil(x0)) + inset, r = static_cast<int>(std::floor(x1)) - inset;
  int t = static_cast<int>(std::ceil(y0)) + inset, b = static_cast<int>(std::floor(y1)) - inset;
  if (r <= l || b <= t) return none;
  SDL_Rect px{l, t, r - l, b - t};
  if (rectClipOn_ && !SDL_IntersectRect(&px, &clipPixels_, &px)) return none;
  return px;
}

SDL_Rect SdlPainter::opaqueShapePixels(const Vertex* vertices, int vertexCount, const int* indices,
                                       int indexCount) {
  SDL_Rect none{0, 0, 0, 0};
  // Only shapes large enough to hide much, of a size worth looking at.
  constexpr int LEAST_SIDE = 32, MOST_VERTICES = 4096;
  if (vertexCount > MOST_VERTICES) return none;
  for (int i = 0; i < vertexCount; ++i)
    if ((vertices[i].rgba & 255) != 255) return none;
  SDL_Rect bounds = drawnBounds(vertices, vertexCount);
  if (bounds.w < LEAST_SIDE || bounds.h < LEAST_SIDE) return none;
  // The triangles on whole pixels as they are drawn, and the pixels they fill.
  flat_.clear();
  for (int i = 0; i + 2 < indexCount; i += 3)
    for (int k = 0; k < 3; ++k) {
      int at = indices[i + k];
      if (at < 0 || at >= vertexCount) return none;
      const Vertex& v = vertices[at];
      flat_.push_back({{std::floor(float(v.x * scale_ + offsetX_) + 0.5f),
                        std::floor(float(v.y * scale_ + offsetY_) + 0.5f)},
                       {255, 255, 255, 255},
                       {0, 0}});
    }
  SDL_Rect best = SoftwareCopy::largestInside(copy_.filledRects(flat_.data(), flat_.size(), true));
  // A pixel in from each side: a GPU and shaded triangles may take edge pixels otherwise.
  SDL_Rect px{best.x + 1, best.y + 1, best.w - 2, best.h - 2};
  if (px.w <= 0 || px.h <= 0) return none;
  if (rectClipOn_ && !SDL_IntersectRect(&px, &clipPixels_, &px)) return none;
  return px;
}

std::optional<std::span<const SDL_Rect>> SdlPainter::planned(const SDL_Rect& bounds) {
  auto shows = plan_.next(bounds);
  if (shows) ++(shows->empty() ? drawsHidden_ : drawsCut_);
  return shows;
}

void SdlPainter::applyClipRect() {
  rectClipOn_ = false;
  polygonClipOn_ = false;
  for (const Clip& c : clips_) {
    if (!c.isRect) {
      polygonClipOn_ = true;
      continue;
    }
    rectClip_ = rectClipOn_ ? rectClip_.intersected(c.rect) : c.rect;
    rectClipOn_ = true;
  }
  if (!rectClipOn_ || rectClip_.isEmpty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // Edges on the nearest whole pixels, as fills have theirs: a list clipped where a bar's fill
  // begins shows no row of itself past the bar.
  int l = SoftwareCopy::wholePixel(rectClip_.x * scale_ + offsetX_);
  int t = SoftwareCopy::wholePixel(rectClip_.y * scale_ + offsetY_);
  int r = SoftwareCopy::wholePixel(rectClip_.right() * scale_ + offsetX_);
  int b = SoftwareCopy::wholePixel(rectClip_.bottom() * scale_ + offsetY_);
  SDL_Rect px{l, t, std::max(1, r - l), std::max(1, b - t)};
  clipPixels_ = px;
  SDL_RenderSetClipRect(renderer_, &px);
}

void SdlPainter::pushClipRect(const Rect& stageRect) {
  flush();
  clips_.push_back({true, stageRect, {}});
  applyClipRect();
}

void SdlPainter::pushClipPolygon(const std::vector<Point>& convexStagePolygon) {
  flush();
  clips_.push_back({false, {}, convexStagePolygon});
  applyClipRect();
}

void SdlPainter::popClip() {
  if (clips_.empty()) return;
  flush();
  clips_.pop_back();
  applyClipRect();
}

bool SdlPainter::drawCached(const void* key, const Rect& stageRegion, double resolution,
                            double blur, const std::function<void()>& draw) {
  // Only what shows: the region within the clip and the output, on whole pixels.
  Rect shown = stageRegion;
  if (rectClipOn_) shown = shown.intersected(rectClip_);
  int outW = 0, outH = 0;
  if (SDL_Texture* target = SDL_GetRenderTarget(renderer_))
    SDL_QueryTexture(target, nullptr, nullptr, &outW, &outH);
  else
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  int l = std::max(0, SoftwareCopy::wholePixel(shown.x * scale_ + offsetX_));
  int t = std::max(0, SoftwareCopy::wholePixel(shown.y * scale_ + offsetY_));
  int r = std::min(outW, SoftwareCopy::wholePixel(shown.right() * scale_ + offsetX_));
  int b = std::min(outH, SoftwareCopy::wholePixel(shown.bottom() * scale_ + offsetY_));
  CachedPictures::Place place{{l, t, r - l, b - t}, scale_, offsetX_, offsetY_};
  if (shown.isEmpty() || place.area.w <= 0 || place.area.h <= 0) return true;  // nothing shows
  std::optional<std::span<const SDL_Rect>> shows;
  if (making_ == 0 && (planning_ || plan_.active())) {
    if (planning_) {
      // Only a picture already made is known to be opaque.
      const SDL_Rect& a = place.area;
      bool opaque = pictures_.fits(key, place) && pictures_.opaque(key);
      plan_.add(a, opaque ? SDL_Rect{a.x + 1, a.y + 1, a.w - 2, a.h - 2} : SDL_Rect{0, 0, 0, 0});
      return true;
    }
    shows = planned(place.area);
    if (shows && shows->empty()) {
      // Hidden whole: kept, not drawn; one not made yet waits until it shows.
      pictures_.keep(key);
      return true;
    }
  }
  flush();
  if (!pictures_.fits(key, place)) {
    std::vector<Clip> oldClips = std::move(clips_);
    double oldScale = scale_, oldX = offsetX_, oldY = offsetY_;
    if (!pictures_.begin(key, place, resolution)) {
      clips_ = std::move(oldClips);
      return false;
    }
    resolution = std::clamp(resolution, 0.01, 1.0);
    scale_ = oldScale * resolution;
    offsetX_ = (oldX - l) * resolution;
    offsetY_ = (oldY - t) * resolution;
    // Nothing past the area goes into the picture, so what it shows past it is clear.
    clips_ = {
        {true,
         {(l - oldX) / oldScale, (t - oldY) / oldScale, (r - l) / oldScale, (b - t) / oldScale},
         {}}};
    applyClipRect();
    ++making_;
    draw();
    flush();
    --making_;
    scale_ = oldScale;
    offsetX_ = oldX;
    offsetY_ = oldY;
    clips_ = std::move(oldClips);
    bool made = pictures_.finish(blur * oldScale * resolution / 2);
    applyClipRect();
    if (!made) return false;
  }
  pictures_.draw(key, shows ? *shows : std::span<const SDL_Rect>{});
  return true;
}

void SdlPainter::invalidateCache(const void* key) { pictures_.drop(key); }

}  // namespace velora
