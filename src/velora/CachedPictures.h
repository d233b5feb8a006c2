#pragma once
// Subtrees drawn once into pictures of reduced resolution and then shown stretched, frame after
// frame, until they are dropped: the pictures of the blur freeze.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace velora {

class CachedPictures {
 public:
  explicit CachedPictures(SDL_Renderer* renderer);
  ~CachedPictures();
  CachedPictures(const CachedPictures&) = delete;
  CachedPictures& operator=(const CachedPictures&) = delete;

  // Where a picture lies: output pixels, and the viewport it was made under (scale, offset),
  // so a picture made before a resize is not shown in the wrong place.
  struct Place {
    SDL_Rect area;
    double scale, offsetX, offsetY;
    bool operator==(const Place& o) const {
      return area.x == o.area.x && area.y == o.area.y && area.w == o.area.w && area.h == o.area.h &&
             scale == o.scale && offsetX == o.offsetX && offsetY == o.offsetY;
    }
  };

  bool has(const void* key) const { return pictures_.count(key) != 0; }
  // Whether key's picture was made for that place.
  bool fits(const void* key, const Place& place) const;
  // Points the renderer at a new picture for key covering place.area at `resolution` of its
  // pixels, cleared; what is drawn until finish() goes into it. The renderer's scale for it is
  // resolution output pixels per picture pixel. False when the renderer can't.
  bool begin(const void* key, const Place& place, double resolution);
  // Ends the picture begun: read back once, blurred by blurPixels of its own, and kept at its
  // own size for drawing. The renderer draws where it drew before. False when that fails.
  bool finish(double blurPixels);
  // Draws key's picture stretched smoothly over its area, or only the parts of the area given;
  // false when there is none.
  bool draw(const void* key, std::span<const SDL_Rect> parts = {});
  // Keeps key's picture through this frame's dropUndrawn without drawing it.
  void keep(const void* key);
  // Whether key's picture covers its area with opaque pixels.
  bool opaque(const void* key) const;
  void drop(const void* key);
  // Drops every picture not drawn since the last call: what is no longer shown (a lifted
  // freeze, an object gone) gives its pixels back.
  void dropUndrawn();

  int count() const { return static_cast<int>(pictures_.size()); }
  // The size the picture was drawn at, in pixels, or 0 x 0 without one.
  SDL_Point pixelSize(const void* key) const;
  // The size of the pixels it is kept in: the same, or on the software renderer the size it is
  // shown at.
  SDL_Point heldSize(const void* key) const;
  const Place* placeOf(const void* key) const;

 private:
  struct Picture {
    SDL_Texture* texture = nullptr;
    Place place{};
    int w = 0, h = 0;  // drawn at
    double resolution = 1;
    bool drawn = true;
    bool opaque = false;
    bool stretched = false;  // held at the size it is shown at
    // Held so, its pixels that are not all opaque and the rest, as rectangles of its own: SDL
    // blends only those and copies the rest as they are, several times faster.
    std::vector<SDL_Rect> seeThrough, solid;
  };

  SDL_Renderer* renderer_;
  bool software_ = false;
  std::map<const void*, Picture> pictures_;
  // The picture being drawn: its key and target, and the renderer's target before it.
  const void* makingKey_ = nullptr;
  SDL_Texture* making_ = nullptr;
  SDL_Texture* previousTarget_ = nullptr;
  Picture made_;
};

}  // namespace velora
