#pragma once
// The speed boost: writes its divisor of every business's cycle time on the value board.
#include "gameDisplay/Activator.h"

namespace engine {
class Informator;
}

namespace gameDisplay {

class SpeedActivator : public Activator {
 public:
  SpeedActivator(engine::Informator& informator, engine::Counter& starsCounter, std::string id,
                 double activationTime, double loadingTime, int starsForUnlock);

 protected:
  void onActivate() override;
  void onLoading() override;

 private:
  engine::Informator& informator_;
};

}  // namespace gameDisplay
