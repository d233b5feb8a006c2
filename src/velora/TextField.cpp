/*
 * Turns a UTF-8 string into positioned glyphs and draws them as textured triangles. Setters that
 * affect the layout just mark it stale; the next query, hit test or render calls layout(), which
 * rebuilds the glyphs, line ranges, bounds and wrap flags together. The shrink methods use this by
 * changing the size and asking again. Rendering keeps a second cache, one placed glyph per
 * laid-out glyph, made for a particular pixel density. These caches are mutable and filled from
 * const methods without a lock, so a field belongs to one thread at a time.
 */
#include "velora/TextField.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "velora/Velora.h"

namespace velora {

namespace {
// Decodes UTF-8; a broken sequence gives U+FFFD and decoding goes on.
std::u32string decodeUtf8(const std::string& s) {
  std::u32string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    // The top bits of the first byte give the length: 0xD0 >> 5 is 6, so two bytes. A stray
    // continuation byte gives 0 and, like a sequence cut off by the end of the text, becomes one
    // U+FFFD.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
      out.push_back(0xfffd);
      ++i;
      continue;
    }
    // The mask strips the length bits: 0x1f for two bytes, 0x0f for three, 0x07 for four. For the
    // bytes D0 94 this leaves 0x10, and adding the six low bits of 0x94 gives 0x414, the letter Д.
    char32_t cp = len == 1 ? c : c & (0x7f >> len);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc >> 6) != 2) ok = false;
      cp = (cp << 6) | (cc & 0x3f);
    }
    out.push_back(ok ? cp : 0xfffd);
    // After a broken sequence just its first byte is skipped, so a good character that starts
    // inside the supposed length is still decoded.
    i += ok ? len : 1;
  }
  return out;
}

bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x00a0; }
}  // namespace

TextField::TextField(double width, double height, std::string text, std::string fontName,
                     double fontSize, std::uint32_t color)
    : text_(std::move(text)),
      fontName_(std::move(fontName)),
      fontSize_(fontSize),
      color_(color & 0xffffff),
      boxW_(width),
      boxH_(height) {}

void TextField::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  invalidate();
}
void TextField::setFontName(std::string name) {
  fontName_ = std::move(name);
  invalidate();
}
void TextField::setFontSize(double size) {
  fontSize_ = size;
  invalidate();
}

void TextField::shrinkToWidth(double maxWidth, double minSize) {
  while (fontSize_ > minSize && textBounds().width > maxWidth) setFontSize(fontSize_ - 0.5);
}

// Wrapping can meet the width by cutting a long word in two, so the width and height alone would
// accept a size that is still too big; wrapsInsideWord() catches that case.
void TextField::shrinkToFit(double maxWidth, double maxHeight, double minSize) {
  while (fontSize_ > minSize &&
         (textBounds().width > maxWidth || textBounds().height > maxHeight || wrapsInsideWord()))
    setFontSize(fontSize_ - 0.5);
}
void TextField::shrinkToKeepWordsTogether(double minSize) {
  const double start = fontSize_;
  // From 20 with a minimum of 19 this tries 20, 19.5 and 19. The small tolerance keeps a rounding
  // error from losing the last step.
  while (leavesWordAloneBeforeBreak() && fontSize_ - 0.5 >= minSize - 1e-9)
    setFontSize(fontSize_ - 0.5);
  // No size helped, so the smaller text would be a loss without a gain, and the starting size
  // comes back.
  if (leavesWordAloneBeforeBreak()) setFontSize(start);
}
void TextField::squeezeToWidth(double maxWidth) {
  // Reset first, so that an earlier squeeze doesn't count in the measurement. A width of 125 with
  // a limit of 100 then gives a scale of 0.8.
  setScaleX(1);
  const double w = width();
  if (w > maxWidth) setScaleX(maxWidth / w);
}
void TextField::setHAlign(HAlign a) {
  hAlign_ = a;
  invalidate();
}
void TextField::setVAlign(VAlign a) {
  vAlign_ = a;
  invalidate();
}
void TextField::setAutoSize(TextFieldAutoSize a) {
  autoSize_ = a;
  invalidate();
}
void TextField::setWordWrap(bool v) {
  wordWrap_ = v;
  invalidate();
}
void TextField::setLeading(double v) {
  leading_ = v;
  invalidate();
}

double TextField::fieldWidth() const {
  layout();
  return layoutW_;
}
double TextField::fieldHeight() const {
  layout();
  return layoutH_;
}

double TextField::width() const { return DisplayObject::width(); }
double TextField::height() const { return DisplayObject::height(); }

void TextField::setWidth(double v) {
  // The box is sized in local units; the scale stays.
  boxW_ = v / (scaleX() != 0 ? std::abs(scaleX()) : 1);
  invalidate();
}

