#pragma once
// What the display tree asks of a renderer. Display objects emit triangles in stage
// coordinates; a painter batches them. A tree drawn with no painter still works.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "velora/Geometry.h"
#include "velora/Texture.h"

namespace velora {

enum class BlendMode { Auto, Normal, Add, Multiply, Screen, None };

struct Vertex {
  float x, y;        // stage units
  float u, v;        // texture coordinates in [0, 1] of the root texture (any for untextured)
  std::uint32_t rgba; // 0xRRGGBBAA, straight alpha, alpha already multiplied by the tree's alpha
};

class Painter {
 public:
  virtual ~Painter() = default;
  // texture may be null for flat colour. repeat: texture coordinates outside [0, 1] wrap.
  virtual void drawTriangles(const std::shared_ptr<Texture>& texture, const Vertex* vertices,
                             int vertexCount, const int* indices, int indexCount, BlendMode blend,
                             TextureSmoothing smoothing, bool repeat) = 0;
  // Clip rectangles and convex polygons (stage units) nest; pop undoes the last push.
  virtual void pushClipRect(const Rect& stageRect) = 0;
  virtual void pushClipPolygon(const std::vector<Point>& convexStagePolygon) = 0;
  virtual void popClip() = 0;
  // The blur freeze: draw `draw` into a texture of the stage region at `resolution` (0..1)
  // of full size, blurred by `blur` units, and keep it under `key` until invalidated.
  // Returns false when the painter can't cache (the caller then draws directly).
  virtual bool drawCached(const void* key, const Rect& stageRegion, double resolution, double blur,
                          const std::function<void()>& draw) = 0;
  virtual void invalidateCache(const void* key) = 0;
};

}  // namespace velora
