#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>

#include "velora/App.h"
#include "velora/Stage.h"
#include "velora/Velora.h"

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

TEST(AppQuit, SigtermEndsTheLoopAndOnQuitRunsWhileTheFrameworkStands) {
  for (int sig : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(sig);
    velora::App app;
    int frames = 0;
    std::uint64_t framesAtQuit = 0;
    const int code = app.run(
        [&](velora::Velora& v) {
          v.stage().on(velora::DisplayObject::ENTER_FRAME, [&frames, sig](velora::Event&) {
            if (++frames == 3) std::raise(sig);
          });
        },
        [&](velora::Velora& v) { framesAtQuit = v.frameCount(); });
    EXPECT_EQ(code, 0);
    EXPECT_GE(framesAtQuit, 3u);
  }
}
