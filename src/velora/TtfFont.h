#pragma once
// A registered font over SDL_ttf faces: measuring at a reference size, glyph atlases per pixel
// size.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "velora/Font.h"

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace velora {

class TtfFont : public Font {
 public:
  // Size at which metrics are taken and then scaled to the size asked for.
  static constexpr int REFERENCE_PX = 128;

  // Throws std::runtime_error when the face (or a given fallback) can't be opened.
  TtfFont(std::string name, std::string facePath, std::string fallbackPath);
  ~TtfFont() override;
  TtfFont(const TtfFont&) = delete;
  TtfFont& operator=(const TtfFont&) = delete;

  const std::string& name() const override { return name_; }
  double lineHeight(double size) const override;
  double ascent(double size) const override;
  double descent(double size) const override;
  GlyphMetrics glyph(char32_t cp, double size) const override;
  double kerning(char32_t left, char32_t right, double size) const override;
  bool hasGlyph(char32_t cp) const override;
  PlacedGlyph placeGlyph(char32_t cp, double size, double pixelsPerUnit) override;

  const std::string& facePath() const { return main_.path; }
  const std::string& fallbackPath() const { return fallback_.path; }
  // Atlas pages made so far, over every pixel size.
  int atlasPageCount() const;
  // Whether the main face (not the fallback) draws cp.
  bool mainFaceHas(char32_t cp) const;

 private:
  struct Face {
    std::string path;
    TTF_Font* reference = nullptr;
    // Draws the glyphs, set to one pixel size after another: opening the face again for
    // each size would read (and for compressed faces, unpack) the file again.
    TTF_Font* drawing = nullptr;
    int drawingQuarterPx = 0;
  };
  struct PixelGlyph {
    std::shared_ptr<Texture> texture;
    double x = 0, y = 0, w = 0, h = 0;  // pixels relative to the pen on the baseline
  };
  struct Atlas {
    std::vector<std::shared_ptr<Texture>> pages;
    int shelfX = 0, shelfY = 0, shelfH = 0;
    std::unordered_map<char32_t, PixelGlyph> glyphs;
  };

  // The face that draws cp: main, else fallback, else nullptr.
  const Face* faceFor(char32_t cp) const;
  TTF_Font* sizedFont(Face& face, int quarterPx);
  PixelGlyph rasterize(char32_t cp, int quarterPx);
  PixelGlyph store(Atlas& atlas, SDL_Surface* pixels, double x, double y);
  double scale(double size) const { return size / REFERENCE_PX; }

  std::string name_;
  Face main_, fallback_;
  std::map<int, Atlas> atlases_;  // by quarter pixels
};

}  // namespace velora
