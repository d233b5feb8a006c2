#include "gameDisplay/storyDirector/scripts/SmidtPicture.h"

#include "AppStrings.h"
#include "Main.h"
#include "gameDisplay/storyDirector/directorObjects/CharacterSpeech.h"
#include "velora/PictureCache.h"

namespace gameDisplay::storyDirector::scripts {

std::shared_ptr<velora::Texture> SmidtPicture::texture() {
  // Drawn for 1280-unit screens and shown at that art scale, kept sharp on denser screens.
  return velora::PictureCache::get(PICTURE, 1, 1.5);
}

void SmidtPicture::speak(engine::gameFeatures::director::Director& director, double width,
                         double height, std::vector<std::string> pages) {
  director.add(std::make_shared<directorObjects::CharacterSpeech>(
      width, height, std::move(pages), COLOR, AppStrings::smidt.toString(), texture(),
      Main::scaleHDtoCD));
}

}  // namespace gameDisplay::storyDirector::scripts
