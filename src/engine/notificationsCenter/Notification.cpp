/*
 * Moves five strings taken by value into the record; as all share one type, swapped arguments
 * would still compile.
 */
#include "engine/notificationsCenter/Notification.h"

namespace engine::notificationsCenter {

Notification::Notification(std::string text, std::string id, std::string type, std::string targetId,
                           std::string iconId)
    : text_(std::move(text)),
      id_(std::move(id)),
      type_(std::move(type)),
      targetId_(std::move(targetId)),
      iconId_(std::move(iconId)) {}

}  // namespace engine::notificationsCenter
