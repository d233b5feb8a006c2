#pragma once
// The pictures of the business row widgets, at the density the rows draw them.
#include <memory>

#include "velora/Texture.h"

namespace gameDisplay::businessesPanel::other {

class RowPictures {
 public:
  RowPictures() = delete;
  // The picture at its nominal size (the widgets scale it by the art factors of Main).
  static std::shared_ptr<velora::Texture> get(const char* picture);
  // The picture made so that its height spans `height` units.
  static std::shared_ptr<velora::Texture> getSpanning(const char* picture, double height);
};

}  // namespace gameDisplay::businessesPanel::other
