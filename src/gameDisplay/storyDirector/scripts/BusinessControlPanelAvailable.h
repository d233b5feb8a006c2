#pragma once
// Points the player at the first business's card with the touch-here hint.
#include "engine/scriptRunner/Script.h"

namespace gameDisplay {
class BusinessesPanel;
}

namespace gameDisplay::storyDirector::scripts {

class BusinessControlPanelAvailable : public engine::scriptRunner::Script {
 public:
  explicit BusinessControlPanelAvailable(BusinessesPanel& businessesPanel);
  void run() override;

 private:
  BusinessesPanel& businessesPanel_;
};

}  // namespace gameDisplay::storyDirector::scripts
