#pragma once
// Tells the player, on the banner queue, what happened to the saves: the game or the settings
// kept aside and started anew, some values reset, saving off, a save failed.
#include <string>

#include "platform/PersistentStore.h"

namespace engine::gameFeatures::notificationDirector {
class NotificationDirector;
}

namespace gameDisplay {

class SaveNotices {
 public:
  static constexpr double HEIGHT = 48;
  static constexpr std::uint32_t COLOR = 0x2B3038;

  // gameStore is the store of the game's progress; any other store holds settings.
  SaveNotices(platform::PersistentStore& store,
              engine::gameFeatures::notificationDirector::NotificationDirector& banners,
              double width, std::string gameStore);

  // One banner for each trouble the saves met since the last check; the store hands out each
  // once per run. A new game says all there is: settings lost with it get no banner of their own.
  void check();

 private:
  platform::PersistentStore& store_;
  std::string gameStore_;
  engine::gameFeatures::notificationDirector::NotificationDirector& banners_;
  double width_;
};

}  // namespace gameDisplay
