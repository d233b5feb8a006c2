#pragma once
// The boosts row of the main panel: the video speed boost at the left, the profit and speed
// boost views at the right.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gameDisplay/businessesPanel/mainPanel/activatorsPanel/ActivatorView.h"
#include "gameDisplay/businessesPanel/mainPanel/activatorsPanel/VideoActivator.h"
#include "velora/Sprite.h"

namespace gameDisplay {
class Activators;
}

namespace gameDisplay::businessesPanel::mainPanel::activatorsPanel {

class ActivatorsPanel : public velora::Sprite {
 public:
  static constexpr double HEIGHT = 36;
  static constexpr double VIEWS_GAP = 6;

  // The boosts must outlive the row; a boost that is missing gets no view. The video boost is
  // built by the row unless one is given (tests hand in one with their own links).
  ActivatorsPanel(double width, Activators* activators, ActivatorView::PlaySound playSound,
                  std::shared_ptr<VideoActivator> videoActivator = nullptr);
  ~ActivatorsPanel() override;

  void onStart();
  void onStop();

  VideoActivator& getVideoActivator() const { return *videoActivator_; }
  // Profit first, then speed.
  const std::vector<std::shared_ptr<ActivatorView>>& getActivatorsViews() const {
    return aActivatorsViews_;
  }

 private:
  std::shared_ptr<VideoActivator> videoActivator_;
  std::vector<std::shared_ptr<ActivatorView>> aActivatorsViews_;
};

}  // namespace gameDisplay::businessesPanel::mainPanel::activatorsPanel
