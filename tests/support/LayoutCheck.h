#pragma once
// Finds what a player would see as a broken layout in one screen: a text past its own box, a
// word cut by wrapping, a word wrapped alone onto the line before a break the text asks for, a
// text too small to read or with lines running together, texts over or against each other, a
// text running into a picture or lying under one, a caption with no margin on its button, a text
// or button spilling off the surface it sits on.
#include <functional>
#include <string>
#include <vector>

#include "velora/Geometry.h"

namespace velora {
class DisplayObject;
class TextField;
}  // namespace velora

namespace testsupport {

struct LayoutProblem {
  enum class Kind {
    PastItsBox,
    CutWord,
    LoneWord,
    TooSmall,
    LinesTouch,
    Overlap,
    Touch,
    RunsInto,
    LiesUnder,
    NoMargin,
    Spills,
    Strays
  };
  Kind kind;
  // The text or button at fault, and the other object (null for the first five kinds).
  const velora::DisplayObject* subject = nullptr;
  const velora::DisplayObject* other = nullptr;
  std::string description;
};

// An overlap or spill the design asks for, with its reason.
struct LayoutAllowance {
  const char* reason;
  std::function<bool(const LayoutProblem&)> covers;
};

class LayoutCheck {
 public:
  // The least size, in stage units, at which a text reads on a phone.
  static constexpr double MIN_TEXT_SIZE = 8;
  // The least room between a button's caption and each side of its face.
  static constexpr double BUTTON_MARGIN = 2;

  // Every problem in the visible part of screen, in drawing order of the subject.
  static std::vector<LayoutProblem> check(const velora::DisplayObject& screen);
  // The same for a screen of several layers drawn one over the other, bottom first.
  static std::vector<LayoutProblem> check(const std::vector<const velora::DisplayObject*>& layers);
  // The texts and buttons of screen shown outside area (on the stage), each as a problem.
  static std::vector<LayoutProblem> outside(const velora::DisplayObject& screen,
                                            const velora::Rect& area);
  // The problems no allowance covers, one line each.
  static std::vector<std::string> report(const velora::DisplayObject& screen,
                                         const std::vector<LayoutAllowance>& allowed);
  static std::vector<std::string> report(const std::vector<const velora::DisplayObject*>& layers,
                                         const std::vector<LayoutAllowance>& allowed);

  // Whether o lies in a subtree whose root satisfies the test (o itself included).
  static bool within(const velora::DisplayObject* o,
                     const std::function<bool(const velora::DisplayObject&)>& test);
  // A short name of o for messages: its text, its name, or its class.
  static std::string describe(const velora::DisplayObject& o);
};

}  // namespace testsupport
