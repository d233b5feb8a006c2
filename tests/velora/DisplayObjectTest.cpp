/*
 * Checks the geometry and the tree of display objects: bounds and point conversion between spaces,
 * hit tests, masks, and how sprites hold their children. Expected boxes are worked out by hand
 * from position, rotation, scale and pivot. The hit cases share one stage whose objects lie apart,
 * so that each probe point tells about a single object. Child handling is followed through a
 * sequence of changes in which each step builds on the order left by the one before.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "support/CaseName.h"
#include "velora/Canvas.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"
#include "velora/Stage.h"

using namespace velora;

namespace {

constexpr double PI = std::numbers::pi;

// Sines and cosines of the turns leave tiny rounding errors, hence a tolerance instead of
// equality.
void expectRect(const Rect& r, double x, double y, double w, double h) {
  EXPECT_NEAR(r.x, x, 1e-9);
  EXPECT_NEAR(r.y, y, 1e-9);
  EXPECT_NEAR(r.width, w, 1e-9);
  EXPECT_NEAR(r.height, h, 1e-9);
}

TEST(DisplayObject, BoundsAfterRotationScaleAndPivot) {
  auto parent = std::make_shared<Sprite>();
  auto q = std::make_shared<Quad>(100, 50);
  parent->addChild(q);
  q->setPosition(10, 20);
  q->setRotation(PI / 2);  // a quarter turn clockwise on screen
  // A quarter turn takes (x, y) to (-y, x), so the 100 x 50 quad spans x -50..0 and y 0..100
  // before the position (10, 20) is added.
  expectRect(q->getBounds(parent.get()), -40, 20, 50, 100);
  // Width and height are those of the turned box, so the two sides have changed places.
  EXPECT_NEAR(q->width(), 50, 1e-9);
  EXPECT_NEAR(q->height(), 100, 1e-9);

  q->setRotation(PI / 4);
  // At 45 degrees both sides project onto the x axis, each shortened by the square root of 2: 150
  // / 1.414 is about 106.07.
  double side = (100 + 50) / std::sqrt(2.0);
  EXPECT_NEAR(q->getBounds(parent.get()).width, side, 1e-9);

  q->setRotation(0);
  q->setPivot(50, 25);
  q->setScaleX(-2);  // mirrored about its pivot
  // Local x 0..100 less the pivot is -50..50, doubled and mirrored 100..-100, and moved by 10
  // gives -90..110. In y, -25..25 moved by 20 gives -5..45.
  expectRect(q->getBounds(parent.get()), -90, -5, 200, 50);
  q->setWidth(100);  // keeps the mirror
  // The width was 200, so asking for 100 halves the scale from -2 to -1.
  EXPECT_DOUBLE_EQ(q->scaleX(), -1);
  // In the object's own space its position, scale and pivot do not apply.
  expectRect(q->getBounds(q.get()), 0, 0, 100, 50);
}

TEST(DisplayObject, BoundsAndConversionBetweenUnrelatedSpaces) {
  auto root = std::make_shared<Sprite>();
  auto a = std::make_shared<Sprite>();
  auto b = std::make_shared<Sprite>();
  auto q = std::make_shared<Quad>(10, 10);
  root->addChild(a);
  root->addChild(b);
  a->addChild(q);
  a->setPosition(100, 0);
  // The 10 x 10 quad now covers 100..120 by 0..20 in root's space, the space that joins a and b.
  a->setScale(2);
  b->setPosition(0, 50);
  b->setRotation(PI);
  // Half a turn about b's origin: the quad's stage box 100..120 x 0..20 lands at
  // -120..-100 x 30..50 in b's space.
  expectRect(q->getBounds(b.get()), -120, 30, 20, 20);
  // (5, 5) doubled and moved by 100 in x is (110, 10); the way back must undo both.
  Point g = q->localToGlobal({5, 5});
  EXPECT_NEAR(g.x, 110, 1e-9);
  EXPECT_NEAR(g.y, 10, 1e-9);
  Point back = q->globalToLocal(g);
  EXPECT_NEAR(back.x, 5, 1e-9);
  EXPECT_NEAR(back.y, 5, 1e-9);
  // An empty sprite is a point at its origin.
  expectRect(std::make_shared<Sprite>()->getBounds(nullptr), 0, 0, 0, 0);
}

struct HitCase {
  const char* what;
  double x, y;
  const char* expected;  // name of the object hit, "" for none
};
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.what; }

class HitTest : public ::testing::TestWithParam<HitCase> {
 protected:
  // No two objects overlap, so the order in which they are added has no bearing on the results.
  void SetUp() override {
    stage = std::make_shared<Stage>(400, 400);
    auto scaled = std::make_shared<Quad>(10, 10);
    scaled->setName("scaled");
    scaled->setPosition(100, 100);
    scaled->setScale(3);  // 100..130
    auto rotated = std::make_shared<Quad>(100, 10);
    rotated->setName("rotated");
    rotated->setPosition(200, 0);
    rotated->setRotation(PI / 2);  // now covers x 190..200, y 0..100
    auto clear = std::make_shared<Quad>(50, 50);
    clear->setName("clear");
    clear->setPosition(300, 300);
    clear->setAlpha(0);
    auto hidden = std::make_shared<Quad>(50, 50);
    hidden->setName("hidden");
    hidden->setPosition(0, 300);
    hidden->setVisible(false);
    auto untouchable = std::make_shared<Quad>(50, 50);
    untouchable->setName("untouchable");
    untouchable->setPosition(100, 300);
    untouchable->setTouchable(false);
    // A triangle and a circle on an invisible-fill canvas.
    auto shape = std::make_shared<Canvas>();
    shape->setName("shape");
    // The fill's alpha is 0, so the hits on this shape come from its outline and not from anything
    // seen.
    shape->beginFill(0xff0000, 0);
    shape->drawPolygon({{0, 200}, {100, 200}, {0, 260}});
    shape->drawCircle(250, 230, 20);
    shape->endFill();
    for (auto& o : std::initializer_list<std::shared_ptr<DisplayObject>>{
             scaled, rotated, clear, hidden, untouchable, shape})
      stage->addChild(o);
  }
  std::shared_ptr<Stage> stage;
};

TEST_P(HitTest, FindsTheRightObject) {
  const HitCase& c = GetParam();
  DisplayObject* hit = stage->hitTest({c.x, c.y});
  ASSERT_NE(hit, nullptr);
  // A point that meets no child yields the stage itself, which the cases write as an empty name.
  std::string name = hit == stage.get() ? "" : hit->name();
  EXPECT_EQ(name, c.expected) << c.what;
}

// The triangle's slanted side is at y 206 where x is 90, so (90, 250) is beyond it though inside
// the bounds. The circle's corner point is 17 off the centre both ways, about 24 away against a
// radius of 20, while (262, 230) is 12 away.
INSTANTIATE_TEST_SUITE_P(
    Cases, HitTest,
    ::testing::Values(HitCase{"inside the scaled quad", 129, 129, "scaled"},
                      HitCase{"just past the scaled quad", 131, 115, ""},
                      HitCase{"inside the turned quad", 195, 90, "rotated"},
                      HitCase{"where the turned quad was before turning", 250, 5, ""},
                      HitCase{"alpha 0 still hits", 320, 320, "clear"},
                      HitCase{"invisible is not hit", 10, 310, ""},
                      HitCase{"untouchable is not hit", 110, 310, ""},
                      HitCase{"inside the triangle", 10, 210, "shape"},
                      HitCase{"in the canvas bounds, outside the triangle", 90, 250, ""},
                      HitCase{"inside the circle", 262, 230, "shape"},
                      HitCase{"in the circle's box corner", 233, 213, ""}),
    [](const auto& info) { return testsupport::caseName(info.param.what); });

TEST(DisplayObject, MaskLimitsHitsAndIsNeverHitItself) {
  auto stage = std::make_shared<Stage>(200, 200);
  auto layer = std::make_shared<Sprite>();
  auto content = std::make_shared<Quad>(100, 100);
  auto mask = std::make_shared<Quad>(50, 50);
  stage->addChild(layer);
  layer->addChild(content);
  layer->addChild(mask);  // on top, but a mask takes no touches
  layer->setMask(mask);
  EXPECT_EQ(stage->hitTest({10, 10}), content.get());
  // The point is inside the content but outside the 50 x 50 mask, so the touch falls through to
  // the stage.
  EXPECT_EQ(stage->hitTest({70, 70}), stage.get());
  layer->setMask(nullptr);
  // Once it no longer serves as mask, the quad is an ordinary child again and, being on top, takes
  // the hit.
  EXPECT_EQ(stage->hitTest({10, 10}), mask.get());
}

TEST(Sprite, ChildManagementKeepsOrderAndOwnership) {
  auto s = std::make_shared<Sprite>();
  auto other = std::make_shared<Sprite>();
  std::vector<std::shared_ptr<Quad>> q;
  for (int i = 0; i < 4; ++i) {
    q.push_back(std::make_shared<Quad>());
    q.back()->setName("q" + std::to_string(i));
  }
  s->addChild(q[0]);
  s->addChild(q[1]);
  s->addChildAt(q[2], 0);
  s->addChildAt(q[3], 99);  // clamped to the end
  // The order is now q2, q0, q1, q3.
  EXPECT_EQ(s->getChildIndex(q[2].get()), 0);
  EXPECT_EQ(s->getChildAt(3), q[3].get());
  EXPECT_EQ(s->getChildByName("q1"), q[1].get());
  // Moves q3 to the front and shifts the rest back: q3, q2, q0, q1.
  s->setChildIndex(q[3].get(), 0);
  EXPECT_EQ(s->getChildAt(0), q[3].get());
  other->addChild(q[3]);  // moves it
  EXPECT_EQ(s->numChildren(), 3);
  EXPECT_EQ(q[3]->parent(), other.get());
  EXPECT_FALSE(s->contains(q[3].get()));
  s->addChild(other);
  // Looks below the direct children too: q3 is a child of other, which is now a child of s.
  EXPECT_TRUE(s->contains(q[3].get()));
  // Since other already sits in s, accepting this would close a loop in the tree; the call must
  // leave s without a parent.
  other->addChild(s);  // an ancestor can't become a child
  EXPECT_EQ(s->parent(), nullptr);

  std::weak_ptr<Quad> weak = q[0];
  // Drops the test's own reference, so the sprite is the last owner and removing the children must
  // free the quad.
  q[0].reset();
  s->removeChildren();
  EXPECT_EQ(s->numChildren(), 0);
  EXPECT_TRUE(weak.expired());
  // This quad is still held by the vector and lives on, but its link to the former parent must be
  // gone.
  EXPECT_EQ(q[1]->parent(), nullptr);
  // An index out of range gives null, for looking up as for removing.
  EXPECT_EQ(s->getChildAt(0), nullptr);
  EXPECT_EQ(s->removeChildAt(5), nullptr);
}

TEST(Sprite, TouchGroupTakesTheHitForItsSubtree) {
  auto s = std::make_shared<Sprite>();
  auto q = std::make_shared<Quad>(10, 10);
  s->addChild(q);
  EXPECT_EQ(s->hitTest({5, 5}), q.get());
  s->setTouchGroup(true);
  EXPECT_EQ(s->hitTest({5, 5}), s.get());
  // The group answers for its children but gains no area of its own: past the 10 x 10 quad there
  // is still no hit.
  EXPECT_EQ(s->hitTest({15, 5}), nullptr);
}

}  // namespace

TEST(DisplayObjectHit, ChildScaledToNothingIsNeverHit) {
  auto parent = std::make_shared<velora::Sprite>();
  auto flat = std::make_shared<velora::Quad>(100, 20);
  // A scale of 0 has no inverse, so a point of the parent cannot be mapped back into the quad.
  flat->setScaleX(0);
  parent->addChild(flat);
  // Every point used to map to the quad's origin, which lies inside it.
  EXPECT_EQ(parent->hitTest({50, 10}), nullptr);
  // Even a point on the line to which the quad has shrunk must miss.
  EXPECT_EQ(parent->hitTest({0, 0}), nullptr);
  // Shows that the misses came from the scale alone, and that the quad can be hit again once it
  // has a width.
  flat->setScaleX(1);
  EXPECT_EQ(parent->hitTest({50, 10}), flat.get());
}
