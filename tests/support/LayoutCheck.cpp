#include "support/LayoutCheck.h"

#include <SDL.h>
#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <typeinfo>

#include "engine/ui/AnimButton.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/PressButton.h"
#include "gameDisplay/bottomPanel/Button.h"
#include "gameDisplay/other/FillButton.h"
#include "gameDisplay/other/SimpleButton.h"
#include "velora/Canvas.h"
#include "velora/Image.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"
#include "velora/Stage.h"
#include "velora/TextField.h"
#include "velora/Texture.h"

namespace testsupport {

namespace {

using velora::DisplayObject;
using velora::Matrix;
using velora::Point;
using velora::Rect;

// Ink may stand this far past a box or a surface before it counts (antialiasing, rounding).
constexpr double kSlack = 0.75;
// Texts on one line closer than this part of their size read as one word.
constexpr double kMinGap = 0.3;
// A surface at least this opaque hides what lies under it.
constexpr double kOpaque = 0.5;
// Shapes fainter than this are touch areas or glows, not surfaces.
constexpr double kFaint = 0.05;
// A shape at least this opaque is seen, and a text must keep clear of it.
constexpr double kSeen = 0.35;
// Room a text keeps at each side from a picture or shape beside it.
constexpr double kClearance = 3;
// Lines of one text whose letters come closer than this part of its size run together.
constexpr double kMinLineGap = 0.12;

bool isButton(const DisplayObject& o) {
  return dynamic_cast<const engine::ui::AnimButton*>(&o) ||
         dynamic_cast<const engine::ui::PressButton*>(&o) ||
         dynamic_cast<const engine::ui::CheckBox*>(&o) ||
         dynamic_cast<const gameDisplay::other::SimpleButton*>(&o) ||
         dynamic_cast<const gameDisplay::other::FillButton*>(&o) ||
         dynamic_cast<const gameDisplay::bottomPanel::Button*>(&o);
}

struct Shape {
  const DisplayObject* object;
  int order;
  double alpha;  // of the object in the tree
  Matrix toStage, fromStage;
  Rect bounds;  // on the stage, clipped
  Rect clip;
  const DisplayObject* button;  // the button it belongs to, or null

