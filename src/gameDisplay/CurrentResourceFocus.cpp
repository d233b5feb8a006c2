/*
 * Stores a changed kind before dispatching, so listeners calling getCurRes read the new one.
 */
#include "gameDisplay/CurrentResourceFocus.h"

namespace gameDisplay {

void CurrentResourceFocus::setCurRes(const std::string& type) {
  if (type == curResType_) return;
  curResType_ = type;
  dispatchEventWith(RESOURCE_CHANGED);
}

}  // namespace gameDisplay
