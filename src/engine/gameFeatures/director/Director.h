#pragma once
// A queue of overlays of which only the head is on screen.
#include <deque>
#include <memory>

#include "engine/gameFeatures/director/DirectorObject.h"
#include "velora/Sprite.h"

namespace engine::gameFeatures::director {

class Director : public velora::Sprite {
 public:
  Director() = default;

  // Queues the object; on an empty queue it is shown at once.
  void add(std::shared_ptr<DirectorObject> object);

  int queueLength() const { return static_cast<int>(queue_.size()); }
  DirectorObject* head() const { return queue_.empty() ? nullptr : queue_.front().get(); }

 private:
  void show(const std::shared_ptr<DirectorObject>& object);
  void onRemoveRequest(velora::Event& e);

  std::deque<std::shared_ptr<DirectorObject>> queue_;
};

}  // namespace engine::gameFeatures::director
