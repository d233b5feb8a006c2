/*
 * Supplies the juggler held by Main as the entries' animation clock.
 */
#include "gameDisplay/businessesPanel/PanelItem.h"

#include "Main.h"

namespace gameDisplay::businessesPanel {

velora::Juggler& PanelItem::animClock() { return Main::juggler(); }

}  // namespace gameDisplay::businessesPanel
