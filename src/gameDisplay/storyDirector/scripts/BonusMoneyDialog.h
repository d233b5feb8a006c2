#pragma once
// The bonus question about the previous game: either answer pays stars, the honest one more.
#include <cstdint>

#include "engine/Counter.h"
#include "engine/gameFeatures/director/Director.h"
#include "engine/scriptRunner/Script.h"

namespace gameDisplay::storyDirector::scripts {

class BonusMoneyDialog : public engine::scriptRunner::Script {
 public:
  static constexpr std::uint32_t NO_COLOR = 0xDB2E6D;
  static constexpr std::uint32_t YES_COLOR = 0x00BC5B;

  BonusMoneyDialog(engine::gameFeatures::director::Director& director, double width, double height,
                   engine::Counter& starsCounter);
  void run() override;

  // The stars paid for that answer (0 is "No").
  static double rewardFor(int answer);

 private:
  engine::gameFeatures::director::Director& director_;
  double width_, height_;
  engine::Counter& stars_;
};

}  // namespace gameDisplay::storyDirector::scripts
