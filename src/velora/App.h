#pragma once
// The desktop window and main loop: SDL events in, virtual time forward, frames out.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace velora {

class Velora;

class App {
 public:
  struct Options {
    std::string title = "Tycoon";
    int windowWidth = 540;  // logical window size (points); high-DPI screens get more pixels
    int windowHeight = 960;
    double stageWidth = 540;
    double stageHeight = 960;
    // Called after each frame is shown (the start-up benchmark watches for the game's first).
    std::function<void()> onFrameShown;
  };

  App();
  explicit App(Options options);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Opens the window, makes the framework, calls onStart once, then runs until the window
  // closes, SIGTERM or SIGINT arrives, or quit() is called; then calls onQuit while the
  // framework still stands. Returns the process exit code.
  int run(const std::function<void(Velora&)>& onStart,
          const std::function<void(Velora&)>& onQuit = {});
  void quit() { running_ = false; }

  // SDL's key to the key code the game reads (letters as capitals, Backspace 8, Shift 16...).
  static std::uint32_t keyCodeOf(int sdlKey);
  // The characters of UTF-8 text, as text input brings them.
  static std::u32string characters(const char* utf8);

 private:
  struct Window;
  void pump(Velora& v);
  void handle(Velora& v, const void* sdlEvent);

  Options options_;
  std::unique_ptr<Window> window_;
  bool running_ = false;
  std::u32string typed_;  // characters of text input not yet delivered with a key-up
  std::int64_t fingerId_ = -1;
};

}  // namespace velora
