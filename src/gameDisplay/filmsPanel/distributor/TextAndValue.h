#pragma once
// A small caption with a value written below it.
#include <memory>
#include <string>

#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::filmsPanel::distributor {

class TextAndValue : public velora::Sprite {
 public:
  TextAndValue(double width, const std::string& caption, double valueSize = 13,
               double valueOffset = 0);
  // A colour of -1 keeps the current one.
  void changeValue(const std::string& text, long long color = -1);
  const velora::TextField& getValue() const { return *value_; }

 private:
  std::shared_ptr<velora::TextField> caption_, value_;
};

}  // namespace gameDisplay::filmsPanel::distributor
