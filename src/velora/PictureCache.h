#pragma once
// Every picture the app shows, made once per name, scale and pixel density on its first ask and
// shared by every view for the rest of the run. Views never release these textures; only the
// cache does.
#include <memory>
#include <string>

#include "velora/Texture.h"

namespace velora {

class PictureCache {
 public:
  PictureCache() = delete;

  // The picture's texture (see Texture::fromSvg for scale and pixelsPerUnit), the same object
  // on every ask. A picture that is missing or can't be read throws std::runtime_error naming
  // its file: the art is part of the app, so a gap in it must not pass unnoticed.
  static std::shared_ptr<Texture> get(const std::string& name, double scale = 1,
                                      double pixelsPerUnit = 1);
  // Whether the picture's file is there (for art that may be drawn later and has a fallback).
  static bool has(const std::string& name);
  // Whether the cache has made this picture at that scale and density yet.
  static bool isMade(const std::string& name, double scale = 1, double pixelsPerUnit = 1);
  // Whether the texture, or the texture it is a region of, belongs to the cache.
  static bool holds(const Texture* texture);
  // Releases every picture (the end of a run, or a test that starts afresh).
  static void clear();
};

}  // namespace velora
