/*
 * Switches screens by running the leaving display's hooks to the end before the next one is
 * created, attached and started.
 */
#include "engine/displaySystem/DisplayDispetcher.h"

namespace engine::displaySystem {

DisplayDispetcher::DisplayDispetcher(velora::Sprite* parent) : parent_(parent) {}

void DisplayDispetcher::addDisplay(std::shared_ptr<Display> display) {
  display->setDisplayDispetcher(this);
  displays_.push_back(std::move(display));
}

Display* DisplayDispetcher::getDisplay(const std::string& name) const {
  for (const auto& d : displays_)
    if (d->getName() == name) return d.get();
  return nullptr;
}

void DisplayDispetcher::goToDisplay(const std::string& name, bool destroyCurrent) {
  if (current_ && current_->getName() == name) return;
  if (current_) {
    // Held here so the display outlives its own hooks even when it called us.
    std::shared_ptr<Display> leaving = std::move(current_);
    // current_ is already empty here, so getCurrentDisplay gives null during the leaving hooks.
    leaving->onHide();
    leaving->onStop();
    leaving->removeFromParent();
    if (destroyCurrent) leaving->onDestroy();
  }
  for (const auto& d : displays_) {
    if (d->getName() != name) continue;
    // Set before the hooks, so they see this display as current.
    current_ = d;
    // A display left without being destroyed is still created and goes straight to onStart.
    if (!d->isCreated()) d->onCreate();
    parent_->addChild(d);
    d->onStart();
    d->onShow();
    return;
  }
}

}  // namespace engine::displaySystem
