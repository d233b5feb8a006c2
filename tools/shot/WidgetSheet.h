#pragma once
// A sheet of the shared game widgets in their states, at their size in the game.
namespace velora {
class Velora;
}

namespace shot {

class WidgetSheet {
 public:
  static void build(velora::Velora& v);
};

}  // namespace shot
