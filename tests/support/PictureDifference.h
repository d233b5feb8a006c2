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
// its range, unless an edge moved: each picture has the other's colour within two pixels, as
// smoothing, anti-aliasing and rounding to whole texels place two renderers' edges up to a
// pixel or two apart. Pictures of different sizes differ everywhere.
PictureDifference comparePictures(SDL_Surface* a, SDL_Surface* b, double fuzz);

}  // namespace testsupport
