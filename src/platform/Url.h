#pragma once
// Opening web pages in the system browser.
#include <memory>
#include <string>

#include "platform/UrlOpener.h"

namespace platform {

class Url {
 public:
  Url() = delete;

  // Opens an http or https address; any other scheme, or text that is no address, is refused
  // and reported false without reaching the browser.
  static bool open(const std::string& address);
  static bool isOpenable(const std::string& address);

  // Swaps what opens the pages (tests record them); nullptr goes back to the system browser.
  // Returns the one it replaces.
  static std::shared_ptr<UrlOpener> setOpener(std::shared_ptr<UrlOpener> opener);
};

}  // namespace platform
