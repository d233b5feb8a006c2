#pragma once
// A Painter over SDL_Renderer: batches triangles into SDL_RenderGeometry calls, clips and
// blends; upright quads on the software renderer go to SoftwareCopy, cached subtrees to
// CachedPictures.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "velora/CachedPictures.h"
#include "velora/CoverPlan.h"
#include "velora/Painter.h"
#include "velora/SoftwareCopy.h"

namespace velora {

class Velora;

class SdlPainter : public Painter {
 public:
  explicit SdlPainter(SDL_Renderer* renderer);
  ~SdlPainter() override;
  SdlPainter(const SdlPainter&) = delete;
  SdlPainter& operator=(const SdlPainter&) = delete;

  // Stage units to output pixels: pixel = unit * scale + offset.
  void setViewport(double scale, double offsetX, double offsetY);
  double viewportScale() const { return scale_; }
  // Clears the output with the native colour (the letterbox bars) and fills the stage's
  // area (stage units) with the stage colour. Colours are 0xRRGGBB.
  void beginFrame(std::uint32_t nativeRgb, const Rect& stageArea, std::uint32_t stageRgb);
  // Submits what is batched and drops the clips left open.
  void endFrame();
  void splitForSoftware(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth);
  void flush();
  // One whole frame of the framework: bars, canvas colour, the tree, all fitted to the
  // stage's viewport. The tree is told once before it is drawn, so what lies under opaque
  // rectangles drawn after it is left out (CoverPlan).
  void paintFrame(Velora& velora);

  void drawTriangles(const std::shared_ptr<Texture>& texture, const Vertex* vertices,
                     int vertexCount, const int* indices, int indexCount, BlendMode blend,
                     TextureSmoothing smoothing, bool repeat) override;
  void pushClipRect(const Rect& stageRect) override;
  void pushClipPolygon(const std::vector<Point>& convexStagePolygon) override;
  void popClip() override;
  bool drawCached(const void* key, const Rect& stageRegion, double resolution, double blur,
                  const std::function<void()>& draw) override;
  void invalidateCache(const void* key) override;

  // SDL_RenderGeometry calls, their triangles, and the rectangles copied or filled instead
  // (the software renderer's way for upright quads), since the last reset.
  int geometryCalls() const { return geometryCalls_; }
  int trianglesSubmitted() const { return trianglesSubmitted_; }
  int rectanglesCopied() const { return copy_.rectanglesCopied(); }
  // Pictures made again at the density they are shown at.
  int picturesMade() const { return picturesMade_; }
  // Draws left out whole, and drawn only in part, for lying under opaque ones.
  int drawsHidden() const { return drawsHidden_; }
  int drawsCut() const { return drawsCut_; }
  void resetStats() {
    geometryCalls_ = trianglesSubmitted_ = picturesMade_ = drawsHidden_ = drawsCut_ = 0;
    copy_.resetStats();
  }
  bool hasCached(const void* key) const { return pictures_.has(key); }
  const CachedPictures& cachedPictures() const { return pictures_; }

  // A vertex with every attribute as a number, so clipping can interpolate it.
  struct ClipVertex {
    double x, y, u, v, r, g, b, a;
  };
  // Keeps the part of the convex polygon where inside(p) >= 0 (one Sutherland-Hodgman step).
  template <class F>
  static std::vector<ClipVertex> clipPolygon(const std::vector<ClipVertex>& poly, F inside);
  // The parts of a triangle inside a convex polygon (either winding), as a triangle fan list.
  static std::vector<ClipVertex> clipTriangle(const ClipVertex tri[3],
                                              const std::vector<Point>& convex);

 private:
  struct Clip {
    bool isRect;
    Rect rect;
    std::vector<Point> polygon;
  };

  // A texture's pixels as a blend mode needs them on the renderer.
  enum class Pixels { Straight, Premultiplied, Darkening };
  struct Variant {
    std::weak_ptr<Texture> owner;
    SDL_Texture* handle = nullptr;
    std::uint64_t version = 0;
  };

