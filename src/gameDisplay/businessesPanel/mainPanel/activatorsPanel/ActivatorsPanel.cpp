/*
 * Lays out the boosts row and passes start and stop on to the boost views. The video boost is
 * created if none is given and takes the left end; the other views are placed from the right edge
 * inwards.
 */
#include "gameDisplay/businessesPanel/mainPanel/activatorsPanel/ActivatorsPanel.h"

#include "gameDisplay/ActivatorIds.h"
#include "gameDisplay/Activators.h"

namespace gameDisplay::businessesPanel::mainPanel::activatorsPanel {

ActivatorsPanel::ActivatorsPanel(double width, Activators* activators,
                                 ActivatorView::PlaySound playSound,
                                 std::shared_ptr<VideoActivator> videoActivator)
    : videoActivator_(videoActivator ? std::move(videoActivator)
                                     : std::make_shared<VideoActivator>()) {
  videoActivator_->setPosition(0, (HEIGHT - videoActivator_->height()) / 2);
  addChild(videoActivator_);
  // Without boosts the row holds the video boost alone, and start and stop loop over nothing.
  if (!activators) return;
  // From the right edge leftwards: speed last, profit 6 units to its left.
  const std::pair<const std::string*, ResPack> boosts[] = {
      {&ActivatorIds::PROFIT_ACTIVATOR, ResPack::profit()},
      {&ActivatorIds::SPEED_ACTIVATOR, ResPack::speed()}};
  double right = width;
  std::vector<std::shared_ptr<ActivatorView>> views;
  for (const auto& [id, pack] : boosts) {
    if (Activator* a = activators->getActivator(*id))
      views.push_back(std::make_shared<ActivatorView>(*a, pack, playSound));
  }
  // Walks backwards so that the last view touches the right edge: at width 300 speed sits at 228
  // and profit at 150. If one boost is missing, the other takes the edge and leaves no gap.
  for (auto it = views.rbegin(); it != views.rend(); ++it) {
    (*it)->setX(right - ActivatorView::WIDTH);
    right -= ActivatorView::WIDTH + VIEWS_GAP;
  }
  for (auto& v : views) addChild(v);
  aActivatorsViews_ = std::move(views);
}

ActivatorsPanel::~ActivatorsPanel() = default;

void ActivatorsPanel::onStart() {
  for (auto& v : aActivatorsViews_) v->onStart();
}

void ActivatorsPanel::onStop() {
  for (auto& v : aActivatorsViews_) v->onStop();
}

}  // namespace gameDisplay::businessesPanel::mainPanel::activatorsPanel
