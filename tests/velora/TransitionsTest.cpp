/*
 * Compares easing functions with known values at four points in time and checks that looking up a
 * curve's name yields the same function. The curves form a table, and the parameterised test runs
 * once per row.
 */
#include <gtest/gtest.h>

#include "support/CaseName.h"
#include "velora/Transitions.h"

using namespace velora;

namespace {

struct Curve {
  const char* name;
  Transition fn;
  double at[4];  // values at 0, 0.25, 0.5, 1
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw
// bytes.
void PrintTo(const Curve& c, std::ostream* os) { *os << c.name; }

class TransitionValues : public ::testing::TestWithParam<Curve> {};

TEST_P(TransitionValues, MatchTheClassicFormulas) {
  const Curve& c = GetParam();
  const double t[4] = {0, 0.25, 0.5, 1};
  // Cubing gives easeIn 0.25 * 0.25 * 0.25 = 0.015625. The back and elastic curves leave the range
  // 0 to 1 on the way, but still end at 1.
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(c.fn(t[i]), c.at[i], 1e-12) << c.name << " at " << t[i];
  EXPECT_EQ(Transitions::byName(c.name), c.fn);
}

INSTANTIATE_TEST_SUITE_P(
    All, TransitionValues,
    ::testing::Values(
        Curve{"linear", Transitions::linear, {0, 0.25, 0.5, 1}},
        Curve{"easeIn", Transitions::easeIn, {0, 0.015625, 0.125, 1}},
        Curve{"easeOut", Transitions::easeOut, {0, 0.578125, 0.875, 1}},
        Curve{"easeInOut", Transitions::easeInOut, {0, 0.0625, 0.5, 1}},
        Curve{"easeInBack", Transitions::easeInBack, {0, -0.0641365625, -0.0876975, 1}},
        Curve{"easeOutBack", Transitions::easeOutBack, {0, 0.8174096875, 1.0876975, 1}},
        Curve{"easeInOutBack", Transitions::easeInOutBack, {0, -0.04384875, 0.5, 1}},
        Curve{
            "easeInElastic", Transitions::easeInElastic, {0, -0.005524271728019903, -0.015625, 1}},
        Curve{"easeOutElastic", Transitions::easeOutElastic, {0, 0.9116116523516815, 1.015625, 1}},
        Curve{"easeInOutElastic", Transitions::easeInOutElastic, {0, -0.0078125, 0.5, 1}}),
    [](const auto& info) { return testsupport::caseName(info.param.name); });

TEST(Transitions, UnknownNameIsLinear) {
  EXPECT_EQ(Transitions::byName("wobble"), Transitions::linear);
}

}  // namespace
