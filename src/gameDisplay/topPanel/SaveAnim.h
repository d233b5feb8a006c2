#pragma once
// The "game is saved" badge: a badge pops up, a tab with the text slides out of it and back.
#include <memory>

#include "velora/Image.h"
#include "velora/Juggler.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::topPanel {

class SaveAnim : public velora::Sprite {
 public:
  static constexpr double BADGE_SIZE = 34;
  static constexpr double TAB_HEIGHT = 26;
  static constexpr double TEXT_MARGIN = 9;
  static constexpr double BADGE_TIME = 0.3;
  static constexpr double TAB_TIME = 0.3;
  static constexpr double SHADOW_IN_TIME = 0.2;
  static constexpr double TEXT_IN_TIME = 0.1;
  static constexpr double PAUSE = 2.0;
  // Badge in, tab out, pause, tab in, badge out.
  static constexpr double TOTAL_TIME = BADGE_TIME + TAB_TIME + PAUSE + TAB_TIME + BADGE_TIME;

  // Centred on its origin; hidden until animate().
  explicit SaveAnim(velora::Juggler& animClock);
  ~SaveAnim() override;

  // Plays once; does nothing while it is already playing.
  void animate();
  bool isShowing() const { return showing_; }
  double getTabFullLength() const { return tabLength_; }
  const velora::Image& getBadge() const { return *badge_; }
  const velora::Image& getTab() const { return *tab_; }
  const velora::Image& getShadow() const { return *shadow_; }
  const velora::TextField& getText() const { return *text_; }

 private:
  void stopTweens();

  velora::Juggler& clock_;
  std::shared_ptr<velora::Image> shadow_;
  std::shared_ptr<velora::Image> tab_;
  std::shared_ptr<velora::Image> badge_;
  std::shared_ptr<velora::TextField> text_;
  double badgeScale_ = 1;
  double tabScaleX_ = 1;
  double tabLength_ = 0;
  bool showing_ = false;
};

}  // namespace gameDisplay::topPanel
