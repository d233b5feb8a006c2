#pragma once
// Tells the player, on the banner queue, when the saves were put aside, are off or failed.
#include "platform/PersistentStore.h"

namespace engine::gameFeatures::notificationDirector {
class NotificationDirector;
}

namespace gameDisplay {

class SaveNotices {
 public:
  static constexpr double HEIGHT = 48;
  static constexpr std::uint32_t COLOR = 0x2B3038;

  SaveNotices(platform::PersistentStore& store,
              engine::gameFeatures::notificationDirector::NotificationDirector& banners,
              double width);

  // One banner for each kind of trouble the saves met since the last check; the store hands
  // out each kind once per run.
  void check();

 private:
  platform::PersistentStore& store_;
  engine::gameFeatures::notificationDirector::NotificationDirector& banners_;
  double width_;
};

}  // namespace gameDisplay
