#pragma once
// The mentor's story over the game: his first speech, or the bonus question.
namespace velora {
class Velora;
}

namespace shot {

class StoryScene {
 public:
  static void buildSpeech(velora::Velora& v);
  // --tap the "No" or "Yes" button to see the answer with its stars.
  static void buildBonus(velora::Velora& v);

 private:
  static void open(velora::Velora& v, bool bonus);
};

}  // namespace shot
