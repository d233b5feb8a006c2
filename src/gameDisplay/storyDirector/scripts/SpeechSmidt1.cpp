/*
 * Passes two pages to the shared mentor helper, which adds them to the director as one speech, so
 * the player turns from the first to the second within the same box.
 */
#include "gameDisplay/storyDirector/scripts/SpeechSmidt1.h"

#include "AppStrings.h"
#include "gameDisplay/storyDirector/scripts/SmidtPicture.h"

namespace gameDisplay::storyDirector::scripts {

SpeechSmidt1::SpeechSmidt1(engine::gameFeatures::director::Director& director, double width,
                           double height)
    : director_(director), width_(width), height_(height) {}

void SpeechSmidt1::run() {
  SmidtPicture::speak(
      director_, width_, height_,
      {AppStrings::smidtSpeech1_0.toString(), AppStrings::smidtSpeech1_1.toString()});
}

}  // namespace gameDisplay::storyDirector::scripts
