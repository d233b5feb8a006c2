/*
 * Hands the hint over to the businesses panel when the script runs; the panel is held by reference
 * and must outlive the script.
 */
#include "gameDisplay/storyDirector/scripts/BusinessControlPanelAvailable.h"

#include "gameDisplay/BusinessesPanel.h"

namespace gameDisplay::storyDirector::scripts {

BusinessControlPanelAvailable::BusinessControlPanelAvailable(BusinessesPanel& businessesPanel)
    : businessesPanel_(businessesPanel) {}

void BusinessControlPanelAvailable::run() { businessesPanel_.showTouchMe(); }

}  // namespace gameDisplay::storyDirector::scripts
