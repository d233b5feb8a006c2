#pragma once
// A browser for tests: remembers every address it was given and opens nothing.
#include <string>
#include <vector>

#include "platform/UrlOpener.h"

namespace platform {

class RecordingUrlOpener : public UrlOpener {
 public:
  bool openAddress(const std::string& address) override {
    opened_.push_back(address);
    return answer_;
  }
  const std::vector<std::string>& opened() const { return opened_; }
  // What the next openings report (true unless set).
  void setAnswer(bool value) { answer_ = value; }

 private:
  std::vector<std::string> opened_;
  bool answer_ = true;
};

}  // namespace platform
