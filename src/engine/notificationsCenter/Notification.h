#pragma once
#include <string>

namespace engine::notificationsCenter {

// One record of the notification store, fixed at construction; note the text comes before the id.
class Notification {
 public:
  Notification(std::string text, std::string id, std::string type, std::string targetId = "",
               std::string iconId = "");

  const std::string& getText() const { return text_; }
  const std::string& getId() const { return id_; }
  const std::string& getType() const { return type_; }
  // The bottom-bar page it concerns; "" where none.
  const std::string& getTargetId() const { return targetId_; }
  // The icon it is shown with; "" where none.
  const std::string& getIconId() const { return iconId_; }

 private:
  std::string text_;
  std::string id_;
  std::string type_;
  std::string targetId_;
  std::string iconId_;
};

}  // namespace engine::notificationsCenter
