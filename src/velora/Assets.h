#pragma once
// Where the app's asset files live: the build's asset folder unless moved at run time.
#include <string>

namespace velora {

class Assets {
 public:
  static const std::string& root();
  // Points every later asset lookup at another folder (tests, packaged builds).
  static void setRoot(std::string dir);
  static std::string picturePath(const std::string& name);
};

}  // namespace velora
