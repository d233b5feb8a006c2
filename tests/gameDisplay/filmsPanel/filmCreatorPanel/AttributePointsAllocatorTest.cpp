/*
 * Checks how a total of points is shared among named attributes and what happens when the total or
 * one attribute changes. An attribute can grow only by the points left, and lowering the total
 * shrinks the attributes in proportion. Fractions are kept inside while whole points are reported,
 * so the worked numbers below depend on the order of the calls.
 */
#include <gtest/gtest.h>

#include "gameDisplay/filmsPanel/filmCreatorPanel/AttributePointsAllocator.h"

using gameDisplay::filmsPanel::filmCreatorPanel::AttributePointsAllocator;

namespace {

const std::vector<std::string> kIds{"story", "actors", "specialEffects",
                                    "music", "humor",  "tension"};

// 70 / 6 is 11.67, cut to 11 each: 66 used and 4 left. An unknown id reports -1.
TEST(AttributePointsAllocatorTest, StartsWithSeventyShared) {
  AttributePointsAllocator a(kIds);
  EXPECT_EQ(a.getAttributePoints("story"), 11);
  EXPECT_EQ(a.getAttributePoints("violence"), -1);
  EXPECT_EQ(a.getLeftPoints(), 4);
  a.setTotalPoints(150);
  EXPECT_EQ(a.getLeftPoints(), 84);
}

TEST(AttributePointsAllocatorTest, AnAttributeGetsAtMostThePointsLeft) {
  AttributePointsAllocator a(kIds);
  a.setTotalPoints(150);
  // Its own 11 plus the 84 left make 95, short of the 100 asked for.
  a.setAttributePoints("tension", 100);
  EXPECT_EQ(a.getAttributePoints("tension"), 95);
  EXPECT_EQ(a.getLeftPoints(), 0);
  a.setAttributePoints("tension", 30);
  EXPECT_EQ(a.getLeftPoints(), 65);
  // A negative request counts as 0 and frees the 11 points of story: 65 + 11 = 76.
  a.setAttributePoints("story", -5);
  EXPECT_EQ(a.getAttributePoints("story"), 0);
  EXPECT_EQ(a.getLeftPoints(), 76);
}

TEST(AttributePointsAllocatorTest, LoweringTheTotalScalesByTheOldTotal) {
  AttributePointsAllocator a(kIds);
  a.setTotalPoints(150);
  a.setTotalPoints(60);  // 66 used: each 11 x 60/150 = 4.4
  for (const auto& id : kIds) EXPECT_EQ(a.getAttributePoints(id), 4) << id;
  EXPECT_EQ(a.getLeftPoints(), 36);
  a.setTotalPoints(150);  // raising gives nothing back
  EXPECT_EQ(a.getAttributePoints("story"), 4);
  EXPECT_EQ(a.getLeftPoints(), 126);
  a.setTotalPoints(0);
  for (const auto& id : kIds) EXPECT_EQ(a.getAttributePoints(id), 0) << id;
  EXPECT_EQ(a.getLeftPoints(), 0);
}

TEST(AttributePointsAllocatorTest, ScalingWalksOffTheExcess) {
  AttributePointsAllocator a({"a", "b"});  // 35 each of 70
  a.setTotalPoints(69);                    // 35 x 69/70 = 34.5 each: 68 used, no excess
  EXPECT_EQ(a.getLeftPoints(), 1);
  // Attribute a reads 34, so the single point left is just enough for 35.
  a.setAttributePoints("a", 35);
  EXPECT_EQ(a.getLeftPoints(), 0);
  a.setTotalPoints(10);  // 35 -> 5.07, 34.5 -> 5: 10 used
  EXPECT_EQ(a.getAttributePoints("a") + a.getAttributePoints("b"), 10);
}

}  // namespace
