#pragma once
// The look of one boost view: face colours, text colour, icon and title.
#include <cstdint>
#include <memory>
#include <string>

#include "velora/Texture.h"

namespace gameDisplay::businessesPanel::mainPanel::activatorsPanel {

struct ResPack {
  std::uint32_t color1 = 0;  // top of the face
  std::uint32_t color2 = 0;  // bottom of the face
  std::uint32_t color3 = 0;  // every text of the view
  std::shared_ptr<velora::Texture> iconTexture;
  std::string title;

  // The packs of the profit and the speed boost.
  static ResPack profit();
  static ResPack speed();
};

}  // namespace gameDisplay::businessesPanel::mainPanel::activatorsPanel
