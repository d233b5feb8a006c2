/*
 * Lets only http and https addresses through to a replaceable opener held in one shared slot.
 */
#include "platform/Url.h"

#include <utility>

#include "platform/SdlUrlOpener.h"
#include "platform/WebAddress.h"

namespace platform {

namespace {
std::shared_ptr<UrlOpener>& openerSlot() {
  static std::shared_ptr<UrlOpener> slot;
  return slot;
}
}  // namespace

bool Url::isOpenable(const std::string& address) {
  auto parsed = WebAddress::parse(address);
  return parsed && parsed->isWeb();
}

bool Url::open(const std::string& address) {
  if (!isOpenable(address)) return false;
  auto& slot = openerSlot();
  // The slot is empty at first and after setOpener(nullptr); the system browser's opener is made
  // here when it is next needed.
  if (!slot) slot = std::make_shared<SdlUrlOpener>();
  return slot->openAddress(address);
}

std::shared_ptr<UrlOpener> Url::setOpener(std::shared_ptr<UrlOpener> opener) {
  return std::exchange(openerSlot(), std::move(opener));
}

}  // namespace platform