  // How opaque the shape is at a stage point, 0 outside it.
  double alphaAt(Point p) const {
    if (!bounds.contains(p.x, p.y)) return 0;
    const Point l = fromStage.transform(p);
    if (auto* image = dynamic_cast<const velora::Image*>(object)) {
      const auto& t = image->texture();
      if (!t || t->disposed() || image->quadWidth() <= 0 || image->quadHeight() <= 0) return 0;
      const double fx = l.x / image->quadWidth(), fy = l.y / image->quadHeight();
      if (fx < 0 || fx > 1 || fy < 0 || fy > 1) return 0;
      const Point c0 = image->texCoords(0), c1 = image->texCoords(1), c2 = image->texCoords(2),
                  c3 = image->texCoords(3);
      double u = (c0.x * (1 - fx) + c1.x * fx) * (1 - fy) + (c2.x * (1 - fx) + c3.x * fx) * fy;
      double v = (c0.y * (1 - fx) + c1.y * fx) * (1 - fy) + (c2.y * (1 - fx) + c3.y * fx) * fy;
      u -= std::floor(u);
      v -= std::floor(v);
      SDL_Surface* s = t->surface();
      if (!s) return 0;
      const Rect& f = t->frame();
      const double ppu = t->root()->pixelsPerUnit();
      const int px = std::clamp(static_cast<int>((f.x + u * f.width) * ppu), 0, s->w - 1);
      const int py = std::clamp(static_cast<int>((f.y + v * f.height) * ppu), 0, s->h - 1);
      const auto* row = static_cast<const std::uint8_t*>(s->pixels) + py * s->pitch;
      std::uint32_t pixel = 0;
      std::memcpy(&pixel, row + px * s->format->BytesPerPixel, s->format->BytesPerPixel);
      std::uint8_t r, g, b, a;
      SDL_GetRGBA(pixel, s->format, &r, &g, &b, &a);
      return alpha * a / 255.0;
    }
    if (auto* quad = dynamic_cast<const velora::Quad*>(object)) {
      if (quad->quadWidth() <= 0 || quad->quadHeight() <= 0) return 0;
      const double fx = std::clamp(l.x / quad->quadWidth(), 0.0, 1.0);
      const double fy = std::clamp(l.y / quad->quadHeight(), 0.0, 1.0);
      const double top = quad->vertexAlpha(0) * (1 - fx) + quad->vertexAlpha(1) * fx;
      const double bottom = quad->vertexAlpha(2) * (1 - fx) + quad->vertexAlpha(3) * fx;
      return alpha * (top * (1 - fy) + bottom * fy);
    }
    if (auto* canvas = dynamic_cast<const velora::Canvas*>(object))
      return canvas->hitsShape(l) ? alpha : 0;
    return 0;
  }
};

struct Text {
  const velora::TextField* field;
  int order;
  std::vector<Rect> lines;   // ink on the stage, clipped; lines clipped away are left out
  std::vector<Rect> glyphs;  // the same per glyph
  Rect ink;                  // all of them
  const DisplayObject* button;
  double em;    // the font size on the stage
  double size;  // the height of its letters on the stage, as a font size
  // The glyphs of each line shown, unclipped, with the line's index in the text.
  std::vector<std::pair<int, std::vector<Rect>>> lineGlyphs;
};

struct Button {
  const DisplayObject* object;
  int order;
  Rect bounds;  // of its visible shapes
};

bool holds(const Rect& outer, const Rect& inner) {
  constexpr double e = 1e-6;
  return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.right() <= outer.right() + e &&
         inner.bottom() <= outer.bottom() + e;
}

// The glyphs of each line: they come line by line, each inside the ink of its own line.
std::vector<std::vector<Rect>> glyphsByLine(const std::vector<Rect>& glyphs,
                                            const std::vector<Rect>& lines) {
  std::vector<std::vector<Rect>> out(lines.size());
  size_t k = 0;
  for (const Rect& g : glyphs) {
    while (k < lines.size() && !holds(lines[k], g)) ++k;
    if (k == lines.size()) break;
    out[k].push_back(g);
  }
  return out;
}

struct Collector {
  std::vector<Shape> shapes;
  std::vector<Text> texts;
  std::vector<Button> buttons;
  int order = 0;

