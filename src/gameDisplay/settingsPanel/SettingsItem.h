#pragma once
// One row of the settings panel: a title, an optional description and controls at its right.
#include <memory>
#include <string>

#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::settingsPanel {

class SettingsItem : public velora::Sprite {
 public:
  static constexpr double TITLE_SIZE = 11;
  static constexpr double DESCRIPTION_SIZE = 10;
  static constexpr double TITLE_HEIGHT = 16;
  static constexpr double UNDER_TEXT = 5;
  static constexpr double DESCRIPTION_OVERHANG = 30;

  SettingsItem(double width, double height, const std::string& title, double spacing = 10);

  // Spelled as the rest of the game calls it.
  void addDecription(const std::string& text);
  void changeTitle(const std::string& text);
  // In line: the first object flush right on the title line, each next one left of the one
  // before; otherwise flush right at `offset` from the top.
  void addObjectAtRight(std::shared_ptr<velora::DisplayObject> object, bool inLine = true,
                        double offset = 0);
  // Centred, under the description (or the title when there is none).
  void addObjectAtCenter(std::shared_ptr<velora::DisplayObject> object);

  // The row's given size, by which the panel stacks rows.
  double getWidth() const { return width_; }
  double getHeight() const { return height_; }
  const velora::TextField& getTitle() const { return *tfTitle_; }
  const velora::TextField* getDescription() const { return tfDescription_.get(); }

 private:
  double width_, height_, spacing_;
  double rightEdge_;
  std::shared_ptr<velora::TextField> tfTitle_;
  std::shared_ptr<velora::TextField> tfDescription_;
};

}  // namespace gameDisplay::settingsPanel
