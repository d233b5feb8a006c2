#pragma once
// A resource icon followed by an amount on one line, placed left, centred or right.
#include <cstdint>
#include <memory>
#include <string>

#include "velora/Image.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::other {

class ResourceNumView : public velora::Sprite {
 public:
  static constexpr const char* LEFT = "resourceNumViewLeft";
  static constexpr const char* CENTER = "resourceNumViewCenter";
  static constexpr const char* RIGHT = "resourceNumViewRight";
  static constexpr double GAP = 3;
  static constexpr std::uint32_t MONEY_COLOR = 0x2E2E2E;

  explicit ResourceNumView(const std::string& type, double width = 50, double height = 16,
                           double iconScale = 1, bool spaceBeforeLetter = true,
                           double skewDegrees = 0, std::uint32_t textColor = 0x2E2E2E,
                           double textSize = 12.5);

  void changeNum(double amount);
  // LEFT, CENTER or RIGHT; any other text places as CENTER.
  void changeAlign(const std::string& align);
  // On: the width follows the icon and the text.
  void changeAutosize(bool autosize);
  double getWidth() const { return width_; }
  double getVisibleWidth() const { return width_; }
  double getHeight() const { return height_; }
  void destroy();

  const velora::TextField& getText() const { return *text_; }
  // Null for money, which shows no icon.
  const velora::Image* getIcon() const { return icon_.get(); }

 private:
  void layout();

  std::string type_;
  double width_, height_;
  std::string align_ = CENTER;
  bool autosize_ = false;
  bool spaceBeforeLetter_;
  bool isMoney_;
  std::shared_ptr<velora::Image> icon_;
  std::shared_ptr<velora::TextField> text_;
};

}  // namespace gameDisplay::other
