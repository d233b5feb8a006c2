/*
 * Adds a single-page speech through the shared mentor helper, so the first tap on its button
 * closes it; run() returns without waiting for that tap.
 */
#include "gameDisplay/storyDirector/scripts/SpeechSmidt2.h"

#include "AppStrings.h"
#include "gameDisplay/storyDirector/scripts/SmidtPicture.h"

namespace gameDisplay::storyDirector::scripts {

SpeechSmidt2::SpeechSmidt2(engine::gameFeatures::director::Director& director, double width,
                           double height)
    : director_(director), width_(width), height_(height) {}

void SpeechSmidt2::run() {
  SmidtPicture::speak(director_, width_, height_, {AppStrings::smidtSpeech2_0.toString()});
}

}  // namespace gameDisplay::storyDirector::scripts
