#include <SDL.h>
#include <gtest/gtest.h>

#include "velora/App.h"

TEST(AppKeyCodes, SdlKeysMapToTheCodesTheGameReads) {
  struct Case {
    int sdl;
    std::uint32_t code;
  };
  for (Case c : {Case{SDLK_a, 65}, Case{SDLK_z, 90}, Case{SDLK_0, 48}, Case{SDLK_9, 57},
                 Case{SDLK_BACKSPACE, 8}, Case{SDLK_LSHIFT, 16}, Case{SDLK_RSHIFT, 16},
                 Case{SDLK_SPACE, 32}, Case{SDLK_RETURN, 13}, Case{SDLK_F5, 0}})
    EXPECT_EQ(velora::App::keyCodeOf(c.sdl), c.code) << c.sdl;
}
