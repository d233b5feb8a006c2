#pragma once
// The art pack of one business: its picture (full or lite) and its main colour.
#include <cstdint>
#include <memory>
#include <string>

#include "velora/Texture.h"

namespace gameDisplay::businessesPanel {

class ResPack {
 public:
  virtual ~ResPack() = default;

  // The picture to draw: the lite one while AppSettings::isLite is on.
  std::string getMainPicture() const;
  // Made on the first call from the picture chosen then; every later call gives the same one.
  std::shared_ptr<velora::Texture> getMainPictTexture();
  // 0xRRGGBB.
  virtual std::uint32_t getMainColor() const { return 0x999999; }
  virtual std::string getBusinessId() const { return ""; }

  // Nominal size of the pictures: art for 1280-high screens, shown 70 x 85 in the row.
  static constexpr double PICTURE_WIDTH = 166;
  static constexpr double PICTURE_HEIGHT = 201;

 protected:
  virtual std::string fullPicture() const { return ""; }
  // The lite picture is the same drawing rasterized at half the pixels.
  virtual std::string litePicture() const { return fullPicture(); }

 private:
  std::shared_ptr<velora::Texture> texture_;
};

}  // namespace gameDisplay::businessesPanel
