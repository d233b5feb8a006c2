/*
 * Checks text layout against widths added up from the font's own advances and kerning, so the
 * expected numbers follow the installed font instead of fixed constants. The fixture registers the
 * font as "fieldSans" before each test, and the fields here ask for it by that name. The tests go
 * from measuring, wrapping and auto size through drawn quads to the shrink methods, which lower
 * the font size until a layout condition holds. The result of a shrink is read back through the
 * same bounds and wrapping queries that state the condition.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "velora/Font.h"
#include "velora/RecordingPainter.h"
#include "velora/TextField.h"

using namespace velora;

namespace {

class TextFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string path = FontRegistry::findFontFile("DejaVuSans.ttf");
    // GTEST_SKIP returns from SetUp and keeps the test body from running, so no test asks for a
    // font that was not registered.
    if (path.empty()) GTEST_SKIP() << "DejaVu Sans is not installed";
    FontRegistry::registerFont("fieldSans", path);
  }
  Font& font() { return FontRegistry::get("fieldSans"); }
  // Kerning is added between neighbours, so one character measures as its plain advance and an
  // empty string as 0.
  double measure(const std::u32string& s, double size) {
    double w = 0;
    for (size_t i = 0; i < s.size(); ++i) {
      if (i > 0) w += font().kerning(s[i - 1], s[i], size);
      w += font().glyph(s[i], size).advance;
    }
    return w;
  }
};

TEST_F(TextFieldTest, MeasuresLatinAndCyrillicLinesWithKerning) {
  struct Case {
    std::string utf8;
    std::u32string cps;
  };
  // The same text is given as UTF-8 for the field and as code points for measure(), so a decoding
  // error would show up as a different width.
  for (const Case& c : {Case{"AVATAR Way", U"AVATAR Way"}, Case{"Привет, мир", U"Привет, мир"}}) {
    TextField tf(500, 100, c.utf8, "fieldSans", 20.5);
    tf.setHAlign(HAlign::Left);
    tf.setVAlign(VAlign::Top);
    Rect b = tf.textBounds();
    EXPECT_NEAR(b.width, measure(c.cps, 20.5), 1e-9) << c.utf8;
    EXPECT_GT(b.width, 50) << c.utf8;
    EXPECT_NEAR(b.height, font().lineHeight(20.5), 1e-9) << c.utf8;
    EXPECT_DOUBLE_EQ(b.x, 0);
    EXPECT_EQ(tf.numLines(), 1);
  }
}

TEST_F(TextFieldTest, WrapsWordsBreaksLinesAndAligns) {
  const double size = 20;
  double lh = font().lineHeight(size);
  double word = measure(U"Тест", size);
  // Two words and the blank between them need less than 2.5 word widths as long as the blank is
  // narrower than half a word; three words never fit.
  TextField tf(word * 2.5, 300, "Тест Тест Тест", "fieldSans", size);
  EXPECT_EQ(tf.numLines(), 2);  // two words fit, the third wraps
  // The empty line between the two breaks counts, which makes four lines.
  tf.setText("one\ntwo\n\nthree");
  EXPECT_EQ(tf.numLines(), 4);
  tf.setLeading(-4);
  // Leading goes between lines and not after the last: four lines have three gaps, so -4 takes off
  // 12.
  EXPECT_NEAR(tf.textBounds().height, 4 * lh - 3 * 4, 1e-9);
  // Centred both ways in the 300-unit box.
  EXPECT_NEAR(tf.textBounds().y, (300 - (4 * lh - 12)) / 2, 1e-9);
  tf.setText("one");
  tf.setHAlign(HAlign::Right);
  EXPECT_NEAR(tf.textBounds().right(), word * 2.5, 1e-9);
  tf.setWordWrap(false);
  tf.setText("Тест Тест Тест");
  EXPECT_EQ(tf.numLines(), 1);
}

TEST_F(TextFieldTest, AutoSizeFitsTheBoxToTheText) {
  TextField tf(10, 10, "Hello там", "fieldSans", 16);
  tf.setAutoSize(TextFieldAutoSize::BothDirections);
  EXPECT_NEAR(tf.width(), measure(U"Hello там", 16), 1e-9);
  EXPECT_NEAR(tf.height(), font().lineHeight(16), 1e-9);
  tf.setAutoSize(TextFieldAutoSize::Vertical);  // the box width stays 10: words break inside
  EXPECT_GT(tf.numLines(), 2);
  // The extra unit keeps "Hello" clear of the rounding limit while both words together stay too
  // wide; the height then follows the two lines.
  tf.setWidth(measure(U"Hello", 16) + 1);  // one word per line
  EXPECT_EQ(tf.numLines(), 2);
  EXPECT_NEAR(tf.height(), 2 * font().lineHeight(16), 1e-9);
}

TEST_F(TextFieldTest, DrawsOneTintedQuadPerVisibleGlyph) {
  TextField tf(300, 50, "Ab Я", "fieldSans", 24, 0x336699);
  RecordingPainter p;
  tf.render(p, Matrix{}, 1);
  size_t quads = 0;
  for (const auto& d : p.draws) {
    // Glyphs may share a draw, so quads are counted over all draws at four vertices each. The
    // blank adds none: four characters give three quads.
    quads += d.vertices.size() / 4;
    EXPECT_NE(d.texture, nullptr);
    // The colour moves up one byte and the full alpha takes the lowest, so 0x336699 becomes
    // 0x336699ff.
    EXPECT_EQ(d.vertices[0].rgba, 0x336699ffu);
  }
  EXPECT_EQ(quads, 3u);
}

}  // namespace

// The fixture's unnamed namespace is closed by now, but its names stay visible to the end of this
// source file.
TEST_F(TextFieldTest, ShrinkToWidthStepsDownByHalvesAndStopsAtTheFloor) {
  TextField tf(400, 30, "Compatibility of themes", "fieldSans", 12);
  tf.setWordWrap(false);
  const double wide = tf.textBounds().width;
  tf.shrinkToWidth(wide * 0.8, 6);
  EXPECT_LE(tf.textBounds().width, wide * 0.8);
  // Halves are exact in binary, so the remainder can be compared with 0 without a tolerance.
  EXPECT_EQ(std::fmod(tf.fontSize(), 0.5), 0);  // whole half steps from 12
  // One half step larger would not have fitted.
  TextField bigger(400, 30, "Compatibility of themes", "fieldSans", tf.fontSize() + 0.5);
  bigger.setWordWrap(false);
  EXPECT_GT(bigger.textBounds().width, wide * 0.8);

  tf.setFontSize(12);
  tf.shrinkToWidth(1, 6);  // can never fit: stops at the floor
  EXPECT_EQ(tf.fontSize(), 6);
  // Shrinking never grows the text back: with ample room the size stays at 6 and does not return
  // to 12.
  tf.shrinkToWidth(1000, 6);  // already fits: unchanged
  EXPECT_EQ(tf.fontSize(), 6);
}

TEST_F(TextFieldTest, TellsWhenWrappingHadToCutAWord) {
  const struct {
    const char* text;
    double width;
    bool cut;
  } cases[] = {
      {"two words", 1000, false},       // one line
      {"apply the change", 60, false},  // wraps at the blanks
      {"ПРИМЕНИТЬ", 30, true},          // one word wider than the box
      {"short averyveryverylongword", 60, true},
  };
  for (const auto& c : cases) {
    TextField tf(c.width, 100, c.text, "fieldSans", 12);
    EXPECT_EQ(tf.wrapsInsideWord(), c.cut) << c.text;
  }
  // The box is narrower than the word, yet nothing is cut, because with wrapping off the line
  // simply runs past the edge.
  TextField off(10, 20, "ПРИМЕНИТЬ", "fieldSans", 12);
  off.setWordWrap(false);
  EXPECT_FALSE(off.wrapsInsideWord());
}

TEST_F(TextFieldTest, TellsWhenWrappingLeavesAWordAloneBeforeABreak) {
  // One spare unit lets "one two" fit on a line and sends the next word to the following one.
  const double twoWords = measure(U"one two", 12) + 1;
  const struct {
    const char* text;
    double width;
    bool wrap, alone;
  } cases[] = {
      {"one two three\nfour", twoWords, true, true},     // "three" alone, then the break
      {"one two one two\nfive", twoWords, true, false},  // two words on the last line
      {"one two three", twoWords, true, false},          // the end, no break after it
      {"one two\nthree", 1000, true, false},             // nothing wraps
      {"one two three\nfour", twoWords, false, false},   // wrapping off
  };
  for (const auto& c : cases) {
    TextField tf(c.width, 100, c.text, "fieldSans", 12);
    tf.setWordWrap(c.wrap);
    EXPECT_EQ(tf.leavesWordAloneBeforeBreak(), c.alone) << c.text << " " << c.width;
  }
}

TEST_F(TextFieldTest, ShrinkToKeepWordsTogetherTakesTheLargestSizeThatDoes) {
  // All three words fit on one line at size 10 but not at 12, so the size sought lies from 10 up
  // to just below 12.
  const double width = measure(U"one two three", 10) + 0.5;
  TextField tf(width, 100, "one two three\nfour", "fieldSans", 12);
  ASSERT_TRUE(tf.leavesWordAloneBeforeBreak());
  // Failure leaves the old size in place here, whereas shrinkToWidth and shrinkToFit end at the
  // floor.
  tf.shrinkToKeepWordsTogether(11.5);  // no size down to the floor does: unchanged
  EXPECT_EQ(tf.fontSize(), 12);
  tf.shrinkToKeepWordsTogether(6);
  EXPECT_FALSE(tf.leavesWordAloneBeforeBreak());
  EXPECT_GE(tf.fontSize(), 10);
  EXPECT_LT(tf.fontSize(), 12);
  // Half a step larger still strands the word, which shows that the shrink did not go further than
  // needed.
  TextField larger(width, 100, "one two three\nfour", "fieldSans", tf.fontSize() + 0.5);
  EXPECT_TRUE(larger.leavesWordAloneBeforeBreak());
}

TEST_F(TextFieldTest, ShrinkToFitKeepsWordsWholeWithinWidthAndHeight) {
  TextField tf(60, 30, "Distribute the points", "fieldSans", 14);
  // Guards the test itself: if the text already fitted at 14, the shrink below would prove
  // nothing.
  ASSERT_TRUE(tf.textBounds().height > 30 || tf.wrapsInsideWord());
  tf.shrinkToFit(60, 30, 5);
  EXPECT_LE(tf.textBounds().width, 60);
  EXPECT_LE(tf.textBounds().height, 30);
  EXPECT_FALSE(tf.wrapsInsideWord());
  EXPECT_LT(tf.fontSize(), 14);
  tf.shrinkToFit(1, 1, 6);  // never fits: the floor
  EXPECT_EQ(tf.fontSize(), 6);
}

TEST_F(TextFieldTest, InkLiesWithinThePenBoxOfEachLine) {
  TextField tf(200, 60, "Ink\nlines", "fieldSans", 12);
  tf.setVAlign(VAlign::Top);
  const auto lines = tf.lineInkBounds();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_LT(lines[0].bottom(), lines[1].y + 1);
  // Three glyphs in "Ink" and five in "lines"; the line break yields no box.
  EXPECT_EQ(tf.glyphInkBounds().size(), 8u);  // the blank-free glyphs
  const Rect pen = tf.textBounds();
  for (const Rect& l : lines) {
    // Ink may overhang a glyph's advance a little at the sides, hence one unit of slack
    // horizontally and none vertically.
    EXPECT_GE(l.x, pen.x - 1);
    EXPECT_LE(l.right(), pen.right() + 1);
    EXPECT_GE(l.y, pen.y);
    EXPECT_LE(l.bottom(), pen.bottom());
  }
}
