#pragma once
// Registered fonts: a TrueType/OpenType face plus a fallback face for the glyphs it lacks.
// Measuring works without a renderer; glyph atlases are made per (font, pixel size) on demand.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "velora/Geometry.h"
#include "velora/Texture.h"

namespace velora {

struct GlyphMetrics {
  double advance = 0;   // in the units of the size asked for
  Rect bounds;          // ink box relative to the pen on the baseline (y down)
  bool missing = false; // neither face has it
};

struct PlacedGlyph {
  std::shared_ptr<Texture> texture;  // a sub-texture of the atlas; null for blanks
  Rect quad;                         // where to draw it, relative to the pen on the baseline
};

class Font {
 public:
  virtual ~Font() = default;
  virtual const std::string& name() const = 0;
  // Metrics at a size in units (fractional sizes allowed). Ascent and descent are both
  // positive distances from the baseline, up and down.
  virtual double lineHeight(double size) const = 0;
  virtual double ascent(double size) const = 0;
  virtual double descent(double size) const = 0;
  virtual GlyphMetrics glyph(char32_t cp, double size) const = 0;
  virtual double kerning(char32_t left, char32_t right, double size) const = 0;
  virtual bool hasGlyph(char32_t cp) const = 0;
  // The glyph's picture rasterized at size * pixelsPerUnit pixels.
  virtual PlacedGlyph placeGlyph(char32_t cp, double size, double pixelsPerUnit) = 0;
};

class FontRegistry {
 public:
  // Registers name over a face file and a fallback face file (may be empty).
  // Throws std::runtime_error when the face can't be opened.
  static void registerFont(const std::string& name, const std::string& facePath,
                           const std::string& fallbackPath = {});
  static bool has(const std::string& name);
  // The font of that name, or the default font for an unknown name; never null.
  static Font& get(const std::string& name);
  static std::vector<std::string> names();
  // Looks for a font file by file name under the font folders (npm packages, system fonts).
  static std::string findFontFile(const std::string& fileName);
};

}  // namespace velora
