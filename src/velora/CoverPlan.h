#pragma once
// What each draw of a frame leaves showing once the opaque rectangles drawn after it are on top:
// the frame's draws are told once before they are made, so a draw hidden whole is left out and a
// rectangle hidden in part is drawn only where it shows. Rectangles are output pixels.
#include <SDL.h>

#include <optional>
#include <span>
#include <vector>

namespace velora {

class CoverPlan {
 public:
  // Planning, one call a draw in the order they are made: the pixels it may touch, and the
  // part of them it paints opaque over anything below (empty when none).
  void add(const SDL_Rect& bounds, const SDL_Rect& opaque);
  // After the last add: what shows of each draw.
  void finish();
  // Forgets the plan; draws made then go whole.
  void clear();

  // Drawing, one call a draw in the same order, with the same bounds as planned: nothing when
  // it goes whole (as it stands, or the plan no longer fits the draws), else the parts of its
  // bounds that show, none when it is hidden whole.
  std::optional<std::span<const SDL_Rect>> next(const SDL_Rect& bounds);

  // Whether draws are being matched to a plan.
  bool active() const { return finished_ && !broken_; }
  // Draws planned, and those left out whole, in the plan made last.
  int planned() const { return static_cast<int>(draws_.size()); }
  int hidden() const { return hidden_; }

  // The parts of r that none of the covers take, as rectangles that do not overlap; nothing
  // when they come to more than MAX_PARTS.
  static std::optional<std::vector<SDL_Rect>> uncovered(const SDL_Rect& r,
                                                        const std::vector<SDL_Rect>& covers);
  static constexpr std::size_t MAX_PARTS = 16;

 private:
  struct Draw {
    SDL_Rect bounds, opaque;
    bool whole = true;
    std::size_t first = 0, count = 0;  // its parts in parts_
  };
  std::vector<Draw> draws_;
  std::vector<SDL_Rect> parts_;
  std::size_t cursor_ = 0;
  bool finished_ = false, broken_ = false;
  int hidden_ = 0;
};

}  // namespace velora
