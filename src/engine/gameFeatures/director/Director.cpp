/*
 * Shows queued overlays one at a time: add queues them, show puts the head on screen, and the
 * head's own removal event makes onRemoveRequest take it off and bring on the next.
 */
#include "engine/gameFeatures/director/Director.h"

namespace engine::gameFeatures::director {

void Director::add(std::shared_ptr<DirectorObject> object) {
  if (!object) return;
  queue_.push_back(object);
  if (queue_.size() == 1) show(object);
}

void Director::show(const std::shared_ptr<DirectorObject>& object) {
  addChild(object);
  object->addEventListener(DirectorObject::REMOVE_FROM_DIRECTOR, this, &Director::onRemoveRequest);
  object->onShow();
}

void Director::onRemoveRequest(velora::Event& e) {
  if (queue_.empty() || e.currentTarget() != queue_.front().get()) return;
  // This copy keeps the head alive through its own callbacks and past its removal from the queue.
  std::shared_ptr<DirectorObject> head = queue_.front();
  head->removeEventListener(DirectorObject::REMOVE_FROM_DIRECTOR, this, &Director::onRemoveRequest);
  removeChild(head.get());
  head->onHide();
  if (head->destroyWhenComplete()) head->destroy();
  // The head's own handlers may have queued or shown more; drop exactly this one.
  if (!queue_.empty() && queue_.front() == head) queue_.pop_front();
  // An object that is already on screen must not be shown and listened to a second time.
  if (!queue_.empty() && queue_.front()->parent() != this) show(queue_.front());
}

}  // namespace engine::gameFeatures::director
