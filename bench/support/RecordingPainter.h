#pragma once
// A painter that keeps every draw as a renderer would get it, and draws nothing: the
// framework's own cost per frame, and the draws to replay without it.
#include <memory>
#include <vector>

#include "velora/Painter.h"

namespace benchsupport {

struct RecordingPainter : velora::Painter {
  struct Draw {
    std::shared_ptr<velora::Texture> texture;
    std::vector<velora::Vertex> vertices;
    std::vector<int> indices;
  };
  // Slots are reused from frame to frame, as a renderer reuses its buffers; the first `used`
  // hold this frame's draws.
  std::vector<Draw> draws;
  std::size_t used = 0;
  int triangles = 0;

  void begin() {
    used = 0;
    triangles = 0;
  }
  void drawTriangles(const std::shared_ptr<velora::Texture>& t, const velora::Vertex* v, int vc,
                     const int* idx, int ic, velora::BlendMode, velora::TextureSmoothing,
                     bool) override {
    if (used == draws.size()) draws.emplace_back();
    Draw& d = draws[used++];
    d.texture = t;
    d.vertices.assign(v, v + vc);
    d.indices.assign(idx, idx + ic);
    triangles += ic / 3;
  }
  void pushClipRect(const velora::Rect&) override {}
  void pushClipPolygon(const std::vector<velora::Point>&) override {}
  void popClip() override {}
  // No cache: the subtree is drawn in place.
  bool drawCached(const void*, const velora::Rect&, double, double,
                  const std::function<void()>&) override {
    return false;
  }
  void invalidateCache(const void*) override {}
};

}  // namespace benchsupport
