#pragma once
// The cover of a locked entry of the business list (a business row or a shop): one look for all.
#include <memory>

#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::businessesPanel::other {

class LockLayer {
 public:
  LockLayer() = delete;

  // A dark, nearly opaque sprite over width x height with a faint hairline along its top; the
  // entry adds its unlock title and prices on it.
  static std::shared_ptr<velora::Sprite> make(double width, double height);
  // The unlock title's look: faint, lightening what lies under it.
  static void dimTitle(velora::TextField& title);
};

}  // namespace gameDisplay::businessesPanel::other
