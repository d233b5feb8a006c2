#pragma once
// One figure row of the business card: a title, a leader line stretched between, and a value
// aligned right.
#include <cstdint>
#include <memory>
#include <string>

#include "velora/Quad.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::businessControlPanel {

class AttributeView : public velora::Sprite {
 public:
  static constexpr double HEIGHT = 14;

  AttributeView(double width, const std::string& title, const std::string& titleFont,
                double titleSize, std::uint32_t titleColor);

  // Sets the value and stretches the leader over the room left between title and value.
  void changeValue(const std::string& text);
  // A colour of -1 keeps the value's colour.
  void changeValueTextFormat(const std::string& font, double size, std::int64_t color = -1);

  double getWidth() const { return width_; }
  const velora::TextField& titleText() const { return *tfTitle_; }
  const velora::TextField& valueText() const { return *tfValue_; }
  const velora::Quad& leader() const { return *leader_; }

 private:
  void layout();

  double width_;
  std::shared_ptr<velora::TextField> tfTitle_, tfValue_;
  std::shared_ptr<velora::Quad> leader_;
};

}  // namespace gameDisplay::businessControlPanel
