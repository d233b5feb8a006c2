/*
 * Creates each hidden bunny with its fixed id and picture kind, works out its position and hangs
 * it in the display object it is given. The caller also gets the bunny back as a shared pointer.
 * The informator passed in must outlive the bunny.
 */
#include "gameDisplay/BunnyPlaces.h"

#include "gameDisplay/BunnyIds.h"
#include "velora/Sprite.h"

namespace gameDisplay {

namespace {
std::shared_ptr<Bunny> make(const std::string& id, const std::string& kind,
                            engine::Informator& board) {
  return std::make_shared<Bunny>(id, kind, board);
}
}  // namespace

std::shared_ptr<Bunny> BunnyPlaces::onEndLine(velora::Sprite& endLine, engine::Informator& board) {
  auto b = make(BunnyIds::END_PANEL, BunnyIds::NIGHT, board);
  b->setPosition(20, 5);
  endLine.addChild(b);
  return b;
}

std::shared_ptr<Bunny> BunnyPlaces::onBankTitle(velora::Sprite& band, double bandWidth,
                                                double bandHeight, engine::Informator& board) {
  auto b = make(BunnyIds::BANK_TITLE_PANEL, BunnyIds::WHITE, board);
  // Centred vertically, then 3 lower: a band 42 high and a bunny 20 high give 11 + 3 = 14.
  b->setPosition(bandWidth - 80, (bandHeight - b->height()) / 2 + 3);
  band.addChild(b);
  return b;
}

std::shared_ptr<Bunny> BunnyPlaces::onBankPage(velora::Sprite& page, double pageWidth,
                                               double pageHeight,
                                               const velora::DisplayObject& dimming,
                                               engine::Informator& board) {
  auto b = make(BunnyIds::BANK_PANEL, BunnyIds::NIGHT, board);
  b->setPosition((pageWidth - b->width()) / 2, pageHeight - 95);
  // Puts the bunny directly above the dimming: at index 3 the bunny goes to 4, and children that
  // stood higher still cover it. If the dimming is not a child of the page the index is negative
  // and the bunny goes to the very bottom.
  const int under = page.getChildIndex(&dimming);
  page.addChildAt(b, under < 0 ? 0 : under + 1);
  return b;
}

std::shared_ptr<Bunny> BunnyPlaces::onPyramidDescription(velora::Sprite& panel,
                                                         const velora::DisplayObject& description,
                                                         engine::Informator& board) {
  auto b = make(BunnyIds::PYRAMID_PANEL, BunnyIds::SIMPLE, board);
  // Measured in the panel's own coordinates, because the bunny becomes a child of the panel. A
  // description at x 10 and 100 wide puts a bunny 40 wide at 10 + 30 = 40.
  const velora::Rect r = description.getBounds(&panel);
  b->setPosition(r.x + (r.width - b->width()) / 2, r.y + (r.height - b->height()) / 2);
  panel.addChild(b);
  return b;
}

std::shared_ptr<Bunny> BunnyPlaces::onSettingsPanel(velora::Sprite& panel, double panelHeight,
                                                    engine::Informator& board) {
  auto b = make(BunnyIds::SETTINGS_PANEL, BunnyIds::WHITE, board);
  b->setPosition(10, panelHeight - 69);
  // Additive blending adds the picture's colours to the panel behind it, so it brightens the
  // background instead of covering it.
  b->setBlendMode(velora::BlendMode::Add);
  panel.addChild(b);
  return b;
}

}  // namespace gameDisplay
