#pragma once
// A painter that keeps what the tree asked it to draw.
#include <string>
#include <vector>

#include "velora/Painter.h"

namespace velora {

class RecordingPainter : public Painter {
 public:
  struct Draw {
    std::shared_ptr<Texture> texture;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    BlendMode blend;
    TextureSmoothing smoothing;
    bool repeat;
  };
  std::vector<Draw> draws;
  // "rect", "polygon", "pop", "cached", "invalidate", "draw" in call order.
  std::vector<std::string> log;
  std::vector<Rect> clipRects;
  std::vector<std::vector<Point>> clipPolygons;
  bool canCache = true;
  int cachedDrawsMade = 0;
  std::vector<Rect> cachedRegions;  // the region of each drawCached call

  void drawTriangles(const std::shared_ptr<Texture>& texture, const Vertex* v, int vc,
                     const int* idx, int ic, BlendMode blend, TextureSmoothing smoothing,
                     bool repeat) override {
    draws.push_back({texture, {v, v + vc}, {idx, idx + ic}, blend, smoothing, repeat});
    log.push_back("draw");
  }
  void pushClipRect(const Rect& r) override {
    clipRects.push_back(r);
    log.push_back("rect");
  }
  void pushClipPolygon(const std::vector<Point>& p) override {
    clipPolygons.push_back(p);
    log.push_back("polygon");
  }
  void popClip() override { log.push_back("pop"); }
  bool drawCached(const void* key, const Rect& region, double, double,
                  const std::function<void()>& draw) override {
    log.push_back("cached");
    cachedRegions.push_back(region);
    if (!canCache) return false;
    // Like a real cache: the subtree is drawn only when there is no picture for key yet.
    bool have = false;
    for (const void* k : cachedKeys) have = have || k == key;
    if (!have) {
      cachedKeys.push_back(key);
      ++cachedDrawsMade;
      draw();
    }
    return true;
  }
  void invalidateCache(const void* key) override {
    log.push_back("invalidate");
    std::erase(cachedKeys, key);
  }
  void reset() {
    draws.clear();
    log.clear();
    clipRects.clear();
    clipPolygons.clear();
    cachedRegions.clear();
  }

 private:
  std::vector<const void*> cachedKeys;
};

}  // namespace velora
