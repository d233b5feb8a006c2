#pragma once
// A sheet of every control of the UI kit in its states.
namespace velora {
class Velora;
}

namespace shot {

class ControlsSheet {
 public:
  static void build(velora::Velora& v);
};

}  // namespace shot
