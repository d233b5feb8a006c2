#pragma once
// What shows a web page to the player: the system browser, or a fake in tests.
#include <string>

namespace platform {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Hands an already checked http or https address over; false when it could not be opened.
  virtual bool openAddress(const std::string& address) = 0;
};

}  // namespace platform
