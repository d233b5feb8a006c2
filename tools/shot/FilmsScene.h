#pragma once
// The film studio over a stand-in game screen: its main page and its creator page.
namespace velora {
class Velora;
}

namespace shot {

class FilmsScene {
 public:
  // Three films released, the last one's weeks under way; the two before it in the archive.
  static void buildStudio(velora::Velora& v);
  // The creator page of a new film: three themes chosen, a tenth of the money as budget.
  static void buildCreator(velora::Velora& v);
};

}  // namespace shot
