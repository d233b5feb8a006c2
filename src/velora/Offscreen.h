#pragma once
// A renderer that draws where no one sees it: SDL's software renderer into a surface, or a GPU
// renderer into a hidden window of the current display; what it drew is read back.
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace velora {

enum class RendererKind { Software, OpenGl, OpenGles2 };

class Offscreen {
 public:
  // "software", "opengl", "opengles2"; false for any other name.
  static bool kindByName(const std::string& name, RendererKind& kind);
  static const char* name(RendererKind kind);
  // Starts SDL's video on the current display for the GPU renderers; false, with SDL's error
  // saying why, where there is none or SDL runs a driver without a display.
  static bool startDisplay();

  // w x h pixels; null, with SDL's error set, when the renderer can't be made.
  static std::unique_ptr<Offscreen> open(RendererKind kind, int w, int h);
  ~Offscreen();
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  int width() const { return w_; }
  int height() const { return h_; }
  // What was drawn, as a new opaque RGBA32 surface (the caller frees it), as a window shows
  // it; null when it can't be read.
  SDL_Surface* readBack();

 private:
  Offscreen() = default;
  int w_ = 0, h_ = 0;
  SDL_Surface* surface_ = nullptr;  // the software renderer's pixels
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace velora
