#pragma once
// The base of the magazine's pages: a card whose hooks do nothing until a page fills them.
#include <memory>

#include "velora/Sprite.h"

namespace gameDisplay::vorbisPanel {

class Page : public velora::Sprite {
 public:
  static constexpr double WIDTH = 268;
  static constexpr double HEIGHT = 362;

  Page() = default;

  // Builds the display tree.
  virtual void create() {}
  // A new issue came out.
  virtual void onUpdateVorbisVersion() {}
  // Tears the display tree down.
  virtual void destroy() {}
  virtual void onShow() {}
  virtual void onHide() {}

 protected:
  // The title bar across the card's top: a band between two thin dark lines.
  static constexpr double BAR_WIDTH = 230;
  static constexpr double BAR_HEIGHT = 35;
  static constexpr double BAR_X = (WIDTH - BAR_WIDTH) / 2;
  static constexpr double BAR_Y = 14;
  // Where the band and the title on it lie.
  static constexpr double BAND_Y = BAR_Y + 3;

  // Puts the near-white card and its title bar with `band` stretched into it; the page lays its
  // title on the band.
  void addCardAndTitleBar(const std::shared_ptr<velora::DisplayObject>& band);
};

}  // namespace gameDisplay::vorbisPanel
