#pragma once
// The game screen: builds, wires, saves and starts every game subsystem.
#include "engine/displaySystem/Display.h"

namespace gameDisplay {

class GameDisplay : public engine::displaySystem::Display {
 public:
  explicit GameDisplay(std::string name);
  ~GameDisplay() override;

  static GameDisplay* instance;

  void onCreate() override;
};

}  // namespace gameDisplay
