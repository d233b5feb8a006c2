#pragma once
// The statistic plank of a venture card: a small coloured title over a white value.
#include <cstdint>
#include <memory>
#include <string>

#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::businessesPanel::mainPanel::miniGameCard {

class Plank : public velora::Sprite {
 public:
  static constexpr double WIDTH = 60;
  static constexpr double HEIGHT = 28;
  static constexpr double TITLE_SIZE = 10;
  static constexpr double VALUE_SIZE = 14;

  explicit Plank(std::uint32_t titleColor);

  void change(const std::string& title, const std::string& value);
  double getHeight() const { return HEIGHT; }
  const std::string& getTitle() const { return tfTitle_->text(); }
  const std::string& getValue() const { return tfValue_->text(); }

 private:
  std::shared_ptr<velora::TextField> tfTitle_, tfValue_;
};

}  // namespace gameDisplay::businessesPanel::mainPanel::miniGameCard
