#pragma once
// The game services a business row reaches out to (sounds, pop-up text, the business card,
// the flying stars), given as calls so the row works before and without each service.
#include <cstdint>
#include <functional>
#include <string>

#include "velora/Geometry.h"

namespace gameDisplay {
class Business;
}

namespace gameDisplay::businessesPanel {

struct RowServices {
  // Plays a sound by its name in SoundsNames.
  std::function<void(const std::string& sound)> playSound;
  // The pop-up text: text at a stage point, font size and colour; it rises and fades.
  std::function<void(const std::string& text, velora::Point at, double size, std::uint32_t color)>
      showPopUp;
  // Changes the business card to the business and shows it.
  std::function<void(Business& business)> openBusinessCard;
  // Sends that many stars flying from a stage point to the stars counter.
  std::function<void(int stars, velora::Point from)> flyStars;

  void sound(const std::string& name) const {
    if (playSound) playSound(name);
  }
};

}  // namespace gameDisplay::businessesPanel
