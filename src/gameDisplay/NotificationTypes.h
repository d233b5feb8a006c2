#pragma once
// The kinds of records in the notification store.

namespace gameDisplay {

class NotificationTypes {
 public:
  // Shown once by the bar watching the store, then removed.
  static constexpr const char* SIMPLE = "simpleNotification";
  // Lights the bottom-bar button of its target page while stored.
  static constexpr const char* PERMANENT = "permanentNotification";
};

}  // namespace gameDisplay
