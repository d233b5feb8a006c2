#pragma once
// The magazine's pictures, each made once at the size it is shown and kept for the run.
#include <memory>
#include <string>

#include "velora/Texture.h"

namespace gameDisplay::vorbisPanel {

class VorbisAssets {
 public:
  VorbisAssets() = delete;
  // A picture drawn for 1280-unit-high screens, shown on the canvas at its art scale.
  static std::shared_ptr<velora::Texture> picture(const std::string& name);
};

}  // namespace gameDisplay::vorbisPanel
