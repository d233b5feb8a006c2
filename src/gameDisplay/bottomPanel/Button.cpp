/*
 * Lets derived buttons announce a tap as their own event.
 */
#include "gameDisplay/bottomPanel/Button.h"

namespace gameDisplay::bottomPanel {

void Button::dispatchTouch() { dispatchEventWith(TOUCH); }

}  // namespace gameDisplay::bottomPanel
