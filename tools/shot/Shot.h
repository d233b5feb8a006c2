#pragma once
// One screenshot: a scene built in a fresh framework on a virtual clock, played as a player
// plays it (taps and drags in window pixels, typed keys, waits), then drawn.
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "platform/AdNetwork.h"
#include "velora/Clock.h"
#include "velora/Offscreen.h"

struct SDL_Surface;

namespace velora {
class DisplayObject;
class Velora;
}  // namespace velora

namespace shot {

struct Step {
  enum class Kind { Wait, Tap, Drag, Key };
  Kind kind = Kind::Wait;
  double ms = 0;                          // a wait
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a tap at (x1, y1), a drag on to (x2, y2)
  std::string text;                       // keys typed, UTF-8

  static Step wait(double ms) { return {Kind::Wait, ms, 0, 0, 0, 0, {}}; }
  static Step tap(double x, double y) { return {Kind::Tap, 0, x, y, 0, 0, {}}; }
  static Step drag(double x1, double y1, double x2, double y2) {
    return {Kind::Drag, 0, x1, y1, x2, y2, {}};
  }
  static Step keys(std::string text) { return {Kind::Key, 0, 0, 0, 0, 0, std::move(text)}; }
};

class Shot {
 public:
  struct Options {
    std::string scene;
    int windowW = 540, windowH = 960;
    // Canvas units; 0 gives the canvas the game fits to that window.
    double stageW = 0, stageH = 0;
    std::string lang = "en";
    // Where each tap's point in canvas units is told, or nowhere.
    std::FILE* log = nullptr;
  };

  // A tap holds this long before it lifts; a drag takes about 0.3 s.
  static constexpr int TAP_FRAMES = 4;
  static constexpr int DRAG_FRAMES = 18;

  // Builds the scene and plays its first frame; null, with `error` said, for a scene that
  // doesn't exist.
  static std::unique_ptr<Shot> open(const Options& options, std::string& error);
  ~Shot();
  Shot(const Shot&) = delete;
  Shot& operator=(const Shot&) = delete;

  void play(const Step& step);
  // Taps the middle of o as a finger does, holding TAP_FRAMES frames on the current clock:
  // for scenes that open their own pages.
  static void tapOn(velora::Velora& v, const velora::DisplayObject& o);
  // The frame as the window shows it now (the caller frees it); null, with SDL's error set,
  // when it can't be drawn.
  SDL_Surface* render(velora::RendererKind kind);
  velora::Velora& framework() { return *velora_; }

 private:
  Shot() = default;
  void frames(int n);

  Options options_;
  velora::Clock clock_;
  // The ad network the caller had; a scene may script its own.
  platform::AdNetwork::Factory ads_;
  std::unique_ptr<velora::Velora> velora_;
};

}  // namespace shot