void TextField::setHeight(double v) {
  boxH_ = v / (scaleY() != 0 ? std::abs(scaleY()) : 1);
  invalidate();
}

Rect TextField::textBounds() const {
  layout();
  return textBounds_;
}
int TextField::numLines() const {
  layout();
  return lines_;
}

// The outer vector keeps one entry per laid-out line, empty for a line without ink. The glyph's
// bounds are relative to its pen position, so adding the pen gives local units.
std::vector<std::vector<Rect>> TextField::inkByLine() const {
  layout();
  std::vector<std::vector<Rect>> out;
  Font& font = FontRegistry::get(fontName_);
  const double size = fontSize_ > 0 ? fontSize_ : 0;
  for (const auto& [begin, end] : lineGlyphs_) {
    std::vector<Rect>& line = out.emplace_back();
    for (size_t i = begin; i < end; ++i) {
      if (isSpace(glyphs_[i].cp)) continue;
      const Rect g = font.glyph(glyphs_[i].cp, size).bounds;
      if (g.width > 0 && g.height > 0)
        line.push_back({glyphs_[i].x + g.x, glyphs_[i].y + g.y, g.width, g.height});
    }
  }
  return out;
}

std::vector<Rect> TextField::glyphInkBounds() const {
  std::vector<Rect> out;
  for (const auto& line : inkByLine()) out.insert(out.end(), line.begin(), line.end());
  return out;
}

std::vector<Rect> TextField::lineInkBounds() const {
  std::vector<Rect> out;
  for (const auto& line : inkByLine()) {
    Rect all;
    for (const Rect& g : line) all = all.united(g);
    if (!all.isEmpty()) out.push_back(all);
  }
  return out;
}

bool TextField::wrapsInsideWord() const {
  layout();
  return cutWord_;
}
bool TextField::leavesWordAloneBeforeBreak() const {
  layout();
  return loneWord_;
}

