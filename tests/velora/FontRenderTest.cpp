#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "velora/Font.h"
#include "velora/TtfFont.h"

using velora::Font;
using velora::FontRegistry;

namespace {

class FontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sans = FontRegistry::findFontFile("DejaVuSans.ttf");
    if (sans.empty()) GTEST_SKIP() << "DejaVu Sans is not installed";
    FontRegistry::registerFont("testSans", sans);
  }
  Font& font() { return FontRegistry::get("testSans"); }
  double measure(const std::u32string& s, double size) {
    double w = 0;
    for (size_t i = 0; i < s.size(); ++i) {
      w += font().glyph(s[i], size).advance;
      if (i + 1 < s.size()) w += font().kerning(s[i], s[i + 1], size);
    }
    return w;
  }
  std::string sans;
};

}  // namespace

TEST_F(FontTest, MeasuresLatinAndCyrillicInProportionToSize) {
  for (const std::u32string& text : {std::u32string(U"Money"), std::u32string(U"Деньги")}) {
    double at10 = measure(text, 10), at20 = measure(text, 20), at9_5 = measure(text, 9.5);
    EXPECT_GT(at10, 10 * 0.4 * text.size() * 0.5);
    EXPECT_LT(at10, 10 * 1.0 * text.size());
    EXPECT_NEAR(at20, 2 * at10, 1e-9);
    EXPECT_NEAR(at9_5, 0.95 * at10, 1e-9);
    for (char32_t c : text) EXPECT_FALSE(font().glyph(c, 10).missing);
  }
  // DejaVu Sans at 100 units: "M" advances 86.3 units, "Д" 78.1 (em 2048: 1767 and 1600).
  EXPECT_NEAR(font().glyph(U'M', 100).advance, 86.3, 0.5);
  EXPECT_NEAR(font().glyph(U'Д', 100).advance, 78.1, 0.5);
}

TEST_F(FontTest, LineMetricsScaleWithSize) {
  Font& f = font();
  EXPECT_GT(f.ascent(20), 0);
  EXPECT_GT(f.descent(20), 0);
  EXPECT_GE(f.lineHeight(20), f.ascent(20) + f.descent(20) - 1e-9);
  EXPECT_NEAR(f.lineHeight(30), 1.5 * f.lineHeight(20), 1e-9);
  // DejaVu Sans: ascent 0.928 em, descent 0.236 em.
  EXPECT_NEAR(f.ascent(100), 92.8, 1.5);
  EXPECT_NEAR(f.descent(100), 23.6, 1.5);
}

TEST_F(FontTest, GlyphBoundsSitOnTheBaseline) {
  auto x = font().glyph(U'x', 50);
  EXPECT_NEAR(x.bounds.bottom(), 0, 1);  // no descender
  EXPECT_LT(x.bounds.top(), -20);
  auto g = font().glyph(U'g', 50);
  EXPECT_GT(g.bounds.bottom(), 5);  // descender below the baseline
}

TEST_F(FontTest, KerningPairsAreApplied) {
  // "AV" and "To" are kerned tighter in DejaVu Sans; "oo" is not.
  EXPECT_LT(font().kerning(U'A', U'V', 100), -1);
  EXPECT_LT(font().kerning(U'T', U'o', 100), -1);
  EXPECT_DOUBLE_EQ(font().kerning(U'o', U'o', 100), 0);
  EXPECT_NEAR(font().kerning(U'A', U'V', 50) * 2, font().kerning(U'A', U'V', 100), 1e-9);
}

TEST_F(FontTest, MissingGlyphIsReportedAndDrawnAsABox) {
  char32_t none = 0x10FFFD;  // private use, in no face
  EXPECT_FALSE(font().hasGlyph(none));
  auto m = font().glyph(none, 20);
  EXPECT_TRUE(m.missing);
  EXPECT_GT(m.advance, 0);
  auto placed = font().placeGlyph(none, 20, 1);
  ASSERT_NE(placed.texture, nullptr);
  EXPECT_GT(placed.quad.width, 0);
}

TEST_F(FontTest, PlacedGlyphsShareAtlasesPerPixelSize) {
  auto& f = dynamic_cast<velora::TtfFont&>(font());
  auto a = f.placeGlyph(U'A', 20, 1);
  auto b = f.placeGlyph(U'Ж', 20, 1);
  ASSERT_NE(a.texture, nullptr);
  ASSERT_NE(b.texture, nullptr);
  EXPECT_EQ(a.texture->root(), b.texture->root());
  EXPECT_EQ(f.placeGlyph(U'A', 20, 1).texture, a.texture);  // cached
  // The same pixel size reached through a scale shares the atlas; its quad is in units.
  auto half = f.placeGlyph(U'A', 10, 2);
  EXPECT_EQ(half.texture, a.texture);
  EXPECT_NEAR(half.quad.width * 2, a.quad.width, 1e-9);
  // Another size makes another atlas.
  auto big = f.placeGlyph(U'A', 40, 1);
  EXPECT_NE(big.texture->root(), a.texture->root());
  EXPECT_NEAR(big.quad.width, 2 * a.quad.width, 2.5);
  // The ink box of the placed "A" matches its metrics: on the baseline, cap height tall.
  auto m = f.glyph(U'A', 40);
  EXPECT_NEAR(big.quad.bottom(), 0, 1.5);
  EXPECT_NEAR(big.quad.top(), m.bounds.top(), 1.5);
  EXPECT_NEAR(big.quad.left(), m.bounds.left(), 1.5);
  // A space has no picture.
  EXPECT_EQ(f.placeGlyph(U' ', 20, 1).texture, nullptr);
}

