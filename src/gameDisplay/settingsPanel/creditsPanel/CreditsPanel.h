/*
 * A full-size veil with a box of three linked entries and an Ok button, all made in the
 * constructor and then shown or hidden as one.
 */
#pragma once
// The credits over the settings panel: the developer, the music and the pictures, with links.
#include <array>
#include <memory>

#include "gameDisplay/other/SimpleTextButton.h"
#include "gameDisplay/settingsPanel/creditsPanel/Item.h"
#include "velora/Juggler.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"

namespace gameDisplay::settingsPanel::creditsPanel {

class CreditsPanel : public velora::Sprite {
 public:
  static constexpr double BOX_WIDTH = 208;
  // The least height: the constructor makes the box taller when the entries need it.
  static constexpr double BOX_HEIGHT = 210;
  static constexpr double VEIL_ALPHA = 0.6;
  static constexpr const char* DEVELOPER_NAME = "kelvorn";
  static constexpr const char* DEVELOPER_LINK = "Группа VK";

  CreditsPanel(velora::Juggler& animClock, double width, double height);
  ~CreditsPanel() override;

  void show();
  void hide();

  // Developer, music, graphics.
  Item& getItem(int index) { return *aItems_[index]; }
  other::SimpleTextButton& getOkButton() { return *okButton_; }
  const velora::Quad& getVeil() const { return *veil_; }

 private:
  std::shared_ptr<velora::Quad> veil_;
  // Filled by the constructor in a fixed order; getItem() does not check its index, which must be
  // 0 to 2.
  std::array<std::shared_ptr<Item>, 3> aItems_;
  std::shared_ptr<other::SimpleTextButton> okButton_;
};

}  // namespace gameDisplay::settingsPanel::creditsPanel
