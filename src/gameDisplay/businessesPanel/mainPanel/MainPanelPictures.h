#pragma once
// The pictures of the main panel's cards and boosts: one shared texture each, made on first use.
#include <memory>
#include <string>

#include "velora/Texture.h"

namespace gameDisplay::businessesPanel::mainPanel {

class MainPanelPictures {
 public:
  MainPanelPictures() = delete;
  // The picture of that name, kept for the whole run: no view's teardown may release it.
  static std::shared_ptr<velora::Texture> get(const std::string& picture);
};

}  // namespace gameDisplay::businessesPanel::mainPanel