  SDL_Texture* upload(Texture& root);
  // Textures of w x h pixels for the renderer, and their pixels. On the software renderer they
  // have a margin of one texel right and below (see alignTexelsForSoftware).
  SDL_Texture* createTexture(int w, int h);
  void fill(SDL_Texture* texture, const void* pixels, int pitch, int w, int h);
  // The size of the pixels, the margin left out.
  bool pixelSize(SDL_Texture* texture, int& w, int& h) const;
  // The surface the renderer gets of s: s itself, or a smaller copy in `shrunk` (the caller
  // frees it) where the renderer can't draw one that large.
  SDL_Surface* uploadSource(SDL_Surface* s, SDL_Surface*& shrunk) const;
  // Pixels made for a blend mode, averaged down to half their size `halvings` times.
  SDL_Texture* variant(Texture& root, Pixels pixels, int halvings);
  void dropStaleVariants();
  // Draws the batch once with these pixels, blend and vertex colours (null keeps them);
  // false when the renderer can't.
  bool pass(Pixels pixels, SDL_BlendMode mode, SDL_Color (*colour)(SDL_Color));
  void alignTexelsForSoftware(SDL_Texture* texture, bool giveBack);
  void applyClipRect();
  bool clippedAway() const;
  // The pixels a draw of these vertices may touch, within the clip.
  SDL_Rect drawnBounds(const Vertex* vertices, int vertexCount) const;
  // The pixels that a draw paints opaque over whatever lies below: those wholly inside an
  // upright quad of opaque colour or an opaque picture, within the clip; empty for any other.
  SDL_Rect opaquePixels(const std::shared_ptr<Texture>& texture, const Vertex* vertices,
                        int vertexCount, const int* indices, int indexCount, BlendMode blend,
                        bool repeat);
  // For a flat shape of opaque colours: the largest rectangle of the pixels it fills.
  SDL_Rect opaqueShapePixels(const Vertex* vertices, int vertexCount, const int* indices,
                             int indexCount);
  // The plan's word on a draw: nothing to go whole, else the parts that show.
  std::optional<std::span<const SDL_Rect>> planned(const SDL_Rect& bounds);
  void submit(const std::vector<ClipVertex>& fan);
  void setBatch(const std::shared_ptr<Texture>& root, BlendMode blend, TextureSmoothing smoothing,
                int halvings);
  void addTriangle(const ClipVertex tri[3], bool repeat);
  SDL_Vertex toSdl(const ClipVertex& v) const;
  // How a draw maps output pixels to texels: whether every triangle maps axis to axis at one
  // scale each way, and those scales (texels per pixel, negative where mirrored).
  struct TexelMap {
    double alongX = 1, alongY = 1;
    bool upright = true;
    double wide = 0, high = 0;  // the largest extent of a triangle each way, in pixels
  };
  TexelMap texelMap(const Texture& root, const Vertex* vertices, int vertexCount,
                    const int* indices, int indexCount) const;
  // The picture to draw for one drawn so: itself, or the same picture made at the size it is
  // shown at, so it is drawn texel for texel instead of resampled (which the software
  // renderer and a GPU do differently, and neither well).
  std::shared_ptr<Texture> shownPicture(const std::shared_ptr<Texture>& picture,
                                        const TexelMap& map);
  void dropStaleRedrawn();

  bool software_ = false;
  int pad_ = 0;        // the margin of the renderer's textures
  bool snap_ = false;  // positions of the draw being added go to whole pixels
  std::vector<Vertex> snapped_;
  std::vector<SDL_Vertex> flat_;
  SDL_Renderer* renderer_;
  double scale_ = 1, offsetX_ = 0, offsetY_ = 0;
  std::vector<Clip> clips_;
  bool rectClipOn_ = false;
  Rect rectClip_;
  SDL_Rect clipPixels_{0, 0, 0, 0};  // the rect clip on the output, when on
  bool polygonClipOn_ = false;

  std::shared_ptr<Texture> batchTexture_;
  SDL_Texture* batchSdl_ = nullptr;
  BlendMode batchBlend_ = BlendMode::Normal;
  TextureSmoothing batchSmoothing_ = TextureSmoothing::Bilinear;
  int batchHalvings_ = 0;
  bool batchCut_ = false;  // the batch holds pieces cut from a picture
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<SDL_Vertex> passVertices_;
  // Pictures made at the size they are shown at, by picture and size (width * 65536 + height);
  // made is null while the size has not held.
  struct Redrawn {
    std::weak_ptr<Texture> owner;
    std::shared_ptr<Texture> made;
    std::uint64_t lastFrame = 0;
  };
  std::map<std::pair<const Texture*, long>, Redrawn> redrawn_;
  std::uint64_t frame_ = 0;
  std::map<std::tuple<const Texture*, Pixels, int>, Variant> variants_;

  std::vector<std::weak_ptr<Texture>> uploaded_;
  CachedPictures pictures_{renderer_};
  SoftwareCopy copy_{renderer_};
  int geometryCalls_ = 0;
  int trianglesSubmitted_ = 0;
  int picturesMade_ = 0;
  int drawsHidden_ = 0, drawsCut_ = 0;
  CoverPlan plan_;
  bool planning_ = false;  // the tree is being told, nothing drawn
  int making_ = 0;         // a cached picture is being drawn: its draws are no frame's
  std::vector<Vertex> parts_;
  std::vector<std::vector<SDL_FPoint>> masks_;  // the polygon clips on the output
  std::vector<int> partIndices_;
};

template <class F>
std::vector<SdlPainter::ClipVertex> SdlPainter::clipPolygon(const std::vector<ClipVertex>& poly,
                                                            F inside) {
  std::vector<ClipVertex> out;
  size_t n = poly.size();
  for (size_t i = 0; i < n; ++i) {
    const ClipVertex& a = poly[i];
    const ClipVertex& b = poly[(i + 1) % n];
    double da = inside(a), db = inside(b);
    if (da >= 0) out.push_back(a);
    if ((da >= 0) != (db >= 0)) {
      double t = da / (da - db);
      out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.u + (b.u - a.u) * t,
                     a.v + (b.v - a.v) * t, a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t,
                     a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t});
    }
  }
  return out;
}

}  // namespace velora
