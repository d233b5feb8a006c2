// The game's executable: window, renderer and main loop.
#include <cstdio>
#include <cstring>
#include <memory>

#include "Main.h"
#include "MainVelora.h"
#include "platform/Device.h"
#include "velora/App.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--lang") == 0 && i + 1 < argc) {
      platform::Device::overrideLanguage(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: tycoon [--lang CODE]\n");
      return 2;
    }
  }
  velora::App app;
  // The stage owns the root, so the game is torn down with the framework.
  int code = app.run([](velora::Velora& v) { Main::start(v); });
  Main::velora = nullptr;
  Main::animClock = nullptr;
  return code;
}
