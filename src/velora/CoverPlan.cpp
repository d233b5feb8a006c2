/*
 * Works out which pixels of a planned draw stay visible under later opaque rectangles, so hidden
 * work can be skipped. Draws are recorded in order, then finish walks them backwards, collecting
 * covers and storing the visible pieces as slices of one shared list. While drawing, next replays
 * the plan through a cursor, so calls must come in the planned order with the same bounds.
 */
#include "velora/CoverPlan.h"

#include <algorithm>

namespace velora {

namespace {

bool empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

bool same(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// r less c: the bands above and below c, then the parts left and right of it between them.
void subtract(const SDL_Rect& r, const SDL_Rect& c, std::vector<SDL_Rect>& out) {
  // For r {0,0,10,10} and c {2,3,4,5} this gives {0,0,10,3}, {0,8,10,2}, {0,3,2,5} and {6,3,4,5}:
  // 80 pixels, the 100 of r less the 20 covered.
  SDL_Rect overlap;
  if (!SDL_IntersectRect(&r, &c, &overlap)) {
    out.push_back(r);
    return;
  }
  const int top = overlap.y, bottom = overlap.y + overlap.h;
  if (top > r.y) out.push_back({r.x, r.y, r.w, top - r.y});
  if (bottom < r.y + r.h) out.push_back({r.x, bottom, r.w, r.y + r.h - bottom});
  if (overlap.x > r.x) out.push_back({r.x, top, overlap.x - r.x, overlap.h});
  if (overlap.x + overlap.w < r.x + r.w)
    out.push_back({overlap.x + overlap.w, top, r.x + r.w - overlap.x - overlap.w, overlap.h});
}

}  // namespace

std::optional<std::vector<SDL_Rect>> CoverPlan::uncovered(const SDL_Rect& r,
                                                          const std::vector<SDL_Rect>& covers) {
  std::vector<SDL_Rect> parts, next;
  if (!empty(r)) parts.push_back(r);
  for (const SDL_Rect& c : covers) {
    if (parts.empty()) break;
    next.clear();
    for (const SDL_Rect& p : parts) subtract(p, c, next);
    // The limit applies after each cover, so a count that later covers would have reduced still
    // gives up here.
    if (next.size() > MAX_PARTS) return std::nullopt;
    parts.swap(next);
  }
  return parts;
}

void CoverPlan::add(const SDL_Rect& bounds, const SDL_Rect& opaque) {
  draws_.push_back({bounds, opaque});
}

void CoverPlan::finish() {
  // From the last draw down: each is cut by the covers of those above it, then adds its own.
  std::vector<SDL_Rect> covers;
  parts_.clear();
  hidden_ = 0;
  for (auto d = draws_.rbegin(); d != draws_.rend(); ++d) {
    if (!covers.empty()) {
      auto parts = uncovered(d->bounds, covers);
      // A draw stays whole when nothing cuts it or when it splits into too many parts; the latter
      // paints some hidden pixels but shows the same picture.
      if (parts && !(parts->size() == 1 && same(parts->front(), d->bounds))) {
        d->whole = false;
        // An index survives parts_ growing, where a pointer would not.
        d->first = parts_.size();
        d->count = parts->size();
        parts_.insert(parts_.end(), parts->begin(), parts->end());
        if (parts->empty()) ++hidden_;
      }
    }
    if (empty(d->opaque)) continue;
    if (std::any_of(covers.begin(), covers.end(),
                    [&](const SDL_Rect& c) { return contains(c, d->opaque); }))
      continue;
    // Covers inside the new one add nothing, and dropping them spares later cuts.
    std::erase_if(covers, [&](const SDL_Rect& c) { return contains(d->opaque, c); });
    covers.push_back(d->opaque);
  }
  cursor_ = 0;
  finished_ = true;
  broken_ = false;
}

void CoverPlan::clear() {
  draws_.clear();
  parts_.clear();
  cursor_ = 0;
  finished_ = broken_ = false;
  hidden_ = 0;
}

std::optional<std::span<const SDL_Rect>> CoverPlan::next(const SDL_Rect& bounds) {
  if (!finished_ || broken_) return std::nullopt;
  if (cursor_ >= draws_.size() || !same(draws_[cursor_].bounds, bounds)) {
    // Something drew otherwise than planned: the rest of the frame goes whole.
    broken_ = true;
    return std::nullopt;
  }
  const Draw& d = draws_[cursor_++];
  // No value means draw it whole, while an empty span means skip it.
  if (d.whole) return std::nullopt;
  return std::span<const SDL_Rect>(parts_.data() + d.first, d.count);
}

}  // namespace velora
