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
  std::shared_ptr<MainVelora> root;
  return app.run([&root](velora::Velora& v) { root = Main::start(v); });
}
