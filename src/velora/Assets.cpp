/*
 * Builds picture paths from one root folder, which the build may set and setRoot() may replace.
 */
#include "velora/Assets.h"

#include <utility>

namespace velora {

namespace {
std::string& rootSlot() {
#ifdef TYCOON_ASSET_DIR
  static std::string dir = TYCOON_ASSET_DIR;
#else
  static std::string dir = "assets";
#endif
  return dir;
}
}  // namespace

const std::string& Assets::root() { return rootSlot(); }

void Assets::setRoot(std::string dir) { rootSlot() = std::move(dir); }

// With the root "assets", the name "coin" gives "assets/pictures/coin.svg".
std::string Assets::picturePath(const std::string& name) {
  return root() + "/pictures/" + name + ".svg";
}

}  // namespace velora
