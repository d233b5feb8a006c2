#pragma once
// The data-consent gate; until the consent form exists it goes straight on to loading.
#include "engine/displaySystem/Display.h"

namespace mainVelora {

class ConsentDisplay : public engine::displaySystem::Display {
 public:
  explicit ConsentDisplay(std::string name);
  void onStart() override;
};

}  // namespace mainVelora
