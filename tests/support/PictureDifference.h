#pragma once
// How far two pictures of the same size differ, pixel by pixel, for comparing renderers.
#include <string>

struct SDL_Surface;

namespace testsupport {

struct PictureDifference {
  long pixels = 0;     // pixels in each picture
  long differing = 0;  // pixels whose colour differs by more than the fuzz
  double share() const { return pixels ? double(differing) / double(pixels) : 0; }
};

// RGBA32 pictures; a pixel differs when a colour channel differs by more than fuzz (0..1) of
// its range, unless an edge moved: the other picture has a close colour within one pixel, as
// anti-aliasing and rasterization rules of two renderers place edges a pixel apart. Pictures of
// different sizes differ everywhere.
PictureDifference comparePictures(SDL_Surface* a, SDL_Surface* b, double fuzz);

}  // namespace testsupport
