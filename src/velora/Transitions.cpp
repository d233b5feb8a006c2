/*
 * Computes easing curves as plain functions of progress and finds them by name. The mixed curves
 * join an in and an out curve through one helper, and bounce-in is bounce-out mirrored. The curves
 * run from 0 to 1, but the back and elastic ones leave that range on the way.
 */
#include "velora/Transitions.h"

#include <cmath>
#include <numbers>

namespace velora {

namespace {
// Sets how far the back curves swing past the end: about a tenth of the whole way.
constexpr double BACK = 1.70158;
// Length of one elastic swing, as a share of the whole progress.
constexpr double PERIOD = 0.3;
// The two halves of an in-out curve from an in and an out curve.
double inOut(double (*in)(double), double (*out)(double), double t) {
  // For easeInOut at t = 0.25 this is half of easeIn(0.5), 0.0625. At t = 0.5 the second half
  // takes over with out(0), so the halves meet at 0.5.
  return t < 0.5 ? 0.5 * in(t * 2) : 0.5 * out((t - 0.5) * 2) + 0.5;
}
}  // namespace

double Transitions::linear(double t) { return t; }
double Transitions::easeIn(double t) { return t * t * t; }
double Transitions::easeOut(double t) {
  double u = t - 1;
  return u * u * u + 1;
}
double Transitions::easeInOut(double t) { return inOut(easeIn, easeOut, t); }
double Transitions::easeOutIn(double t) { return inOut(easeOut, easeIn, t); }
double Transitions::easeInBack(double t) { return t * t * ((BACK + 1) * t - BACK); }
double Transitions::easeOutBack(double t) {
  double u = t - 1;
  return u * u * ((BACK + 1) * u + BACK) + 1;
}
double Transitions::easeInOutBack(double t) { return inOut(easeInBack, easeOutBack, t); }

double Transitions::easeInElastic(double t) {
  // The formula only comes near the ends (about -0.0005 at 0), so they are returned exactly.
  if (t == 0 || t == 1) return t;
  double s = PERIOD / 4;
  double u = t - 1;
  return -std::pow(2.0, 10 * u) * std::sin((u - s) * (2 * std::numbers::pi) / PERIOD);
}

double Transitions::easeOutElastic(double t) {
  if (t == 0 || t == 1) return t;
  double s = PERIOD / 4;
  return std::pow(2.0, -10 * t) * std::sin((t - s) * (2 * std::numbers::pi) / PERIOD) + 1;
}

double Transitions::easeInOutElastic(double t) { return inOut(easeInElastic, easeOutElastic, t); }

double Transitions::easeOutBounce(double t) {
  constexpr double s = 7.5625, p = 2.75;
  // Four arcs of one parabola. The first reaches 1 at t = 1 / 2.75; each later one is shifted to
  // its own low point, at 0.75, 0.9375 and 0.984375.
  if (t < 1 / p) return s * t * t;
  if (t < 2 / p) {
    t -= 1.5 / p;
    return s * t * t + 0.75;
  }
  if (t < 2.5 / p) {
    t -= 2.25 / p;
    return s * t * t + 0.9375;
  }
  t -= 2.625 / p;
  return s * t * t + 0.984375;
}
double Transitions::easeInBounce(double t) { return 1 - easeOutBounce(1 - t); }

Transition Transitions::byName(std::string_view name) {
  struct Named {
    std::string_view name;
    Transition fn;
  };
  static constexpr Named all[] = {{"linear", linear},
                                  {"easeIn", easeIn},
                                  {"easeOut", easeOut},
                                  {"easeInOut", easeInOut},
                                  {"easeOutIn", easeOutIn},
                                  {"easeInBack", easeInBack},
                                  {"easeOutBack", easeOutBack},
                                  {"easeInOutBack", easeInOutBack},
                                  {"easeInElastic", easeInElastic},
                                  {"easeOutElastic", easeOutElastic},
                                  {"easeInOutElastic", easeInOutElastic},
                                  {"easeInBounce", easeInBounce},
                                  {"easeOutBounce", easeOutBounce}};
  // The match is exact, upper and lower case included.
  for (const Named& n : all)
    if (n.name == name) return n.fn;
  return linear;
}

}  // namespace velora
