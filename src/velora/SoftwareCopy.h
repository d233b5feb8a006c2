#pragma once
// SDL's software renderer fills and copies upright rectangles many times faster than it draws
// triangles: quads that are such rectangles, and flat shapes as rows of pixels, go that way.
#include <SDL.h>

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "velora/Painter.h"

namespace velora {

class SoftwareCopy {
 public:
  explicit SoftwareCopy(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SoftwareCopy();
  SoftwareCopy(const SoftwareCopy&) = delete;
  SoftwareCopy& operator=(const SoftwareCopy&) = delete;

  // What the quads of one draw are copied from: nothing for flat colour; else the picture, the
  // renderer's texture of its pixels (null when there is none) and that texture's size
  // without its margin, and whether those pixels are a copy averaged down.
  struct Source {
    const std::shared_ptr<Texture>* picture = nullptr;
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    bool halved = false;
  };
  // Convex polygons (output pixels) that a masked quad is cut to.
  using Masks = std::vector<std::vector<SDL_FPoint>>;
  // Stage units to output pixels: pixel = unit * scale + offset.
  struct Viewport {
    double scale = 1, offsetX = 0, offsetY = 0;
  };

  // Draws a quad (corners in the order top-left, top-right, bottom-left, bottom-right) as a
  // rectangle when it is one in one colour or a gradient along one side, its texture
  // coordinates upright on whole texels; false leaves it to the triangles. beforeDraw runs
  // before anything is drawn, so what was batched before it is drawn first. With shows, only
  // those output pixels of it are drawn where that gives the same pixels (fills, and copies
  // texel for texel); the rest of it lies under opaque draws to come.
  bool copyQuad(const Vertex* quad, const Source& source, BlendMode blend, const Viewport& viewport,
                const std::function<void()>& beforeDraw,
                const std::span<const SDL_Rect>* shows = nullptr, const Masks* masks = nullptr);

  // Draws untextured triangles (count vertices, three a triangle, on whole pixels); runs of
  // one colour as rows of pixels, the rest as triangles, in their order.
  void fillTriangles(const SDL_Vertex* flat, std::size_t count, SDL_BlendMode mode);
  // The pixels of triangles (count vertices, three a triangle): those whose centres lie
  // inside one, as rectangles added to out; triangles that overlap are joined only with
  // joinOverlaps (one colour, opaque), else the pixels they share are given twice.
  static void spanRects(const SDL_Vertex* flat, std::size_t count, bool joinOverlaps,
                        std::vector<SDL_Rect>& out);
  // A large rectangle inside what such rectangles fill (rows sorted from the top, as
  // spanRects gives them): for a shape with one run a row, the best of bands of rows about
  // its widest; else the largest of the rectangles.
  static SDL_Rect largestInside(const std::vector<SDL_Rect>& rects);
  // The same, kept while the same triangles are filled frame after frame.
  const std::vector<SDL_Rect>& filledRects(const SDL_Vertex* flat, std::size_t count,
                                           bool joinOverlaps);
  // Gives a texture a copy tinted its own colours back, for the triangles.
  void untint(SDL_Texture* texture);
  // Drops the shaded pixels not drawn since the frame before.
  void endFrame();

  // Rectangles copied or filled instead of triangles since the last reset.
  int rectanglesCopied() const { return rectanglesCopied_; }
  void resetStats() { rectanglesCopied_ = 0; }

  static SDL_BlendMode sdlBlend(BlendMode mode);
  // The pixel an edge at this position falls on: a pixel is covered when its centre is inside.
  static int wholePixel(double edge);
  // A streaming texture of w x h, locked for its pixels to be written; null (and nothing kept)
  // when it can't be made or locked.
  static SDL_Texture* lockedTexture(SDL_Renderer* renderer, std::uint32_t format, int w, int h,
                                    void*& pixels, int& pitch);

 private:
  // A quad whose colour changes over it, made once as pixels of its size on the screen and
  // then copied: for pictures so shaded and for flat colours shaded from all four corners.
  // With masks, only the pixels whose centres lie inside every one of them are kept.
  bool copyShaded(const Vertex* q, const std::shared_ptr<Texture>& picture, const SDL_Rect& src,
                  const SDL_Rect& dst, BlendMode blend, const Masks* masks = nullptr);
  void dropStaleShades();
  // Fills rectangles in one translucent colour (blended normally) by copying opaque pixels of
  // that colour at its alpha: SDL blends such a copy several times faster than a fill. False
  // when they are too small to be worth it, or no such pixels could be made.
  bool fillTranslucent(const SDL_Rect* rects, int count, const SDL_Color& colour);
  // One rectangle of pixels in one colour: a fill (no texture) or a tinted copy of src.
  void copyRect(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, std::uint32_t rgba,
                BlendMode blend, int flip);
  const std::span<const SDL_Rect>* shows_ = nullptr;  // of the quad being copied

  SDL_Renderer* renderer_;
  std::uint64_t frame_ = 0;
  int rectanglesCopied_ = 0;
  // Textures whose colour a copy changed; the triangles want it white again.
  std::vector<SDL_Texture*> tinted_;
  // The pixels of flat shapes drawn, by their triangles' corners, kept while they are drawn.
  struct Outline {
    bool joinOverlaps;
    std::vector<float> corners;
    auto operator<=>(const Outline&) const = default;
  };
  struct OutlinePixels {
    std::vector<SDL_Rect> rects;
    std::uint64_t lastFrame = 0;
  };
  std::map<Outline, OutlinePixels> outlines_;
  std::vector<SDL_Rect> placed_;  // the last one asked for, where it is drawn

  // Shaded quads made into pixels, by what makes them, kept while they are drawn.
  struct Shade {
    const Texture* texture;
    std::uint64_t version;
    int sx, sy, sw, sh, w, h;
    std::uint32_t corners[4];
    // The masks' corners from the quad's top left, in 1/64 pixels.
    std::vector<std::vector<std::pair<int, int>>> masks;
    auto operator<=>(const Shade&) const = default;
  };
  struct ShadePixels {
    SDL_Texture* handle = nullptr;
    std::weak_ptr<Texture> owner;
    std::uint64_t lastFrame = 0;
  };
  std::map<Shade, ShadePixels> shades_;
  // The tint and size each large picture was last copied with, by picture and texels: one
  // whose tint or size changes from frame to frame (a fade, a pulse, a zoom) is tinted and
  // stretched as it is copied instead of made into pixels again each frame.
  struct Tinted {
    const Texture* texture;
    int sx, sy, sw, sh;
    auto operator<=>(const Tinted&) const = default;
  };
  struct Tint {
    std::uint32_t rgba = 0;
    int w = 0, h = 0;
    std::uint64_t lastFrame = 0;
  };
  std::map<Tinted, Tint> tints_;
  // Opaque pixels of one colour, by that colour, kept while translucent fills of it are drawn.
  struct Solid {
    SDL_Texture* handle = nullptr;
    int w = 0, h = 0;
    std::uint64_t lastFrame = 0;
  };
  std::map<std::uint32_t, Solid> solids_;
  // Whether a picture so copied is copied for the first time, or again with another tint or at
  // another size since the frame before.
  bool tintChanging(const Texture* picture, const SDL_Rect& src, const SDL_Rect& dst,
                    std::uint32_t rgba);
};

}  // namespace velora
