#pragma once
// Where each panel hides its bunny: every call builds the bunny and puts it in its place.
#include <memory>

#include "gameDisplay/Bunny.h"

namespace engine {
class Informator;
}
namespace velora {
class DisplayObject;
class Sprite;
}  // namespace velora

namespace gameDisplay {

class BunnyPlaces {
 public:
  // At (20, 5) of the business list's end line, beside the rating request.
  static std::shared_ptr<Bunny> onEndLine(velora::Sprite& endLine, engine::Informator& board);
  // In the bank page's title band: 80 units left of its right end, 3 units below its middle.
  static std::shared_ptr<Bunny> onBankTitle(velora::Sprite& band, double bandWidth,
                                            double bandHeight, engine::Informator& board);
  // Centred across the bank page with its top 95 units above the page's bottom, directly above
  // the page's dimming layer (at the bottom of the page when that is not one of its children).
  static std::shared_ptr<Bunny> onBankPage(velora::Sprite& page, double pageWidth,
                                           double pageHeight, const velora::DisplayObject& dimming,
                                           engine::Informator& board);
  // Centred on the pyramid game's description text, a child of the panel or deeper in it.
  static std::shared_ptr<Bunny> onPyramidDescription(velora::Sprite& panel,
                                                     const velora::DisplayObject& description,
                                                     engine::Informator& board);
  // 10 units from the settings panel's left edge, its top 69 units above the bottom edge,
  // drawn with additive blending.
  static std::shared_ptr<Bunny> onSettingsPanel(velora::Sprite& panel, double panelHeight,
                                                engine::Informator& board);
};

}  // namespace gameDisplay
