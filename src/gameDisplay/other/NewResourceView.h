#pragma once
// A resource icon with the amount under it, as the business rows show inputs and products.
#include <memory>
#include <string>

#include "velora/Image.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::other {

class NewResourceView : public velora::Sprite {
 public:
  static constexpr double ICON_HEIGHT = 13;

  NewResourceView(double width, const std::string& type);

  void changeNum(double amount);
  const velora::TextField& getText() const { return *text_; }
  const velora::Image& getIcon() const { return *icon_; }

 private:
  double width_;
  std::shared_ptr<velora::Image> icon_;
  std::shared_ptr<velora::TextField> text_;
};

}  // namespace gameDisplay::other
