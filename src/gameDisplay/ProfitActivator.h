#pragma once
// The profit boost: writes its multiplier of every business's profit on the value board.
#include "gameDisplay/Activator.h"

namespace engine {
class Informator;
}

namespace gameDisplay {

class ProfitActivator : public Activator {
 public:
  ProfitActivator(engine::Informator& informator, engine::Counter& starsCounter, std::string id,
                  double activationTime, double loadingTime, int starsForUnlock);

 protected:
  void onActivate() override;
  void onLoading() override;

 private:
  engine::Informator& informator_;
};

}  // namespace gameDisplay
