#pragma once
// A story character's speech: a veiled screen, the character standing beside a box of text
// pages, and a button that turns the pages.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gameFeatures/director/DirectorObject.h"
#include "gameDisplay/other/SimpleTextButton.h"
#include "velora/Image.h"
#include "velora/Quad.h"
#include "velora/TextField.h"
#include "velora/Texture.h"

namespace gameDisplay::storyDirector::directorObjects {

class CharacterSpeech : public engine::gameFeatures::director::DirectorObject {
 public:
  static constexpr double MIN_COLUMN_WIDTH = 190;
  // The box's lower edge stands this far above the bottom of the screen.
  static constexpr double BOX_FROM_BOTTOM = 65;
  static constexpr double BOX_PADDING = 10;
  static constexpr double BUTTON_WIDTH = 65;
  static constexpr double BUTTON_HEIGHT = 27;

  CharacterSpeech(double width, double height, std::vector<std::string> aTexts, std::uint32_t color,
                  const std::string& name, std::shared_ptr<velora::Texture> picture,
                  double pictureScale = 1);
  ~CharacterSpeech() override;

  void destroy() override;

  int getCurTextIndex() const { return curTextIndex_; }
  int numPages() const { return static_cast<int>(aTexts_.size()); }
  const velora::Quad& getBox() const { return *box_; }
  const velora::TextField& getName() const { return *name_; }
  const velora::TextField& getText() const { return *text_; }
  const velora::Image& getPicture() const { return *picture_; }
  // Null once the last page was closed.
  other::SimpleTextButton* getNextButton() const { return button_.get(); }

 private:
  void onNext();

  std::vector<std::string> aTexts_;
  int curTextIndex_ = 0;
  std::shared_ptr<velora::Quad> veil_;
  std::shared_ptr<velora::Quad> box_;
  std::shared_ptr<velora::TextField> name_;
  std::shared_ptr<velora::TextField> text_;
  std::shared_ptr<velora::Image> picture_;
  std::shared_ptr<other::SimpleTextButton> button_;
};

}  // namespace gameDisplay::storyDirector::directorObjects
