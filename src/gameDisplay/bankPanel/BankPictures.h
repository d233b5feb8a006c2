#pragma once
// The bank page's pictures, made once and shared by every card for the whole run.
#include <memory>
#include <string>

#include "velora/Texture.h"

namespace gameDisplay::bankPanel {

class BankPictures {
 public:
  static std::shared_ptr<velora::Texture> picture(const std::string& name);
};

}  // namespace gameDisplay::bankPanel
