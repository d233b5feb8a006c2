#pragma once
// A box of UTF-8 text laid out with a registered font's metrics and kerning.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "velora/DisplayObject.h"
#include "velora/Font.h"

namespace velora {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };
enum class TextFieldAutoSize { None, Horizontal, Vertical, BothDirections };

class TextField : public DisplayObject {
 public:
  TextField(double width, double height, std::string text = {}, std::string fontName = {},
            double fontSize = 12, std::uint32_t color = 0x000000);

  const std::string& text() const { return text_; }
  void setText(std::string text);
  const std::string& fontName() const { return fontName_; }
  void setFontName(std::string name);
  double fontSize() const { return fontSize_; }
  void setFontSize(double size);
  std::uint32_t color() const { return color_; }
  void setColor(std::uint32_t rgb) { color_ = rgb & 0xffffff; }
  HAlign hAlign() const { return hAlign_; }
  void setHAlign(HAlign a);
  VAlign vAlign() const { return vAlign_; }
  void setVAlign(VAlign a);
  TextFieldAutoSize autoSize() const { return autoSize_; }
  void setAutoSize(TextFieldAutoSize a);
  // Off: each line ("\n" breaks) stays whole even past the width.
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool v);
  // Extra space between lines, in units; may be negative.
  double leading() const { return leading_; }
  void setLeading(double v);

  // The box (before scaling); setting width/height changes the box, not the scale.
  double fieldWidth() const;
  double fieldHeight() const;
  double width() const override;
  double height() const override;
  void setWidth(double v) override;
  void setHeight(double v) override;

  // Steps the size down by half units, never below minSize, until the text fits maxWidth.
  void shrinkToWidth(double maxWidth, double minSize);
  // The same until the text also keeps within maxHeight and wrapping cuts no word.
  void shrinkToFit(double maxWidth, double maxHeight, double minSize);
  // Steps the size down by half units, never below minSize, until wrapping leaves no word
  // alone before a "\n"; keeps the size when no size down to minSize does.
  void shrinkToKeepWordsTogether(double minSize);
  // Narrows the text to maxWidth by its horizontal scale, measured at full width: the size stays.
  void squeezeToWidth(double maxWidth);

  // The bounds of the laid-out text in local units (from the pen boxes of the glyphs).
  Rect textBounds() const;
  int numLines() const;
  // The drawn box of each glyph, and the union of them per line, in local units; blanks and
  // empty lines give none.
  std::vector<Rect> glyphInkBounds() const;
  std::vector<Rect> lineInkBounds() const;
  // Whether wrapping had to cut a word that did not fit on a line of its own.
  bool wrapsInsideWord() const;
  // Whether wrapping left the last word of a line alone on the next one, just before a "\n".
  bool leavesWordAloneBeforeBreak() const;

  Rect getBounds(const DisplayObject* targetSpace) const override;
  DisplayObject* hitTest(Point local) override;
  void render(Painter& painter, const Matrix& toStage, double alpha) override;

 private:
  struct Glyph {
    char32_t cp;
    double x, y;  // pen position on the baseline, local units
  };
  void invalidate() { dirty_ = true; }
  void layout() const;
  std::vector<std::vector<Rect>> inkByLine() const;

  std::string text_, fontName_;
  double fontSize_;
  std::uint32_t color_;
  double boxW_, boxH_;
  HAlign hAlign_ = HAlign::Center;
  VAlign vAlign_ = VAlign::Center;
  TextFieldAutoSize autoSize_ = TextFieldAutoSize::None;
  bool wordWrap_ = true;
  double leading_ = 0;

  mutable bool dirty_ = true;
  mutable std::vector<Glyph> glyphs_;
  mutable Rect textBounds_;
  mutable int lines_ = 0;
  mutable std::vector<std::pair<size_t, size_t>> lineGlyphs_;  // [begin, end) into glyphs_
  mutable bool cutWord_ = false;
  mutable bool loneWord_ = false;
  mutable double layoutW_ = 0, layoutH_ = 0;  // the box after auto-size
  mutable std::vector<PlacedGlyph> placed_;   // per glyph, at placedPpu_
  mutable double placedPpu_ = -1;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace velora
