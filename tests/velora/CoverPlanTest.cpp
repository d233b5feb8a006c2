/*
 * Checks the plan that spares drawing what later opaque draws hide. The static part cuts one
 * rectangle by a list of covers; the plan itself is filled with add, closed with finish, and then
 * asked with next for each draw in the same order. An answer without a value means the draw goes
 * whole, while an empty list means that nothing of it shows.
 */
#include <gtest/gtest.h>

#include <vector>

#include "velora/CoverPlan.h"

using velora::CoverPlan;

namespace {

// Overlapping parts would be counted twice, so the sum is meaningful only together with the
// overlap check.
long areaOf(const std::vector<SDL_Rect>& parts) {
  long a = 0;
  for (const SDL_Rect& r : parts) a += long(r.w) * r.h;
  return a;
}

// Parts that merely share an edge do not intersect in SDL's sense and pass.
bool overlap(const std::vector<SDL_Rect>& parts) {
  for (std::size_t i = 0; i < parts.size(); ++i)
    for (std::size_t j = i + 1; j < parts.size(); ++j)
      if (SDL_HasIntersection(&parts[i], &parts[j])) return true;
  return false;
}

}  // namespace

TEST(CoverPlan, WhatShowsOfARectangleUnderCovers) {
  const SDL_Rect screen{0, 0, 100, 200};
  struct Case {
    const char* what;
    std::vector<SDL_Rect> covers;
    long shown;
  };
  // With bars and a sheet, the sheet spans y 25..175 and runs 5 under each bar, so only 140 of its
  // rows count: 20000 - 6000 - 11200 = 2800. The two overlapping covers leave x 60..100, y
  // 100..200, which is 40 * 100.
  const Case cases[] = {
      {"no cover", {}, 100 * 200},
      {"covered whole", {{-5, -5, 200, 300}}, 0},
      {"a sheet in the middle", {{10, 20, 80, 160}}, 100 * 200 - 80 * 160},
      {"bars above and below and a sheet between",
       {{0, 0, 100, 30}, {0, 170, 100, 30}, {10, 25, 80, 150}},
       100 * 200 - 100 * 30 * 2 - 80 * 140},
      {"overlapping covers count once", {{0, 0, 60, 200}, {40, 0, 60, 100}}, 40 * 100},
      {"a cover beside it", {{100, 0, 50, 200}}, 100 * 200},
  };
  for (const Case& c : cases) {
    auto parts = CoverPlan::uncovered(screen, c.covers);
    ASSERT_TRUE(parts) << c.what;
    EXPECT_EQ(areaOf(*parts), c.shown) << c.what;
    EXPECT_FALSE(overlap(*parts)) << c.what;
    for (const SDL_Rect& p : *parts) {
      SDL_Rect inside;
      // An intersection with the screen equal to the part itself shows that the part lies wholly
      // inside.
      EXPECT_TRUE(SDL_IntersectRect(&p, &screen, &inside) && SDL_RectEquals(&inside, &p)) << c.what;
      for (const SDL_Rect& cover : c.covers)
        EXPECT_FALSE(SDL_HasIntersection(&p, &cover)) << c.what;
    }
  }
  // A rectangle shredded into more parts than are worth drawing goes whole.
  std::vector<SDL_Rect> dots;
  // The dots step 5 across and 9 down, so no two share a row or a column.
  for (int i = 0; i < 20; ++i) dots.push_back({5 + 5 * i, 5 + 9 * i, 2, 2});
  EXPECT_FALSE(CoverPlan::uncovered(screen, dots));
}

TEST(CoverPlan, DrawsAreCutOnlyByOpaqueOnesAfterThem) {
  CoverPlan plan;
  const SDL_Rect back{0, 0, 100, 100}, veil{0, 0, 100, 100}, sheet{10, 10, 80, 80},
      label{20, 20, 10, 10};
  // The first rectangle is the area drawn, the second the part of it that is opaque; a zero
  // rectangle covers nothing.
  plan.add(back, back);           // opaque, but under everything
  plan.add(veil, {0, 0, 0, 0});   // see-through
  plan.add(sheet, sheet);         // opaque
  plan.add(label, {0, 0, 0, 0});  // on the sheet
  plan.add({0, 0, 100, 5}, {0, 0, 100, 5});
  plan.finish();
  auto first = plan.next(back);
  ASSERT_TRUE(first);
  // The strip ends at y 5 and the sheet begins at 10, so both are taken off in full: 10000 - 6400
  // - 500 = 3100. The back's own opaque area does not count against itself.
  EXPECT_EQ(areaOf({first->begin(), first->end()}), 100 * 100 - 80 * 80 - 100 * 5);
  auto second = plan.next(veil);
  ASSERT_TRUE(second);
  EXPECT_EQ(areaOf({second->begin(), second->end()}), areaOf({first->begin(), first->end()}));
  // Nothing above the sheet lies over it: it goes whole, as do the draws above it.
  EXPECT_FALSE(plan.next(sheet));
  EXPECT_FALSE(plan.next(label));
  EXPECT_FALSE(plan.next({0, 0, 100, 5}));
  EXPECT_FALSE(plan.next(back)) << "past the plan's last draw";
  EXPECT_FALSE(plan.active());
}

TEST(CoverPlan, ADrawHiddenWholeAndAFrameThatStrays) {
  CoverPlan plan;
  plan.add({10, 10, 10, 10}, {0, 0, 0, 0});
  plan.add({30, 30, 10, 10}, {0, 0, 0, 0});
  plan.add({0, 0, 50, 50}, {0, 0, 50, 50});
  plan.finish();
  // The first two draws lie inside the 50 x 50 opaque one added after them.
  EXPECT_EQ(plan.hidden(), 2);
  auto hidden = plan.next({10, 10, 10, 10});
  ASSERT_TRUE(hidden);
  EXPECT_TRUE(hidden->empty());
  // A draw the plan did not expect: it and the rest of the frame go whole.
  EXPECT_FALSE(plan.next({31, 30, 10, 10}));
  EXPECT_FALSE(plan.active());
  // This rectangle was planned, but the mismatch before it has already ended the plan.
  EXPECT_FALSE(plan.next({0, 0, 50, 50}));
  // A plan cleared draws everything whole.
  plan.clear();
  EXPECT_FALSE(plan.next({10, 10, 10, 10}));
}
