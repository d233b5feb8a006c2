#pragma once
// Store of notification records, oldest first, at most one per id.
#include <optional>
#include <string>
#include <vector>

#include "engine/notificationsCenter/Notification.h"
#include "velora/Event.h"

namespace engine::notificationsCenter {

class NotificationsCenter : public velora::EventDispatcher {
 public:
  static inline const std::string NOTIFICATION_ADDED = "notificationAdded";
  static inline const std::string NOTIFICATION_REMOVED = "notificationRemoved";

  NotificationsCenter() = default;

  // An id already stored changes nothing and sends nothing: the stored record keeps its place.
  void addNotification(const Notification& n);
  // Nothing at all for an id not stored.
  void removeNotification(const std::string& id);
  // "" matches any type or target.
  int getNumberOfNotifs(const std::string& type = "", const std::string& targetId = "") const;
  // The oldest one of that type ("" any); a copy, so a listener may remove it while holding it.
  std::optional<Notification> getNotification(const std::string& type = "") const;

 private:
  std::vector<Notification> aNotifications_;
};

}  // namespace engine::notificationsCenter
