#pragma once
// Drawing with each of SDL's renderers for the tests that compare them; the GPU ones are
// skipped where there is no display.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "velora/Offscreen.h"

namespace rendertest {

struct FreeSurface {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, FreeSurface>;

inline const velora::RendererKind kAllRenderers[] = {
    velora::RendererKind::Software, velora::RendererKind::OpenGl, velora::RendererKind::OpenGles2};
inline const velora::RendererKind kGpuRenderers[] = {velora::RendererKind::OpenGl,
                                                     velora::RendererKind::OpenGles2};

inline std::string rendererName(const testing::TestParamInfo<velora::RendererKind>& info) {
  return velora::Offscreen::name(info.param);
}

// Skips the test where a GPU renderer has no display to draw on.
#define SKIP_WITHOUT_DISPLAY(kind)                                                    \
  if ((kind) != velora::RendererKind::Software && !velora::Offscreen::startDisplay()) \
  GTEST_SKIP() << SDL_GetError()

}  // namespace rendertest
