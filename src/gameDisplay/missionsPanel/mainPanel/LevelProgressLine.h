#pragma once
// The player's level above a bar of the experience gathered, with what remains to collect.
#include <memory>
#include <string>

#include "velora/Sprite.h"

namespace velora {
class Juggler;
class Quad;
class TextField;
class Tween;
}  // namespace velora

namespace gameDisplay::missionsPanel::mainPanel {

class LevelProgressLine : public velora::Sprite {
 public:
  static constexpr double BAR_HEIGHT = 19;
  static constexpr double BAR_Y = 18;
  static constexpr int BLINK_STEP = 15;
  static constexpr int BLINK_FRAMES = 150;
  static constexpr const char* MAX_LEVEL_TEXT = "Max level! Congratulations!";

  LevelProgressLine(velora::Juggler& animClock, double width);
  ~LevelProgressLine() override;
  // percent of the current level reached (0 to 100), then the experience, the total needed for
  // the next level and the level.
  void change(double percent, int xp, int needXp, int level);

  const velora::TextField& getLevelField() const { return *tfLevel_; }
  const velora::TextField& getLeftXpField() const { return *tfLeftXp_; }
  bool hasNeedLabel() const;
  bool isLevelBlockShown() const;
  bool isBlinking() const { return blinking_; }
  double getFillWidth() const;
  double getBarWidth() const { return width_; }

 private:
  void onFrame();
  void centreLevelBlock();
  void centreXpBlock();
  void placeLight();

  velora::Juggler& animClock_;
  double width_;
  std::shared_ptr<velora::Quad> bar_, line_, light_;
  std::shared_ptr<velora::Sprite> levelBlock_, xpBlock_;
  std::shared_ptr<velora::TextField> levelWord_, tfLevel_, need_, tfLeftXp_;
  std::shared_ptr<velora::Tween> fillTween_;
  int shownLevel_ = -1;
  int flashCounter_ = 0;
  bool blinking_ = false;
  bool maxLevel_ = false;
};

}  // namespace gameDisplay::missionsPanel::mainPanel
