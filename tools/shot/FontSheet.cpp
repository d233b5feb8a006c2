/*
 * Prints a specimen of every registered font face, one block per face down the stage. Each block
 * holds a label with the face's name, its files and the number of roles that use it, followed by
 * the same sample lines set in that face. All sizes derive from the stage height and the number of
 * faces, so the sheet fills the stage however many there are.
 */
#include "shot/FontSheet.h"

#include <memory>
#include <string>

#include "AppFontFaces.h"
#include "AppFonts.h"
#include "velora/Quad.h"
#include "velora/TextField.h"
#include "velora/Velora.h"

namespace shot {

namespace {

// Lines that between them hold every letter the three languages need, Ё ё ¿ ¡ and accents too.
constexpr const char* kLines[] = {
    "The quick brown fox jumps over the lazy dog.",
    "Съешь же ещё этих мягких булок! ЁЛКА, ёж",
    "¿Qué? ¡Sí! Pingüino, jamón, árbol, único, señor.",
    "0123456789  $ 1,250,000  +25%  x2  12:30  «ok» — …",
};

std::shared_ptr<velora::TextField> line(const std::string& text, const std::string& font,
                                        double size, std::uint32_t color, double x, double y,
                                        double w, double h) {
  auto tf = std::make_shared<velora::TextField>(w, h, text, font, size, color);
  tf->setHAlign(velora::HAlign::Left);
  // Without wrapping, a sample too wide for its field cannot spill onto the line below.
  tf->setWordWrap(false);
  tf->setPosition(x, y);
  return tf;
}

// Compares by font name, so a face that no role uses gives 0.
int rolesOf(const std::string& font) {
  int n = 0;
  for (const auto& r : AppFonts::roles()) n += r.font == font ? 1 : 0;
  return n;
}

}  // namespace

void FontSheet::build(velora::Velora& v) {
  AppFontFaces::registerAll();
  velora::Stage& stage = v.stage();
  const double W = stage.stageWidth();
  const double H = stage.stageHeight();
  stage.setColor(0xf6f2ea);
  const auto& faces = AppFontFaces::faces();
  const double margin = W * 0.03;
  const double block = H / static_cast<double>(faces.size());
  // The block is 7.2 text sizes high. The samples start at 1.05 and step by 1.45, so the fourth
  // field ends at 1.05 + 3 * 1.45 + 1.5 = 6.9, inside the block. Four faces on a height of 720
  // give blocks of 180 and a size of 25.
  const double size = block / 7.2;
  double y = 0;
  bool shaded = false;
  for (const auto& face : faces) {
    // Every second block gets a band, starting with the second. It is added before the block's
    // text so that it lies behind it.
    if (shaded) {
      auto band = std::make_shared<velora::Quad>(W, block, 0xebe4d6);
      band->setPosition(0, y);
      stage.addChild(band);
    }
    shaded = !shaded;
    const std::string label = face.name + "  ·  " + face.file + " + " + face.fallback + "  ·  " +
                              std::to_string(rolesOf(face.name)) + " roles";
    // The label keeps one fixed font, so it looks the same whichever face the block shows.
    stage.addChild(line(label, "pt_sansBM", size * 0.62, 0x8a7f70, margin, y + size * 0.15,
                        W - 2 * margin, size));
    double ly = y + size * 1.05;
    for (const char* text : kLines) {
      stage.addChild(line(text, face.name, size, 0x2e2a36, margin, ly, W - 2 * margin, size * 1.5));
      ly += size * 1.45;
    }
    y += block;
  }
}

}  // namespace shot
