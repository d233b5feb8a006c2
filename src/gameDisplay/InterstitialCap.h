#pragma once
// The black cover over the game while the launch ad loads, with its countdown.
#include <memory>

#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay {

class InterstitialCap : public velora::Sprite {
 public:
  InterstitialCap(double width, double height);

  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  // The countdown reads "0:0N" below ten seconds, "0:NN" from ten on.
  void changeLeftTime(int seconds);

  const velora::TextField& getTitle() const { return *tfTitle_; }
  const velora::TextField& getTimeField() const { return *tfTime_; }

 private:
  std::shared_ptr<velora::TextField> tfTitle_;
  std::shared_ptr<velora::TextField> tfTime_;
};

}  // namespace gameDisplay
