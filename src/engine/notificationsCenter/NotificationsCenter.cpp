/*
 * Keeps notifications in arrival order in one vector, which the two queries scan from the front.
 * Adding and removing both change the vector first and dispatch afterwards, so a listener that
 * queries the center already sees the new contents.
 */
#include "engine/notificationsCenter/NotificationsCenter.h"

#include <algorithm>

namespace engine::notificationsCenter {

void NotificationsCenter::addNotification(const Notification& n) {
  const bool stored = std::any_of(aNotifications_.begin(), aNotifications_.end(),
                                  [&](const Notification& s) { return s.getId() == n.getId(); });
  if (stored) return;
  aNotifications_.push_back(n);
  dispatchEventWith(NOTIFICATION_ADDED);
}

void NotificationsCenter::removeNotification(const std::string& id) {
  const auto it = std::find_if(aNotifications_.begin(), aNotifications_.end(),
                               [&](const Notification& s) { return s.getId() == id; });
  if (it == aNotifications_.end()) return;
  aNotifications_.erase(it);
  dispatchEventWith(NOTIFICATION_REMOVED);
}

int NotificationsCenter::getNumberOfNotifs(const std::string& type,
                                           const std::string& targetId) const {
  return static_cast<int>(
      std::count_if(aNotifications_.begin(), aNotifications_.end(), [&](const Notification& s) {
        // Both filters must hold together, and an empty one holds for every record: with (a, x),
        // (a, y) and (b, x) stored as type and target, type a with target x counts 1, and type a
        // alone counts 2.
        return (type.empty() || s.getType() == type) &&
               (targetId.empty() || s.getTargetId() == targetId);
      }));
}

std::optional<Notification> NotificationsCenter::getNotification(const std::string& type) const {
  const auto it =
      std::find_if(aNotifications_.begin(), aNotifications_.end(),
                   [&](const Notification& s) { return type.empty() || s.getType() == type; });
  if (it == aNotifications_.end()) return std::nullopt;
  return *it;
}

}  // namespace engine::notificationsCenter
