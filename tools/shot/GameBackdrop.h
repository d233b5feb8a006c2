#pragma once
// A stand-in of the game screen drawn behind a panel or overlay in a shot.
#include <memory>

#include "velora/Quad.h"
#include "velora/Sprite.h"

namespace shot {

class GameBackdrop {
 public:
  // Fills `into` with a dark ground, a column of business rows and a top bar.
  static void addTo(velora::Sprite& into, double stageWidth, double stageHeight) {
    into.addChild(std::make_shared<velora::Quad>(stageWidth, stageHeight, 0x2B3350));
    for (int i = 0; i < 7; ++i) {
      auto row = std::make_shared<velora::Quad>(stageWidth - 30, 64, i % 2 ? 0xFFF4D6 : 0xFFE8B0);
      row->setPosition(15, 60 + i * 72);
      into.addChild(row);
    }
    into.addChild(std::make_shared<velora::Quad>(stageWidth, 47, 0x3B6FC4));
  }
};

}  // namespace shot
