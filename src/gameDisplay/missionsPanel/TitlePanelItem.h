#pragma once
// A section title row of the missions list.
#include <string>

#include "gameDisplay/missionsPanel/PanelItem.h"

namespace gameDisplay::missionsPanel {

class TitlePanelItem : public PanelItem {
 public:
  static constexpr double HEIGHT = 21;
  TitlePanelItem(double width, const std::string& text);
};

}  // namespace gameDisplay::missionsPanel
