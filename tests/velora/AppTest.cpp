/*
 * Checks how SDL key codes are translated, and that a termination signal ends the main loop in an
 * orderly way. The signal test raises real signals in its own process, so a guard object first
 * sets their handling to a known state and restores it afterwards.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <csignal>
#include <iterator>

#include "velora/App.h"
#include "velora/Stage.h"
#include "velora/Velora.h"

TEST(AppKeyCodes, SdlKeysMapToTheCodesTheGameReads) {
  struct Case {
    int sdl;
    std::uint32_t code;
  };
  // Both shift keys share one code, and F5 stands for the keys without a code, which give 0.
  for (Case c : {Case{SDLK_a, 65}, Case{SDLK_z, 90}, Case{SDLK_0, 48}, Case{SDLK_9, 57},
                 Case{SDLK_BACKSPACE, 8}, Case{SDLK_LSHIFT, 16}, Case{SDLK_RSHIFT, 16},
                 Case{SDLK_SPACE, 32}, Case{SDLK_RETURN, 13}, Case{SDLK_F5, 0}})
    EXPECT_EQ(velora::App::keyCodeOf(c.sdl), c.code) << c.sdl;
}

namespace {

// SDL leaves a signal alone that the process inherited as ignored, as a job started in the
// background by a shell inherits SIGINT; the test needs both handled the default way and
// unblocked, and puts back what it found.
class DefaultSignals {
 public:
  DefaultSignals() {
    sigset_t both;
    sigemptyset(&both);
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
      sigaddset(&both, kSignals[i]);
      // The former action is kept at the signal's own index, where the destructor looks for it.
      sigaction(kSignals[i], &dfl, &saved_[i]);
    }
    // Takes just these two signals out of the mask but saves the whole former mask, which the
    // destructor sets again.
    sigprocmask(SIG_UNBLOCK, &both, &savedMask_);
  }
  ~DefaultSignals() {
    sigprocmask(SIG_SETMASK, &savedMask_, nullptr);
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
      sigaction(kSignals[i], &saved_[i], nullptr);
  }
  // A copy would restore the saved state a second time.
  DefaultSignals(const DefaultSignals&) = delete;
  DefaultSignals& operator=(const DefaultSignals&) = delete;

  static constexpr int kSignals[] = {SIGTERM, SIGINT};

 private:
  // The word struct is needed here, since sigaction is also the name of a function.
  struct sigaction saved_[std::size(kSignals)]{};
  sigset_t savedMask_{};
};

}  // namespace

TEST(AppQuit, SigtermEndsTheLoopAndOnQuitRunsWhileTheFrameworkStands) {
  // Declared before the app, so the default handling is in place when run starts and is undone
  // after the last app is gone.
  DefaultSignals signals;
  for (int sig : DefaultSignals::kSignals) {
    SCOPED_TRACE(sig);
    velora::App app;
    int frames = 0;
    std::uint64_t framesAtQuit = 0;
    const int code = app.run(
        [&](velora::Velora& v) {
          v.stage().on(velora::DisplayObject::ENTER_FRAME, [&frames, sig](velora::Event&) {
            // Equality makes the signal go out once, even if more frames play before the loop
            // ends.
            if (++frames == 3) std::raise(sig);
          });
        },
        [&](velora::Velora& v) { framesAtQuit = v.frameCount(); });
    EXPECT_EQ(code, 0);
    // Frames may still follow the one that raised the signal, so 3 is a lower bound.
    EXPECT_GE(framesAtQuit, 3u);
  }
}
