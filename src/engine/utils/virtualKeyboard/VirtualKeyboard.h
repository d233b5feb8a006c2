#pragma once
// Raises the soft keyboard and turns the stage's key releases into typed-key events.
#include <memory>

#include "velora/Event.h"

namespace velora {
class Velora;
class Stage;
}  // namespace velora

namespace engine::utils::virtualKeyboard {

class VirtualKeyboard : public velora::EventDispatcher {
 public:
  static constexpr const char* KEY_DOWN = "keyDownVirtualKeyboard";

  // Listens to the stage's key releases for the rest of the run.
  explicit VirtualKeyboard(velora::Velora& velora);
  ~VirtualKeyboard() override;

  void showVirtualKeyboard();

 private:
  void onKeyUp(velora::Event& e);

  std::weak_ptr<velora::Stage> stage_;
};

}  // namespace engine::utils::virtualKeyboard
