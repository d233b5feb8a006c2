#pragma once
// The ids of the bottom-bar pages; notices name the same ids as their targets.
namespace gameDisplay {

class GameIds {
 public:
  static constexpr const char* MARKET_PANEL = "marketPanelId";
  static constexpr const char* MISSIONS_PANEL = "missionsPanelId";
  static constexpr const char* VORBIS_PANEL = "vorbisPanelId";
};

}  // namespace gameDisplay
