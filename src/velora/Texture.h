#pragma once
// Pixels on the CPU (an SDL_Surface) with a size in logical units; a renderer uploads them
// lazily, so the whole tree works without one. Sub-textures share their root's pixels.
#include <cstdint>
#include <memory>
#include <string>

#include "velora/Geometry.h"

struct SDL_Surface;

namespace velora {

enum class TextureSmoothing { None, Bilinear, Trilinear };

class Texture : public std::enable_shared_from_this<Texture> {
 public:
  ~Texture();

  // The picture assets/pictures/<name>.svg. The picture's own size (its nominal pixels) times
  // `scale` gives the size in units; it is drawn at pixelsPerUnit pixels per unit, so it stays
  // sharp on the real screen. Throws std::runtime_error when the picture can't be read. The
  // pixels are made when first asked for (mostly the first draw), so pictures of pages not
  // yet shown cost no time at start.
  static std::shared_ptr<Texture> fromSvg(const std::string& name, double scale,
                                          double pixelsPerUnit);
  // Whether this root texture is a picture made from its file (fromSvg).
  bool isPicture() const { return !root_ && !svgPath_.empty(); }
  // The same picture, the same size in units, made w x h pixels (read from its file again);
  // nullptr when this is no picture or its file is gone.
  std::shared_ptr<Texture> pictureAt(int w, int h) const;
  // Takes RGBA8 pixels (straight alpha), w x h pixels shown at w/pixelsPerUnit units.
  static std::shared_ptr<Texture> fromPixels(int w, int h, const std::uint32_t* rgba,
                                             double pixelsPerUnit);
  // An anti-aliased filled circle of the given diameter in pixels, on transparent pixels.
  static std::shared_ptr<Texture> filledCircle(int diameterPx, std::uint32_t rgb,
                                               double pixelsPerUnit);
  // A region of parent, given in the parent's units.
  static std::shared_ptr<Texture> sub(std::shared_ptr<Texture> parent, const Rect& region);
  // Takes ownership of a surface (converted to RGBA32), shown at w/pixelsPerUnit units.
  static std::shared_ptr<Texture> fromSurface(SDL_Surface* surface, double pixelsPerUnit);

  // Size in logical units.
  double width() const { return frame_.width; }
  double height() const { return frame_.height; }
  // Region of the root's pixels this texture shows, in root units.
  const Rect& frame() const { return frame_; }
  double pixelsPerUnit() const { return pixelsPerUnit_; }
  std::shared_ptr<Texture> root() const {
    return root_ ? root_ : std::const_pointer_cast<Texture>(shared_from_this());
  }
  SDL_Surface* surface() const;  // the root's pixels (nullptr once disposed), made if need be
  int pixelWidth() const;
  int pixelHeight() const;

  // Frees the pixels; drawing a disposed texture draws nothing.
  void dispose();
  bool disposed() const;
  // Bumped when the pixels change, so a renderer re-uploads.
  std::uint64_t version() const { return version_; }
  // Whether every pixel of the root is fully opaque; looked at once for each version of them,
  // and false while they are not made.
  bool opaque() const;
  // Call after writing into surface() (glyph atlases grow this way).
  void pixelsChanged() { ++version_; }
  // Makes a root texture w x h pixels (never smaller than now), the old pixels at the top left
  // and the new ones clear; its size in units follows. Sub-textures keep their regions.
  void growPixels(int w, int h);

  // Renderer-side cache slot (one renderer at a time).
  void* gpuHandle = nullptr;
  std::uint64_t gpuVersion = 0;
  void (*gpuRelease)(void*) = nullptr;

 private:
  Texture() = default;
  // A picture of the SVG text, w x h units shown in pixelW x pixelH pixels.
  static std::shared_ptr<Texture> picture(std::string path, std::string text, double w, double h,
                                          int pixelW, int pixelH);
  // Rasterizes a picture whose pixels were not made yet; false when that fails.
  bool makePixels() const;

  mutable SDL_Surface* surface_ = nullptr;
  // The source of pixels still to be made: the picture's file and its SVG text.
  mutable std::string svgPath_, svgText_;
  int pixelW_ = 0, pixelH_ = 0;
  std::shared_ptr<Texture> root_;
  Rect frame_;
  double pixelsPerUnit_ = 1;
  std::uint64_t version_ = 1;
  bool disposed_ = false;
  mutable std::uint64_t opaqueVersion_ = 0;
  mutable bool opaque_ = false;
};

}  // namespace velora
