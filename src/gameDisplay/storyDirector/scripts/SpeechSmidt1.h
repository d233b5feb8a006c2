#pragma once
// The mentor's first speech: who he is and the shop he offers to build.
#include "engine/gameFeatures/director/Director.h"
#include "engine/scriptRunner/Script.h"

namespace gameDisplay::storyDirector::scripts {

class SpeechSmidt1 : public engine::scriptRunner::Script {
 public:
  SpeechSmidt1(engine::gameFeatures::director::Director& director, double width, double height);
  void run() override;

 private:
  engine::gameFeatures::director::Director& director_;
  double width_, height_;
};

}  // namespace gameDisplay::storyDirector::scripts
