#include "gameDisplay/bottomPanel/Panel.h"

namespace gameDisplay::bottomPanel {

void Panel::dispatchHiding() { dispatchEventWith(HIDING); }

}  // namespace gameDisplay::bottomPanel
