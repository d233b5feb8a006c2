#pragma once
// The pictures shared by every mission row: the star and the two state marks.
#include <memory>
#include <string>

#include "velora/Texture.h"

namespace gameDisplay::missionsPanel {

class MissionAssets {
 public:
  // Makes the shared textures; a second call does nothing.
  static void init();
  static std::shared_ptr<velora::Texture> tStar;
  static std::shared_ptr<velora::Texture> tNoComplete;
  static std::shared_ptr<velora::Texture> tComplete;
  // A mission picture by name, made once and kept for the run.
  static std::shared_ptr<velora::Texture> picture(const std::string& name);
};

}  // namespace gameDisplay::missionsPanel
