#pragma once
// Shows "Loading..." for one frame and on its second frame opens the game display.
#include <memory>

#include "engine/displaySystem/Display.h"
#include "velora/TextField.h"

namespace mainVelora {

class LoadingDisplay : public engine::displaySystem::Display {
 public:
  explicit LoadingDisplay(std::string name);

  void onCreate() override;
  void onStart() override;
  void onStop() override;
  void onDestroy() override;

 private:
  void onFrame();

  std::shared_ptr<velora::TextField> tfLoading_;
  int frames_ = 0;
};

}  // namespace mainVelora
