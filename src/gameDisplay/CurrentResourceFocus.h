#pragma once
// The resource kind the market's buyer list is scrolled to: a kind, "none" above the first
// section, "" while the market is closed. Not saved.
#include <string>

#include "velora/Event.h"

namespace gameDisplay {

class CurrentResourceFocus : public velora::EventDispatcher {
 public:
  static inline const std::string RESOURCE_CHANGED = "resourceChanged";

  // Sends "resourceChanged" only when the kind differs from the current one.
  void setCurRes(const std::string& type);
  const std::string& getCurRes() const { return curResType_; }

 private:
  std::string curResType_;
};

}  // namespace gameDisplay
