#pragma once
// Registers whole-screen displays and switches between them by name.
#include <memory>
#include <string>
#include <vector>

#include "engine/displaySystem/Display.h"

namespace engine::displaySystem {

class DisplayDispetcher {
 public:
  explicit DisplayDispetcher(velora::Sprite* parent);

  void addDisplay(std::shared_ptr<Display> display);
  // Hides, stops and takes off the current display (destroying it when asked), then creates
  // if needed, puts on top, starts and shows the display of that name.
  void goToDisplay(const std::string& name, bool destroyCurrent = false);

  Display* getCurrentDisplay() const { return current_.get(); }
  Display* getDisplay(const std::string& name) const;

 private:
  velora::Sprite* parent_;
  std::vector<std::shared_ptr<Display>> displays_;
  std::shared_ptr<Display> current_;
};

}  // namespace engine::displaySystem
