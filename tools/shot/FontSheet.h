#pragma once
// A sheet of the seven registered fonts, each with lines in every language of the game.
namespace velora {
class Velora;
}

namespace shot {

class FontSheet {
 public:
  static void build(velora::Velora& v);
};

}  // namespace shot
