#pragma once
// The pictures of the crypto exchange: one shared texture each, made on first use.
#include <memory>
#include <string>

#include "velora/Texture.h"

namespace gameDisplay::miningPanel {

class MiningPictures {
 public:
  MiningPictures() = delete;
  // The picture of that name, kept for the whole run: no view's teardown may release it.
  static std::shared_ptr<velora::Texture> get(const std::string& picture);
};

}  // namespace gameDisplay::miningPanel
