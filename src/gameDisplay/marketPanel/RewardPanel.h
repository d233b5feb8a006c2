#pragma once
// The overlay that tells what a rewarded video paid; its Ok sends the stars flying to the
// stars counter.
#include <memory>

#include "gameDisplay/other/SimpleTextButton.h"
#include "velora/Image.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace engine::gameFeatures::animations {
class ExpansionAndMoving;
}

namespace gameDisplay::marketPanel {

class RewardPanel : public velora::Sprite {
 public:
  static constexpr double BOX_WIDTH = 197;
  static constexpr double BOX_HEIGHT = 155;
  static constexpr double FLIGHT_SCALE = 0.8;

  // The animation must outlive the overlay; null flies nothing.
  RewardPanel(double width, double height,
              engine::gameFeatures::animations::ExpansionAndMoving* flyingStars);
  ~RewardPanel() override;

  void changeValues(int stars, double money);
  // On top of its parent, visible.
  void show();
  void hide();

  int getStars() const { return stars_; }
  const velora::TextField& getStarsText() const { return *tfStars_; }
  const velora::TextField& getMoneyText() const { return *tfMoney_; }
  const velora::Image& getStar() const { return *star_; }
  other::SimpleTextButton& getOkButton() { return *ok_; }

 private:
  void onOk();
  void layoutPrizeLine();

  engine::gameFeatures::animations::ExpansionAndMoving* flyingStars_;
  int stars_ = 0;
  std::shared_ptr<velora::Sprite> box_, prizeLine_;
  std::shared_ptr<velora::TextField> tfReceived_, tfStars_, tfAnd_, tfMoney_;
  std::shared_ptr<velora::Image> star_;
  std::shared_ptr<other::SimpleTextButton> ok_;
};

}  // namespace gameDisplay::marketPanel
