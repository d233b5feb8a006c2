#pragma once
// Opens addresses in the system browser through SDL.
#include "platform/UrlOpener.h"

namespace platform {

class SdlUrlOpener : public UrlOpener {
 public:
  bool openAddress(const std::string& address) override;
};

}  // namespace platform