  void walk(const DisplayObject& o, double alpha, Rect clip, const DisplayObject* button) {
    if (!o.visible() || o.alpha() <= 0 || o.scaleX() == 0 || o.scaleY() == 0 || o.isMask()) return;
    alpha *= o.alpha();
    if (o.mask()) {
      const DisplayObject* m = o.mask().get();
      const Matrix toStage = o.getTransformationMatrix(nullptr);
      const Matrix maskToStage = m->parent() ? m->getTransformationMatrix(nullptr)
                                             : m->transformationMatrix().concat(toStage);
      clip = clip.intersected(maskToStage.transformRect(m->getBounds(m)));
    }
    if (clip.isEmpty()) return;
    const int self = order++;
    if (auto* sprite = dynamic_cast<const velora::Sprite*>(&o)) {
      const bool isB = button == nullptr && isButton(o);
      const DisplayObject* inside = isB ? &o : button;
      const size_t shapesBefore = shapes.size();
      for (const auto& child : sprite->children()) walk(*child, alpha, clip, inside);
      if (isB) {
        Rect r;
        for (size_t i = shapesBefore; i < shapes.size(); ++i) r = r.united(shapes[i].bounds);
        if (!r.isEmpty()) buttons.push_back({&o, self, r});
      }
      return;
    }
    if (auto* tf = dynamic_cast<const velora::TextField*>(&o)) {
      if (tf->text().empty() || alpha < kFaint) return;
      const Matrix m = tf->getTransformationMatrix(nullptr);
      Text t{tf,
             self,
             {},
             {},
             {},
             button,
             tf->fontSize() * std::sqrt(std::abs(m.a * m.d - m.b * m.c)),
             tf->fontSize() * std::hypot(m.c, m.d),
             {}};
      const std::vector<Rect> lines = tf->lineInkBounds();
      const std::vector<std::vector<Rect>> byLine = glyphsByLine(tf->glyphInkBounds(), lines);
      for (size_t k = 0; k < lines.size(); ++k) {
        const Rect r = m.transformRect(lines[k]).intersected(clip);
        if (r.isEmpty()) continue;
        t.lines.push_back(r);
        t.ink = t.ink.united(r);
        std::vector<Rect> glyphs;
        for (const Rect& g : byLine[k]) glyphs.push_back(m.transformRect(g));
        t.lineGlyphs.emplace_back(static_cast<int>(k), std::move(glyphs));
      }
      for (const Rect& glyph : tf->glyphInkBounds()) {
        const Rect r = m.transformRect(glyph).intersected(clip);
        if (!r.isEmpty()) t.glyphs.push_back(r);
      }
      if (!t.lines.empty()) texts.push_back(std::move(t));
      return;
    }
    if (alpha < kFaint) return;
    const Matrix m = o.getTransformationMatrix(nullptr);
    const Rect b = o.getBounds(nullptr).intersected(clip);
    if (b.isEmpty()) return;
    shapes.push_back({&o, self, alpha, m, m.inverted(), b, clip, button});
  }
};

// Points spread over r about `step` apart, kept `inset` inside its edges.
std::vector<Point> samples(const Rect& r, double inset = kSlack, double step = 1.5) {
  std::vector<Point> out;
  const double ix = std::min(inset, r.width / 2), iy = std::min(inset, r.height / 2);
  const double l = r.x + ix, rr = r.right() - ix, t = r.y + iy, b = r.bottom() - iy;
  const int nx = std::max(2, static_cast<int>(std::ceil((rr - l) / step)) + 1);
  const int ny = std::max(3, static_cast<int>(std::ceil((b - t) / step)) + 1);
  for (int j = 0; j < ny; ++j) {
    const double y = t + (b - t) * j / (ny - 1);
    for (int i = 0; i < nx; ++i) out.push_back({l + (rr - l) * i / (nx - 1), y});
  }
  return out;
}

bool intersects(const Rect& a, const Rect& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// The surface under the middle of r: the topmost opaque shape drawn before `order`, outside
// `exclude` (a button's own shapes for the button itself); null for the bare stage.
const Shape* surfaceUnder(const std::vector<Shape>& shapes, const Rect& r, int order,
                          const DisplayObject* exclude) {
  const Point mid{r.x + r.width / 2, r.y + r.height / 2};
  const Shape* found = nullptr;
  for (const Shape& s : shapes) {
    if (s.order >= order) break;
    if (exclude && s.button == exclude) continue;
    if (s.object->blendMode() == velora::BlendMode::Add) continue;
    if (s.alphaAt(mid) >= kOpaque) found = &s;
  }
  return found;
}

// Whether all of r lies on the surface (or on the stage when there is none).
bool onSurface(const Shape* surface, const Rect& r, const Rect& stage) {
  for (const Point& p : samples(r)) {
    if (surface ? surface->alphaAt(p) < kOpaque / 2 : !stage.contains(p.x, p.y)) return false;
  }
  return true;
}

// Whether the shape is at least that opaque somewhere in r.
bool hitsAny(const Shape& s, const Rect& r, double opaque = kOpaque) {
  if (!intersects(s.bounds, r)) return false;
  for (const Point& p : samples(r, 0.3, 1.0))
    if (s.alphaAt(p) >= opaque) return true;
  return false;
}

bool fades(const DisplayObject& o) {
  auto* quad = dynamic_cast<const velora::Quad*>(&o);
  if (!quad) return false;
  for (int i = 1; i < 4; ++i)
    if (quad->vertexAlpha(i) != quad->vertexAlpha(0)) return true;
  return false;
}

// How far the surface reaches past each end of r at its middle height, up to `enough`.
double sideRoom(const Shape& surface, const Rect& r, double enough) {
  const double mid = r.y + r.height / 2;
  double least = enough;
  for (int side : {-1, 1}) {
    const double from = side < 0 ? r.x : r.right();
    for (double d = 0.25; d <= enough; d += 0.25) {
      if (surface.alphaAt({from + side * d, mid}) < kOpaque / 2) {
        least = std::min(least, d - 0.25);
        break;
      }
    }
  }
  return least;
}

// The least vertical room between the letters of two lines, where they stand over each other.
double lineGap(const std::vector<Rect>& upper, const std::vector<Rect>& lower) {
  double gap = std::numeric_limits<double>::infinity();
  for (const Rect& a : upper)
    for (const Rect& b : lower)
      if (a.x < b.right() && b.x < a.right()) gap = std::min(gap, b.y - a.bottom());
  return gap;
}

std::string number(double x) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", x);
  return buf;
}

std::string clipText(const std::string& s) {
  std::string out;
  int n = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if ((c & 0xC0) != 0x80 && ++n > 40) return out + "...";
    out += s[i] == '\n' ? '|' : s[i];
  }
  return out;
}

char32_t decodeAt(const std::string& s, size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) return c;
  const int len = (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
  char32_t cp = c & (0x7f >> len);
  for (int k = 1; k < len && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3f);
  return cp;
}

char32_t firstChar(const std::string& s) {
  for (size_t i = 0; i < s.size(); ++i)
    if (s[i] != ' ' && s[i] != '\n') return decodeAt(s, i);
  return 0;
}

char32_t lastChar(const std::string& s) {
  for (size_t i = s.size(); i-- > 0;) {
    if (s[i] == ' ' || s[i] == '\n' || (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
    return decodeAt(s, i);
  }
  return 0;
}

// Letters and digits, which run together into one word when nothing parts them.
bool wordLike(char32_t c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         (c >= 0xC0 && c <= 0x24F) || (c >= 0x400 && c <= 0x4FF);
}

std::string rectText(const Rect& r) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.1f, %.1f, %.1f x %.1f)", r.x, r.y, r.width, r.height);
  return buf;
}

// The class of o without namespaces, or its name when it has one.
std::string className(const DisplayObject& o) {
  if (!o.name().empty()) return o.name();
  int status = 0;
  char* d = abi::__cxa_demangle(typeid(o).name(), nullptr, nullptr, &status);
  std::string full = status == 0 && d ? d : typeid(o).name();
  std::free(d);
  const size_t colon = full.rfind("::");
  return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace

bool LayoutCheck::within(const DisplayObject* o,
                         const std::function<bool(const DisplayObject&)>& test) {
  for (; o; o = o->parent())
    if (test(*o)) return true;
  return false;
}

std::string LayoutCheck::describe(const DisplayObject& o) {
  std::string what;
  if (auto* tf = dynamic_cast<const velora::TextField*>(&o))
    what = "\"" + clipText(tf->text()) + "\"";
  else
    what = className(o) + " " + rectText(o.getBounds(nullptr));
  // The nearest views around it, so the place can be found.
  int n = 0;
  for (const DisplayObject* p = o.parent(); p && n < 3; p = p->parent()) {
    const std::string c = className(*p);
    if (c == "Sprite" && p->name().empty()) continue;
    what += (n++ ? " < " : " in ") + c;
  }
  return what;
}

namespace {

// What the layers show, on the stage: their texts that are seen, their shapes and buttons.
Collector collect(const std::vector<const DisplayObject*>& layers, Rect& stageRect) {
  Collector c;
  stageRect = {0, 0, 0, 0};
  if (auto* s = layers.empty() ? nullptr : dynamic_cast<const velora::Stage*>(layers[0]->root()))
    stageRect = {0, 0, s->stageWidth(), s->stageHeight()};
  const double inf = std::numeric_limits<double>::infinity();
  for (const DisplayObject* layer : layers) {
    double alpha = 1;
    for (const DisplayObject* p = layer->parent(); p; p = p->parent()) alpha *= p->alpha();
    // What lies off the screen is not seen.
    c.walk(*layer, alpha, stageRect.isEmpty() ? Rect{-inf / 4, -inf / 4, inf, inf} : stageRect,
           nullptr);
  }

  // A text wholly under opaque surfaces is not seen, and nothing is wrong with it.
  auto hidden = [&](const Text& t) {
    for (const Rect& line : t.lines) {
      for (const Point& p : samples(line)) {
        double clear = 1;
        for (const Shape& s : c.shapes)
          if (s.order > t.order) clear *= 1 - std::min(1.0, s.alphaAt(p));
        if (clear > 0.1) return false;
      }
    }
    return true;
  };
  c.texts.erase(std::remove_if(c.texts.begin(), c.texts.end(), hidden), c.texts.end());
  return c;
}

}  // namespace

std::vector<LayoutProblem> LayoutCheck::outside(const DisplayObject& screen, const Rect& area) {
  Rect stageRect;
  const Collector c = collect({&screen}, stageRect);
  std::vector<LayoutProblem> out;
  auto strays = [&](const Rect& r) {
    return r.x < area.x || r.y < area.y || r.right() > area.right() || r.bottom() > area.bottom();
  };
  for (const Text& t : c.texts)
    if (strays(t.ink))
      out.push_back(
          {LayoutProblem::Kind::Strays, t.field, nullptr,
           describe(*t.field) + " stands outside " + rectText(area) + ": " + rectText(t.ink)});
  for (const Button& b : c.buttons)
    if (strays(b.bounds))
      out.push_back({LayoutProblem::Kind::Strays, b.object, nullptr,
                     "button " + describe(*b.object) + " stands outside " + rectText(area)});
  return out;
}

std::vector<LayoutProblem> LayoutCheck::check(const DisplayObject& screen) {
  return check(std::vector<const DisplayObject*>{&screen});
}

std::vector<LayoutProblem> LayoutCheck::check(const std::vector<const DisplayObject*>& layers) {
  Rect stageRect;
  const Collector c = collect(layers, stageRect);

  std::vector<LayoutProblem> out;
  using K = LayoutProblem::Kind;
  auto add = [&](K kind, const DisplayObject* subject, const DisplayObject* other,
                 std::string what) {
    out.push_back({kind, subject, other, std::move(what)});
  };

  for (size_t i = 0; i < c.texts.size(); ++i) {
    const Text& t = c.texts[i];
    const velora::TextField& tf = *t.field;
    const std::string name = describe(tf);
    // Its own box, after whatever fitting the view did: the pen run across, the ink down.
    const Rect box{0, 0, tf.fieldWidth(), tf.fieldHeight()};
    const Rect pen = tf.textBounds();
    const double down = kSlack + 0.1 * tf.fontSize();
    bool past = pen.x < -kSlack || pen.right() > box.right() + kSlack;
    for (const Rect& line : tf.lineInkBounds())
      if (line.y < -down || line.bottom() > box.bottom() + down) past = true;
    if (past)
      add(K::PastItsBox, &tf, nullptr,
          name + " passes its box: text " + rectText(pen) + " in " + rectText(box));
    if (tf.wrapsInsideWord()) add(K::CutWord, &tf, nullptr, name + " wraps inside a word");
    if (tf.leavesWordAloneBeforeBreak())
      add(K::LoneWord, &tf, nullptr, name + " leaves a word alone before a line break");
    if (t.size < MIN_TEXT_SIZE - 0.01)
      add(K::TooSmall, &tf, nullptr, name + " is too small to read: size " + number(t.size));
    for (size_t k = 1; k < t.lineGlyphs.size(); ++k) {
      if (t.lineGlyphs[k].first != t.lineGlyphs[k - 1].first + 1) continue;
      const double gap = lineGap(t.lineGlyphs[k - 1].second, t.lineGlyphs[k].second);
      if (gap < kMinLineGap * t.em) {
        add(K::LinesTouch, &tf, nullptr,
            name + " has lines " + number(gap) + " apart, letters nearly touching");
        break;
      }
    }

    // Other texts.
    for (size_t j = i + 1; j < c.texts.size(); ++j) {
      const Text& u = c.texts[j];
      const double minGap = std::max(1.0, kMinGap * std::min(t.em, u.em));
      if (!intersects(t.ink, {u.ink.x - minGap, u.ink.y, u.ink.width + 2 * minGap, u.ink.height}))
        continue;
      bool overlap = false;
      for (const Rect& a : t.glyphs) {
        for (const Rect& b : u.glyphs) {
          const Rect x = a.intersected(b);
          if (x.width > kSlack / 2 && x.height > kSlack / 2) overlap = true;
        }
      }
      if (overlap) {
        add(K::Overlap, u.field, &tf, describe(*u.field) + " overlaps " + name);
        continue;
      }
      bool touching = false;
      for (const Rect& a : t.lines) {
        for (const Rect& b : u.lines) {
          const double vOverlap = std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y);
          if (vOverlap <= 0.5 * std::min(a.height, b.height)) continue;
          const double gap = std::max(a.x, b.x) - std::min(a.right(), b.right());
          const bool tLeft = a.x < b.x;
          const std::string& left = tLeft ? tf.text() : u.field->text();
          const std::string& right = tLeft ? u.field->text() : tf.text();
          if (gap < minGap && wordLike(lastChar(left)) && wordLike(firstChar(right)))
            touching = true;
        }
      }
      if (touching) add(K::Touch, u.field, &tf, describe(*u.field) + " runs against " + name);
    }

    // The surface it sits on, and what else it meets.
    const Shape* surface = surfaceUnder(c.shapes, t.ink, t.order, nullptr);
    bool spilled = false;
    for (const Rect& line : t.lines) {
      if (!spilled && !onSurface(surface, line, stageRect)) {
        add(K::Spills, &tf, surface ? surface->object : nullptr,
            name + " spills off " + (surface ? describe(*surface->object) : "the screen"));
        spilled = true;
      }
    }
    // A caption keeps some of its button's face at each side.
    if (t.button && surface && surface->button == t.button) {
      for (const Rect& line : t.lines) {
        const double room = sideRoom(*surface, line, BUTTON_MARGIN);
        if (room < BUTTON_MARGIN) {
          add(K::NoMargin, &tf, t.button,
              name + " keeps " + number(room) + " units of its button at a side");
          break;
        }
      }
    }
    const int from = surface ? surface->order : -1;
    for (const Shape& s : c.shapes) {
      if (s.order <= from || s.object->blendMode() == velora::BlendMode::Add) continue;
      for (const Rect& line : t.lines) {
        if (!hitsAny(s, line)) {
          // A shade fading across has no edge to run against, and a text partly on a
          // see-through picture lies on it.
          if (fades(*s.object) || hitsAny(s, line, kSeen)) continue;
          const Rect wide{line.x - kClearance, line.y, line.width + 2 * kClearance, line.height};
          if (!hitsAny(s, wide, kSeen)) continue;
          add(K::Touch, &tf, s.object, name + " runs against " + describe(*s.object));
          break;
        }
        if (s.order < t.order)
          add(K::RunsInto, &tf, s.object, name + " runs into " + describe(*s.object));
        else
          add(K::LiesUnder, &tf, s.object, name + " lies under " + describe(*s.object));
        break;
      }
    }
  }

  for (const Button& b : c.buttons) {
    const Shape* surface = surfaceUnder(c.shapes, b.bounds, b.order, b.object);
    if (!onSurface(surface, b.bounds, stageRect))
      add(K::Spills, b.object, surface ? surface->object : nullptr,
          "button " + describe(*b.object) + " spills off " +
              (surface ? describe(*surface->object) : "the screen"));
  }
  return out;
}

std::vector<std::string> LayoutCheck::report(const DisplayObject& screen,
                                             const std::vector<LayoutAllowance>& allowed) {
  return report(std::vector<const DisplayObject*>{&screen}, allowed);
}

std::vector<std::string> LayoutCheck::report(const std::vector<const DisplayObject*>& layers,
                                             const std::vector<LayoutAllowance>& allowed) {
  std::vector<std::string> out;
  for (const LayoutProblem& p : check(layers)) {
    bool covered = false;
    for (const LayoutAllowance& a : allowed)
      if (a.covers(p)) covered = true;
    if (!covered) out.push_back(p.description);
  }
  return out;
}

}  // namespace testsupport
