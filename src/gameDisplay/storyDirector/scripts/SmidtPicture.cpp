#include "gameDisplay/storyDirector/scripts/SmidtPicture.h"

#include "AppStrings.h"
#include "Main.h"
#include "engine/utils/Destroyer.h"
#include "gameDisplay/storyDirector/directorObjects/CharacterSpeech.h"

namespace gameDisplay::storyDirector::scripts {

std::shared_ptr<velora::Texture> SmidtPicture::texture() {
  static std::shared_ptr<velora::Texture> t = [] {
    // Drawn for 1280-unit screens and shown at that art scale, kept sharp on denser screens.
    auto made = velora::Texture::fromSvg(PICTURE, 1, 1.5);
    engine::utils::Destroyer::keepTexture(made);
    return made;
  }();
  return t;
}

void SmidtPicture::speak(engine::gameFeatures::director::Director& director, double width,
                         double height, std::vector<std::string> pages) {
  director.add(std::make_shared<directorObjects::CharacterSpeech>(
      width, height, std::move(pages), COLOR, AppStrings::smidt.toString(), texture(),
      Main::scaleHDtoCD));
}

}  // namespace gameDisplay::storyDirector::scripts
