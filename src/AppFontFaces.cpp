/*
 * Holds a fixed table of font names with their files, looks each file up and registers the
 * resulting paths under the name. The first main face not found stops the loop with an exception,
 * leaving the faces before it registered.
 */
#include "AppFontFaces.h"

#include <stdexcept>

#include "velora/Font.h"

const std::vector<AppFontFaces::Face>& AppFontFaces::faces() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. bangersBM and bangersEcoBM share both files and differ in the trilinear flag alone.
  static const std::vector<Face> all = {
      {"pt_sansBM", "PTS55F.ttf", "DejaVuSans.ttf", false},
      {"pattayaBM", "lobster.otf", "lobster-cyrillic-400-normal.woff2", false},
      {"bangersBM", "bangers-latin-400-normal.woff2", "oswald-cyrillic-600-normal.woff2", false},
      {"bangersEcoBM", "bangers-latin-400-normal.woff2", "oswald-cyrillic-600-normal.woff2", true},
      {"futuraBM", "jost-latin-500-normal.woff2", "jost-cyrillic-500-normal.woff2", false},
      {"alphaSlabOneBM", "alfa-slab-one-latin-400-normal.woff2", "RobotoSlab-Bold.otf", false},
      {"openSansExtraBM", "OpenSans-ExtraBold.ttf", "DejaVuSans-Bold.ttf", true},
  };
  return all;
}

void AppFontFaces::registerAll() {
  for (const Face& f : faces()) {
    std::string main = velora::FontRegistry::findFontFile(f.file);
    if (main.empty())
      throw std::runtime_error("font face not found: " + f.file + " (run scripts/setup)");
    std::string fallback = velora::FontRegistry::findFontFile(f.fallback);
    velora::FontRegistry::registerFont(f.name, main, fallback);
  }
}