// Does nothing until a setter has marked the layout stale, so callers may ask as often as they
// like. The colour isn't used here, which is why setColor() doesn't invalidate.
void TextField::layout() const {
  if (!dirty_) return;
  dirty_ = false;
  glyphs_.clear();
  lineGlyphs_.clear();
  cutWord_ = false;
  loneWord_ = false;
  // No real density is negative, so the next render() must rebuild placed_, which has to match
  // glyphs_ index by index.
  placedPpu_ = -1;
  Font& font = FontRegistry::get(fontName_);
  const double size = fontSize_ > 0 ? fontSize_ : 0;
  const double lineH = font.lineHeight(size);
  const double ascent = font.ascent(size);
  const bool growW =
      autoSize_ == TextFieldAutoSize::Horizontal || autoSize_ == TextFieldAutoSize::BothDirections;
  const bool growH =
      autoSize_ == TextFieldAutoSize::Vertical || autoSize_ == TextFieldAutoSize::BothDirections;
  // A field that grows sideways has no edge to wrap at, so it gets an infinite width, as with
  // wrapping off, and lines end just at "\n".
  const double maxW = (wordWrap_ && !growW) ? boxW_ : std::numeric_limits<double>::infinity();

  struct Line {
    size_t begin, end;  // into glyphs_
    double width;
  };
  std::vector<Line> lines;
  std::u32string cps = decodeUtf8(text_);

  // Lays one paragraph (no "\n") out into lines; pen x per glyph, y set later.
  auto advanceOf = [&](char32_t cp, char32_t prev) {
    double a = font.glyph(cp, size).advance;
    if (prev) a += font.kerning(prev, cp, size);
    return a;
  };
  size_t start = 0;
  // The test is <= so that a text ending in "\n" still gets its last, empty line: "a\n" has size
  // 2, and the second round starts at 2 with an empty paragraph. An empty text also yields one
  // line here, whose count is set to 0 below.
  while (start <= cps.size()) {
    size_t nl = cps.find(U'\n', start);
    if (nl == std::u32string::npos) nl = cps.size();
    std::u32string_view para(cps.data() + start, nl - start);
    size_t lineBegin = glyphs_.size();
    const size_t firstLine = lines.size();
    double penX = 0;
    char32_t prev = 0;
    size_t lastBreak = std::u32string::npos;  // index in glyphs_ just after a space
    // Records the glyphs from lineBegin up to end, which may stop short of the glyphs laid so far
    // when a word moves down. Trailing blanks stay in the range but not in the width, so they
    // don't shift centred or right-aligned lines.
    auto closeLine = [&](size_t end) {
      double w = 0;
      // Trailing blanks take no room.
      size_t visibleEnd = end;
      while (visibleEnd > lineBegin && isSpace(glyphs_[visibleEnd - 1].cp)) --visibleEnd;
      if (visibleEnd > lineBegin) {
        const Glyph& g = glyphs_[visibleEnd - 1];
        w = g.x + font.glyph(g.cp, size).advance;
      }
      lines.push_back({lineBegin, end, w});
    };
    for (char32_t cp : para) {
      if (cp == '\r') continue;
      double a = advanceOf(cp, prev);
      double kern = prev ? font.kerning(prev, cp, size) : 0;
      // A blank never starts a wrap; it hangs past the edge instead. The last condition lets the
      // first glyph of a line stay even when it is wider than the box, so no empty line is made
      // for it.
      if (!isSpace(cp) && penX + a > maxW + 1e-9 && glyphs_.size() > lineBegin) {
        // Wrap at the last space, or inside the word when it has none.
        const bool atSpace = lastBreak != std::u32string::npos && lastBreak > lineBegin;
        // For "ab cd" with no room for the d, lastBreak is 3: the line closes after the blank, c
        // moves down to x 0 and d follows it.
        const size_t cut = atSpace ? lastBreak : glyphs_.size();
        if (!atSpace) cutWord_ = true;
        closeLine(cut);
        lineBegin = cut;
        // Re-pen what moved to the new line.
        double x = 0;
        char32_t p = 0;
        for (size_t i = cut; i < glyphs_.size(); ++i) {
          if (p) x += font.kerning(p, glyphs_[i].cp, size);
          glyphs_[i].x = x;
          x += font.glyph(glyphs_[i].cp, size).advance;
          p = glyphs_[i].cp;
        }
        penX = x;
        prev = p;
        // The old break lies at the start of the new line now, and the glyphs that moved hold no
        // blank, so there is no place to break yet.
        lastBreak = std::u32string::npos;
        // The neighbour on the left may have changed. After a cut inside a word nothing moved,
        // prev is 0 and the glyph starts the line without kerning.
        kern = prev ? font.kerning(prev, cp, size) : 0;
        a = advanceOf(cp, prev);
      }
      // The kerning shifts the glyph itself; a already includes it, so the pen moves on by a
      // alone.
      glyphs_.push_back({cp, penX + kern, 0});
      penX += a;
      prev = cp;
      if (isSpace(cp)) lastBreak = glyphs_.size();
    }
    // Counted before the last line is closed, so 1 or more means that the paragraph has wrapped.
    const size_t paraLines = lines.size() - firstLine;
    closeLine(glyphs_.size());
    // A paragraph wrapped onto a last line of one word, and a forced break after it.
    if (paraLines >= 1 && nl < cps.size()) {
      size_t b = lineBegin, e = glyphs_.size();
      while (b < e && isSpace(glyphs_[b].cp)) ++b;
      while (e > b && isSpace(glyphs_[e - 1].cp)) --e;
      if (b < e && std::none_of(glyphs_.begin() + b, glyphs_.begin() + e,
                                [](const Glyph& g) { return isSpace(g.cp); }))
        loneWord_ = true;
    }
    start = nl + 1;
  }

  lines_ = static_cast<int>(lines.size());
  double textW = 0;
  for (const Line& l : lines) textW = std::max(textW, l.width);
  const int n = lines_;
  // Leading goes between lines only: three lines of 20 with a leading of 2 take 64.
  double textH = text_.empty() ? 0 : n * lineH + (n - 1) * leading_;
  if (text_.empty()) lines_ = 0;
  layoutW_ = growW ? textW : boxW_;
  layoutH_ = growH ? textH : boxH_;

  double top = 0;
  // Text taller than the box sticks out evenly: 64 in a box of 50 starts at -7.
  if (vAlign_ == VAlign::Center) top = (layoutH_ - textH) / 2;
  if (vAlign_ == VAlign::Bottom) top = layoutH_ - textH;
  double minX = std::numeric_limits<double>::infinity();
  for (int i = 0; i < n; ++i) {
    const Line& l = lines[i];
    double dx = 0;
    if (hAlign_ == HAlign::Center) dx = (layoutW_ - l.width) / 2;
    if (hAlign_ == HAlign::Right) dx = layoutW_ - l.width;
    double baseline = top + i * (lineH + leading_) + ascent;
    for (size_t g = l.begin; g < l.end; ++g) {
      glyphs_[g].x += dx;
      glyphs_[g].y = baseline;
    }
    lineGlyphs_.emplace_back(l.begin, l.end);
    // Lines without visible width are left out, or their start would count as the text's edge. For
    // widths 100 and 60 centred in 200 the starts are 50 and 70, so the bounds begin at 50 and are
    // 100 wide.
    if (l.width > 0) minX = std::min(minX, dx);
  }
  if (textW <= 0 || text_.empty()) {
    // With nothing visible the bounds have no width and sit where the alignment would put a caret:
    // left edge, middle or right edge.
    double dx = hAlign_ == HAlign::Center ? layoutW_ / 2 : hAlign_ == HAlign::Right ? layoutW_ : 0;
    textBounds_ = {dx, top, 0, textH};
  } else {
    textBounds_ = {minX, top, textW, textH};
  }
}

