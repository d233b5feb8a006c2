#pragma once
// A modal question box with a title, a description and a row of answer buttons.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gameFeatures/director/DirectorObject.h"
#include "gameDisplay/other/SimpleTextButton.h"
#include "velora/Quad.h"
#include "velora/TextField.h"

namespace gameDisplay::storyDirector::directorObjects {

class DialogView : public engine::gameFeatures::director::DirectorObject {
 public:
  static constexpr const char* BUTTON_TOUCH = "buttonTouchDialogView";
  static constexpr double BOX_WIDTH = 220;
  static constexpr double BOX_HEIGHT = 126;
  static constexpr double BUTTON_WIDTH = 60;
  static constexpr double BUTTON_HEIGHT = 22;
  static constexpr double BUTTON_GAP = 1.6;
  // Distance of the buttons' tops above the box's lower edge.
  static constexpr double BUTTONS_FROM_BOTTOM = 33;
  static constexpr double TITLE_Y = 10;
  static constexpr double DESCR_Y = 25;
  static constexpr double DESCR_X = 15;
  static constexpr double DESCR_WIDTH = 190;
  static constexpr double OBJECT_GAP = 10;

  DialogView(double width, double height, const std::string& title, const std::string& descr,
             const std::vector<std::string>& labels = {},
             const std::vector<std::uint32_t>& colors = {});
  ~DialogView() override;

  // Centred across the box under the description; the box and its buttons make room for it.
  void addObject(std::shared_ptr<velora::DisplayObject> object);
  // -1 until a button is tapped.
  int getLastTouchedButtonId() const { return lastTouchedButtonIndex_; }
  void destroy() override;

  const velora::Quad& getBox() const { return *box_; }
  const velora::TextField& getTitle() const { return *title_; }
  const velora::TextField& getDescription() const { return *descr_; }
  const std::vector<std::shared_ptr<other::SimpleTextButton>>& getButtons() const {
    return aButtons_;
  }

 private:
  void onButton(int index);
  void placeButtons();

  bool tapped_ = false;
  int lastTouchedButtonIndex_ = -1;
  std::shared_ptr<velora::Quad> veil_;
  std::shared_ptr<velora::Quad> box_;
  std::shared_ptr<velora::TextField> title_;
  std::shared_ptr<velora::TextField> descr_;
  std::vector<std::shared_ptr<other::SimpleTextButton>> aButtons_;
  std::vector<std::shared_ptr<velora::DisplayObject>> objects_;
};

}  // namespace gameDisplay::storyDirector::directorObjects
