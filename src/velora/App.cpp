/*
 * Opens an SDL window with a renderer and drives the framework from it. Each pass of the loop in
 * run() hands over the waiting events, moves the clock on by the time measured, then paints and
 * presents a frame. handle() turns SDL events into framework calls, with positions in output
 * pixels. Typed text and the tracked finger are kept between events, because a character may wait
 * for a key release and a touch spans several events.
 */
#include "velora/App.h"

#include <SDL.h>

#include <cstdio>

#include "velora/Clock.h"
#include "velora/SdlPainter.h"
#include "velora/Velora.h"

namespace velora {

// Owns both SDL handles. The renderer is destroyed before the window it draws to, and either may
// be null when start-up failed halfway.
struct App::Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  bool vsync = false;
  int refreshHz = 60;
  ~Window() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }
  // Output pixels per window point (2 on a high-DPI screen).
  double pixelRatioX() const {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    // A window 540 points wide with 1080 output pixels gives 2; a width of 0 gives 1 instead of a
    // division by zero.
    return w > 0 ? double(pw) / w : 1;
  }
  double pixelRatioY() const {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    return h > 0 ? double(ph) / h : 1;
  }
};

// The first byte tells how many continuation bytes follow, and each adds six bits: C3 A9 gives 3,
// then 3 * 64 + 0x29 = 0xE9. A sequence cut short ends at the first byte that is no continuation,
// so the loop can't step over the terminating zero.
std::u32string App::characters(const char* utf8) {
  std::u32string out;
  const auto* p = reinterpret_cast<const unsigned char*>(utf8);
  while (*p) {
    char32_t c = *p;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    c &= extra == 3 ? 0x07 : extra == 2 ? 0x0F : extra == 1 ? 0x1F : 0x7F;
    ++p;
    for (int i = 0; i < extra && (*p & 0xC0) == 0x80; ++i, ++p) c = (c << 6) | (*p & 0x3F);
    out.push_back(c);
  }
  return out;
}

App::App() : App(Options{}) {}
App::App(Options options) : options_(std::move(options)) {}
// Defined here because the unique_ptr needs the complete Window type to delete it.
App::~App() = default;

std::uint32_t App::keyCodeOf(int key) {
  // SDL's letter keys have lower-case codes, so 'c' (99) becomes 'C' (67). Digits keep their own
  // code, and a key not listed below gives 0.
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<std::uint32_t>(key - SDLK_a + 'A');
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<std::uint32_t>(key);
  switch (key) {
    case SDLK_BACKSPACE:
      return 8;
    case SDLK_TAB:
      return 9;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return 13;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return 16;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return 17;
    case SDLK_ESCAPE:
      return 27;
    case SDLK_SPACE:
      return 32;
    case SDLK_LEFT:
      return 37;
    case SDLK_UP:
      return 38;
    case SDLK_RIGHT:
      return 39;
    case SDLK_DOWN:
      return 40;
    case SDLK_DELETE:
      return 46;
    default:
      return 0;
  }
}

int App::run(const std::function<void(Velora&)>& onStart,
             const std::function<void(Velora&)>& onQuit) {
  // Keeps SDL from making finger events out of mouse events, which would deliver one click twice.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // SDL turns SIGTERM and SIGINT into a quit event, so a killed game still runs onQuit.
  SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "0", SDL_HINT_OVERRIDE);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "can't start SDL: %s\n", SDL_GetError());
    return 1;
  }
  // The software renderer's frames go to the window as they are, not through a GL texture:
  // that would load the GL libraries and pay a GL present per frame for nothing.
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (driver && SDL_strcasecmp(driver, "software") == 0)
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  window_ = std::make_unique<Window>();
  window_->window = SDL_CreateWindow(
      options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.windowWidth,
      options_.windowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_->window) {
    std::fprintf(stderr, "can't open the window: %s\n", SDL_GetError());
    window_.reset();
    SDL_Quit();
    return 1;
  }
  window_->renderer =
      SDL_CreateRenderer(window_->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Only the accelerated renderer counts as synchronized; with the software fallback the loop
  // paces itself.
  window_->vsync = window_->renderer != nullptr;
  if (!window_->renderer) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_->renderer = SDL_CreateRenderer(window_->window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!window_->renderer) {
    std::fprintf(stderr, "can't make a renderer: %s\n", SDL_GetError());
    window_.reset();
    SDL_Quit();
    return 1;
  }
  SDL_DisplayMode mode;
  // A rate of 0 means SDL doesn't know it, and the default of 60 stays.
  if (SDL_GetWindowDisplayMode(window_->window, &mode) == 0 && mode.refresh_rate > 0)
    window_->refreshHz = mode.refresh_rate;
  SDL_StopTextInput();  // only while the game asks for the keyboard

  int pw = 0, ph = 0;
  SDL_GetRendererOutputSize(window_->renderer, &pw, &ph);
  int code = 0;
  {
    // The framework and the painter live in this inner block so that both are gone before the
    // renderer is destroyed and SDL shuts down.
    Velora v(options_.stageWidth, options_.stageHeight, pw, ph, &Clock::current());
    v.stage().setSoftKeyboardHandler([](bool show) {
      if (show)
        SDL_StartTextInput();
      else
        SDL_StopTextInput();
    });
    SdlPainter painter(window_->renderer);
    onStart(v);
    running_ = true;
    Uint64 freq = SDL_GetPerformanceFrequency();
    // Read after onStart, so the time spent loading isn't counted into the first frame.
    Uint64 last = SDL_GetPerformanceCounter();
    while (running_) {
      pump(v);
      Uint64 now = SDL_GetPerformanceCounter();
      double ms = double(now - last) * 1000.0 / double(freq);
      last = now;
      Clock::current().advanceReal(ms);
      painter.paintFrame(v);
      SDL_RenderPresent(window_->renderer);
      if (options_.onFrameShown) options_.onFrameShown();
      if (!window_->vsync) {
        // Without vsync, pace drawing to the display's rate ourselves.
        double budget = 1000.0 / window_->refreshHz;
        double spent = double(SDL_GetPerformanceCounter() - now) * 1000.0 / double(freq);
        // At 60 Hz the budget is about 16.67 ms: a frame that took 5 ms waits 11, as the fraction
        // is cut off. A frame over budget doesn't wait.
        if (spent < budget) SDL_Delay(static_cast<Uint32>(budget - spent));
      }
    }
    if (onQuit) onQuit(v);
  }
  window_.reset();
  SDL_Quit();
  return code;
}

