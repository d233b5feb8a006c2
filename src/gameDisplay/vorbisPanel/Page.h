#pragma once
// The base of the magazine's pages: a card whose hooks do nothing until a page fills them.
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
};

}  // namespace gameDisplay::vorbisPanel
