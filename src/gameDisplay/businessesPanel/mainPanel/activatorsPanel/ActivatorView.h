#pragma once
// The button of one bought boost: sold once for stars, then it starts the boost and shows its
// time left, a bar and a glow while the boost acts.
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/AnimButton.h"
#include "gameDisplay/businessesPanel/mainPanel/activatorsPanel/ProgressLine.h"
#include "gameDisplay/businessesPanel/mainPanel/activatorsPanel/ResPack.h"
#include "gameDisplay/other/LightAnim.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay {
class Activator;
}

namespace gameDisplay::businessesPanel::mainPanel::activatorsPanel {

class ActivatorView : public velora::Sprite {
 public:
  using PlaySound = std::function<void(const std::string& sound)>;

  static constexpr double WIDTH = 72;
  static constexpr double HEIGHT = 36;
  static constexpr double LOCKED_CONTENT_ALPHA = 0.1;

  // The boost must outlive the view.
  ActivatorView(Activator& activator, ResPack pack, PlaySound playSound);
  ~ActivatorView() override;

  void onStart();
  void onStop() {}
  double getWidth() const { return WIDTH; }

  Activator& getActivator() const { return activator_; }
  engine::ui::AnimButton& getButton() { return *button_; }
  const velora::TextField& getTimeField() const { return *tfTime_; }
  const ProgressLine& getProgressLine() const { return *mProgressLine_; }
  const gameDisplay::other::LightAnim& getLight() const { return *lightAnim_; }
  const velora::Sprite& getUnlockLayout() const { return *unlockLayout_; }
  // Null once the boost is bought.
  const velora::Sprite* getLockLayout() const { return lockLayout_.get(); }
  bool isFollowingProgress() const { return followingProgress_; }

 private:
  void buildUnlockLayout();
  void buildLockLayout();
  void removeLockLayout();
  void followProgress(bool on);
  void onTap();
  void onUnlocked();
  void onActivated();
  void onLoading();
  void onReadyToActivate();
  void onProgressChanged();

  Activator& activator_;
  ResPack pack_;
  PlaySound playSound_;
  std::shared_ptr<engine::ui::AnimButton> button_;
  std::shared_ptr<gameDisplay::other::LightAnim> lightAnim_;
  std::shared_ptr<velora::Sprite> unlockLayout_, lockLayout_;
  std::shared_ptr<velora::TextField> tfTime_;
  std::shared_ptr<ProgressLine> mProgressLine_;
  bool followingProgress_ = false;
};

}  // namespace gameDisplay::businessesPanel::mainPanel::activatorsPanel
