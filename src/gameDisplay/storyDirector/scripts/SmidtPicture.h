#pragma once
// The mentor as his speeches show him: colour, name and standing picture.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gameFeatures/director/Director.h"
#include "velora/Texture.h"

namespace gameDisplay::storyDirector::scripts {

class SmidtPicture {
 public:
  static constexpr std::uint32_t COLOR = 0x47B816;
  static constexpr const char* PICTURE = "smidtCharacter";

  // One texture for every speech of the run.
  static std::shared_ptr<velora::Texture> texture();
  // Queues a speech of the mentor with these pages.
  static void speak(engine::gameFeatures::director::Director& director, double width, double height,
                    std::vector<std::string> pages);
};

}  // namespace gameDisplay::storyDirector::scripts
