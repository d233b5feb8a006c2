#pragma once
// The icon of every resource kind, one shared texture per picture.
#include <memory>
#include <string>

#include "velora/Texture.h"

namespace gameDisplay {

class ResourceIcons {
 public:
  // The picture for every string that is no kind with a picture of its own.
  static constexpr const char* FALLBACK_PICTURE = "resAny";

  // The picture name of the kind: "resWood" for wood and so on, the fallback for others.
  static std::string getPictureName(const std::string& type);
  // The same texture object on every call for a kind. Drawn for 1920-unit-high screens at
  // their nominal size; views scale it.
  static std::shared_ptr<velora::Texture> getIconTexture(const std::string& type);
};

}  // namespace gameDisplay