TEST_F(FontTest, AtlasPagesStartSmallAndGrowKeepingTheirGlyphs) {
  auto& f = dynamic_cast<velora::TtfFont&>(font());
  auto a = f.placeGlyph(U'A', 21, 1);
  ASSERT_NE(a.texture, nullptr);
  auto page = a.texture->root();
  auto area = [](const velora::Texture& t) { return t.pixelWidth() * t.pixelHeight(); };
  // A row of such glyphs at most, a small part of a full page of 512 x 512.
  EXPECT_LE(area(*page), 512 * 512 / 16);
  // The "A" as first drawn, to find it unchanged once the page has grown.
  auto pixelsOf = [](const velora::Texture& t) {
    const SDL_Surface* s = t.surface();
    std::string out;
    const auto& r = t.frame();
    for (int y = int(r.y); y < int(r.bottom()); ++y)
      out.append(static_cast<const char*>(s->pixels) + y * s->pitch + int(r.x) * 4,
                 std::size_t(r.width) * 4);
    return out;
  };
  std::string before = pixelsOf(*a.texture);
  double ink = 0;
  auto place = [&](char32_t c) {
    auto g = f.placeGlyph(c, 21, 1);
    if (g.texture) ink += g.texture->frame().width * g.texture->frame().height;
  };
  for (char32_t c = U'!'; c <= U'~'; ++c) place(c);
  for (char32_t c = U'А'; c <= U'я'; ++c) place(c);
  EXPECT_EQ(f.placeGlyph(U'я', 21, 1).texture->root(), page) << "one page, grown";
  EXPECT_GT(area(*page), 512 * 512 / 16);
  EXPECT_LE(page->pixelWidth(), 512);
  // Grown as its glyphs fill it, not far past them: a page is pixels twice over (the renderer's
  // copy of them).
  EXPECT_LE(area(*page), 2.5 * ink);
  EXPECT_EQ(pixelsOf(*a.texture), before);
  // Back at this size after another, glyphs come at this size again.
  auto big = f.placeGlyph(U'M', 42, 1);
  auto again = f.placeGlyph(U'H', 21, 1);
  EXPECT_NEAR(again.quad.height, a.quad.height, 1.5);
  EXPECT_NEAR(big.quad.height, 2 * a.quad.height, 2.5);
}

TEST(FontFallback, GlyphsTheMainFaceLacksComeFromTheFallback) {
  std::string latinOnly = FontRegistry::findFontFile("bangers-latin-400-normal.woff");
  std::string sans = FontRegistry::findFontFile("DejaVuSans.ttf");
  if (latinOnly.empty() || sans.empty()) GTEST_SKIP() << "font files not installed";
  FontRegistry::registerFont("testLatinWithFallback", latinOnly, sans);
  FontRegistry::registerFont("testLatinAlone", latinOnly);
  auto& with = dynamic_cast<velora::TtfFont&>(FontRegistry::get("testLatinWithFallback"));
  Font& alone = FontRegistry::get("testLatinAlone");
  EXPECT_TRUE(with.mainFaceHas(U'B'));
  EXPECT_FALSE(with.mainFaceHas(U'Ж'));
  EXPECT_TRUE(with.hasGlyph(U'Ж'));
  EXPECT_FALSE(with.glyph(U'Ж', 20).missing);
  EXPECT_TRUE(alone.glyph(U'Ж', 20).missing);
  EXPECT_NE(with.placeGlyph(U'Ж', 20, 1).texture, nullptr);
  // No kerning across faces.
  EXPECT_DOUBLE_EQ(with.kerning(U'B', U'Ж', 20), 0);
}

TEST(FontRegistryTest, UnknownNamesGetTheDefaultAndBadFacesThrow) {
  std::string sans = FontRegistry::findFontFile("DejaVuSans.ttf");
  if (sans.empty()) GTEST_SKIP() << "DejaVu Sans is not installed";
  Font& unknown = FontRegistry::get("noSuchFont");
  EXPECT_GT(unknown.glyph(U'a', 10).advance, 0);
  EXPECT_THROW(FontRegistry::registerFont("broken", "no/such/face.ttf"), std::runtime_error);
  EXPECT_FALSE(FontRegistry::has("broken"));
  FontRegistry::registerFont("twice", sans);
  EXPECT_NO_THROW(FontRegistry::registerFont("twice", sans));
  EXPECT_EQ(FontRegistry::findFontFile("noSuchFontFile.ttf"), "");
}
