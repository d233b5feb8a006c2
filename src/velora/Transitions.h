#pragma once
// Easing curves: progress in [0, 1] to eased progress.
#include <string_view>

namespace velora {

using Transition = double (*)(double);

class Transitions {
 public:
  static double linear(double t);
  static double easeIn(double t);
  static double easeOut(double t);
  static double easeInOut(double t);
  static double easeOutIn(double t);
  static double easeInBack(double t);
  static double easeOutBack(double t);
  static double easeInOutBack(double t);
  static double easeInElastic(double t);
  static double easeOutElastic(double t);
  static double easeInOutElastic(double t);
  static double easeInBounce(double t);
  static double easeOutBounce(double t);
  // By name ("linear", "easeOut", ...); linear for an unknown name.
  static Transition byName(std::string_view name);
};

}  // namespace velora
