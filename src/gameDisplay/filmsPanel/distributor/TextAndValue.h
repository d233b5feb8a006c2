#pragma once
// A small caption with a value written below it.
#include <memory>
#include <string>

#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::filmsPanel::distributor {

class TextAndValue : public velora::Sprite {
 public:
  static constexpr double CAPTION_SIZE = 10.5, CAPTION_HEIGHT = 14;
  static constexpr double MIN_ONE_LINE_SIZE = 8.5, TWO_LINES_SIZE = 9, MIN_TWO_LINES_SIZE = 8;
  static constexpr double CAPTION_MARGIN = 2.5;

  TextAndValue(double width, const std::string& caption, double valueSize = 13,
               double valueOffset = 0);
  // A colour of -1 keeps the current one.
  void changeValue(const std::string& text, long long color = -1);
  const velora::TextField& getValue() const { return *value_; }
  const velora::TextField& getCaption() const { return *caption_; }

 private:
  std::shared_ptr<velora::TextField> caption_, value_;
};

}  // namespace gameDisplay::filmsPanel::distributor