void App::pump(Velora& v) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(v, &e);
}

void App::handle(Velora& v, const void* raw) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
  // Mouse positions come in window points and are scaled by these ratios; finger positions come as
  // fractions of the window and are multiplied by the output size. With 1080 pixels across 540
  // points, mouse x 270 and finger x 0.5 both give 540.
  double rx = window_->pixelRatioX(), ry = window_->pixelRatioY();
  int pw = 0, ph = 0;
  SDL_GetRendererOutputSize(window_->renderer, &pw, &ph);
  switch (e.type) {
    case SDL_QUIT:
      running_ = false;
      break;
    case SDL_MOUSEBUTTONDOWN:
      // SDL also makes mouse events out of touches; they are skipped here because the finger cases
      // below deliver those touches.
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        v.touchDown(e.button.x * rx, e.button.y * ry, PointerKind::Mouse);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        v.touchMove(e.motion.x * rx, e.motion.y * ry, PointerKind::Mouse);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        v.touchUp(e.button.x * rx, e.button.y * ry, PointerKind::Mouse);
      break;
    case SDL_FINGERDOWN:
      // The first finger down is touch 0; others are ignored until it lifts.
      if (fingerId_ < 0) {
        fingerId_ = e.tfinger.fingerId;
        v.touchDown(e.tfinger.x * pw, e.tfinger.y * ph, PointerKind::Finger);
      }
      break;
    case SDL_FINGERMOTION:
      if (e.tfinger.fingerId == fingerId_)
        v.touchMove(e.tfinger.x * pw, e.tfinger.y * ph, PointerKind::Finger);
      break;
    case SDL_FINGERUP:
      if (e.tfinger.fingerId == fingerId_) {
        // -1 means no finger is tracked, so the next one to go down starts a new touch.
        fingerId_ = -1;
        v.touchUp(e.tfinger.x * pw, e.tfinger.y * ph, PointerKind::Finger);
      }
      break;
    case SDL_MOUSEWHEEL: {
      int dy = e.wheel.y;
      // A flipped wheel reports the opposite sign, so it is turned back to give one direction on
      // all settings.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dy = -dy;
      if (dy != 0) v.wheel(dy);
      break;
    }
    case SDL_TEXTINPUT: {
      std::u32string chars = characters(e.text.text);
      // One character waits for its key's release; the rest (input methods) go at once.
      for (size_t i = 0; i < chars.size(); ++i) {
        // At most one character waits. While a key is held down, its repeats find the place taken
        // and are sent at once with key code 0.
        if (i == 0 && typed_.empty())
          typed_.push_back(chars[i]);
        else
          v.keyUp(0, chars[i]);
      }
      break;
    }
    case SDL_KEYUP: {
      std::uint32_t key = keyCodeOf(e.key.keysym.sym);
      std::uint32_t ch = 0;
      // Releasing Shift (16) leaves the waiting character alone; otherwise a capital whose Shift
      // is let go first would arrive with Shift's key code.
      if (!typed_.empty() && key != 16) {
        ch = typed_.front();
        typed_.clear();
      } else if (key == 8 || key == 13 || key == 32) {
        // With no text waiting, Backspace, Enter and Space bring their own code as the character.
        ch = key;
      } else if (e.key.keysym.sym >= 32 && e.key.keysym.sym < 127 && key != 16) {
        ch = static_cast<std::uint32_t>(e.key.keysym.sym);
        // Shift turns 'a' (97) into 'A' (65); other characters stay as the unshifted key.
        if (ch >= 'a' && ch <= 'z' && (e.key.keysym.mod & KMOD_SHIFT)) ch -= 32;
      }
      v.keyUp(key, ch);
      break;
    }
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // Takes the renderer's output size, since the event itself carries window points.
          v.resize(pw, ph);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          // Minimizing can bring both events, so the check on active() keeps the second from
          // deactivating again.
          if (v.active()) v.deactivate();
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          if (!v.active()) v.activate();
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

}  // namespace velora
