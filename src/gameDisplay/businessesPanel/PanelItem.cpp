#include "gameDisplay/businessesPanel/PanelItem.h"

#include <stdexcept>

#include "Main.h"
#include "velora/Velora.h"

namespace gameDisplay::businessesPanel {

velora::Juggler& PanelItem::animClock() {
  if (Main::animClock) return *Main::animClock;
  if (auto* v = velora::Velora::current()) return v->juggler();
  throw std::logic_error("no animation clock: the framework is not running");
}

}  // namespace gameDisplay::businessesPanel