// Covers the whole box after auto-size, not the text in it; textBounds() gives the latter.
Rect TextField::getBounds(const DisplayObject* targetSpace) const {
  layout();
  return getTransformationMatrix(targetSpace).transformRect({0, 0, layoutW_, layoutH_});
}

DisplayObject* TextField::hitTest(Point local) {
  if (!visible() || !touchable() || isMask()) return nullptr;
  if (mask() && !hitTestMask(local)) return nullptr;
  layout();
  return Rect{0, 0, layoutW_, layoutH_}.contains(local.x, local.y) ? this : nullptr;
}

void TextField::render(Painter& painter, const Matrix& toStage, double alpha) {
  layout();
  if (glyphs_.empty()) return;
  // Glyphs are made at the screen's pixels per unit times the object's scale, snapped to
  // powers of two so a scale animation doesn't make an atlas per frame.
  Velora* v = Velora::current();
  double ppu = v ? v->pixelsPerUnit() : 1;
  // The root of the determinant is the mean scale, whatever the rotation. A scale of 3 has a log2
  // of about 1.58, which rounds to 2 and gives a factor of 4; a scale of 1.3 stays at 1. A
  // collapsed or non-finite matrix leaves the density alone.
  double s = std::sqrt(std::abs(toStage.a * toStage.d - toStage.b * toStage.c));
  if (s > 0 && std::isfinite(s)) ppu *= std::clamp(std::exp2(std::round(std::log2(s))), 0.25, 4.0);
  if (ppu != placedPpu_) {
    placedPpu_ = ppu;
    placed_.clear();
    Font& font = FontRegistry::get(fontName_);
    for (const Glyph& g : glyphs_) {
      if (isSpace(g.cp)) {
        // An empty entry for a blank keeps the indices of placed_ and glyphs_ in step.
        placed_.push_back({});
        continue;
      }
      placed_.push_back(font.placeGlyph(g.cp, fontSize_, ppu));
    }
  }
  auto a = static_cast<std::uint32_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  // Packed as 0xRRGGBBAA: colour 0xff8000 at alpha 0.5 gives 0xff800080.
  std::uint32_t rgba = (color_ << 8) | a;
  std::shared_ptr<Texture> batchRoot;
  // Draws the triangles gathered for one root texture and empties the buffers. It must run before
  // batchRoot changes, since the gathered coordinates refer to the old root.
  auto flush = [&] {
    if (!vertices_.empty() && batchRoot)
      painter.drawTriangles(batchRoot, vertices_.data(), static_cast<int>(vertices_.size()),
                            indices_.data(), static_cast<int>(indices_.size()), currentBlend(),
                            TextureSmoothing::Bilinear, false);
    vertices_.clear();
    indices_.clear();
  };
  for (size_t i = 0; i < glyphs_.size(); ++i) {
    const PlacedGlyph& pg = placed_[i];
    if (!pg.texture || pg.texture->disposed()) continue;
    std::shared_ptr<Texture> root = pg.texture->root();
    if (root != batchRoot) {
      flush();
      batchRoot = root;
    }
    const Rect& f = pg.texture->frame();
    double rw = root->width() > 0 ? root->width() : 1, rh = root->height() > 0 ? root->height() : 1;
    double x0 = glyphs_[i].x + pg.quad.x, y0 = glyphs_[i].y + pg.quad.y;
    double x1 = x0 + pg.quad.width, y1 = y0 + pg.quad.height;
    Point c[4] = {toStage.transform(x0, y0), toStage.transform(x1, y0), toStage.transform(x0, y1),
                  toStage.transform(x1, y1)};
    // Frame and root size are both in units, so their quotient is the 0 to 1 texture coordinate.
    float u0 = static_cast<float>(f.x / rw), v0 = static_cast<float>(f.y / rh);
    float u1 = static_cast<float>(f.right() / rw), v1 = static_cast<float>(f.bottom() / rh);
    int base = static_cast<int>(vertices_.size());
    vertices_.push_back({static_cast<float>(c[0].x), static_cast<float>(c[0].y), u0, v0, rgba});
    vertices_.push_back({static_cast<float>(c[1].x), static_cast<float>(c[1].y), u1, v0, rgba});
    vertices_.push_back({static_cast<float>(c[2].x), static_cast<float>(c[2].y), u0, v1, rgba});
    vertices_.push_back({static_cast<float>(c[3].x), static_cast<float>(c[3].y), u1, v1, rgba});
    // The corners go top left, top right, bottom left, bottom right; the two triangles share the
    // diagonal between corners 1 and 2.
    for (int k : {0, 1, 2, 1, 3, 2}) indices_.push_back(base + k);
  }
  flush();
}

}  // namespace velora
