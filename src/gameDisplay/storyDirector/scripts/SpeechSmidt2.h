#pragma once
// The mentor's second speech: praise, and the next steps of a growing company.
#include "engine/gameFeatures/director/Director.h"
#include "engine/scriptRunner/Script.h"

namespace gameDisplay::storyDirector::scripts {

class SpeechSmidt2 : public engine::scriptRunner::Script {
 public:
  SpeechSmidt2(engine::gameFeatures::director::Director& director, double width, double height);
  void run() override;

 private:
  engine::gameFeatures::director::Director& director_;
  double width_, height_;
};

}  // namespace gameDisplay::storyDirector::scripts
