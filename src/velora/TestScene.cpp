/*
 * Fills the stage back to front with a demonstration of quads, pictures, a vector shape and text;
 * children added later lie over earlier ones. The two helpers build one positioned text or centred
 * picture each, and build() adds them to the stage. Fonts are registered first, because the texts
 * refer to them by name. After that the scene runs by itself: the listener on the coin starts a
 * tween on the juggler of the Velora passed in, so that object must outlive the coin.
 */
#include "velora/TestScene.h"

#include <cmath>
#include <memory>

#include "velora/Canvas.h"
#include "velora/Font.h"
#include "velora/Image.h"
#include "velora/PictureCache.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"
#include "velora/Texture.h"
#include "velora/TouchEvent.h"
#include "velora/Transitions.h"
#include "velora/Tween.h"
#include "velora/Velora.h"

namespace velora {

namespace {

// Checks each name before registering it, so a second build doesn't register a font again. A font
// file that isn't found comes back as an empty path and is passed over.
void registerFonts() {
  std::string sans = FontRegistry::findFontFile("DejaVuSans.ttf");
  std::string bold = FontRegistry::findFontFile("DejaVuSans-Bold.ttf");
  if (!FontRegistry::has(TestScene::FONT) && !sans.empty())
    FontRegistry::registerFont(TestScene::FONT, sans);
  if (FontRegistry::has(TestScene::TITLE_FONT)) return;
  // A display face from the npm packages when present, with Cyrillic from the system face.
  std::string title = FontRegistry::findFontFile("russo-one-latin-400-normal.woff");
  // The last argument names the file that fills in letters the display face lacks: the bold face,
  // or the plain one when there is no bold. Without the display face the bold one takes the title
  // name itself.
  if (!title.empty())
    FontRegistry::registerFont(TestScene::TITLE_FONT, title, bold.empty() ? sans : bold);
  else if (!bold.empty())
    FontRegistry::registerFont(TestScene::TITLE_FONT, bold);
}

std::shared_ptr<TextField> text(const std::string& s, const char* font, double size,
                                std::uint32_t color, double x, double y, double w, double h) {
  auto tf = std::make_shared<TextField>(w, h, s, font, size, color);
  tf->setPosition(x, y);
  return tf;
}

std::shared_ptr<Image> picture(const std::string& name, double scale, double ppu, double x,
                               double y) {
  auto img = std::make_shared<Image>(PictureCache::get(name, scale, ppu));
  img->setName(name);
  // With the pivot in the middle, x and y place the picture's centre, and a change of scale turns
  // it about that centre instead of its left edge.
  img->setPivot(img->width() / 2, img->height() / 2);
  img->setPosition(x, y);
  return img;
}

}  // namespace

void TestScene::build(Velora& v) {
  registerFonts();
  Stage& stage = v.stage();
  double W = stage.stageWidth();
  double ppu = v.pixelsPerUnit();
  stage.setColor(0x1d2b3a);
  stage.setNativeColor(0x0b1117);

  // Sky: one quad with a colour per corner.
  auto sky = std::make_shared<Quad>(W, 300, 0x2f6db5);
  sky->setVertexColor(2, 0x8fd0f0);
  sky->setVertexColor(3, 0x8fd0f0);
  sky->setName("sky");
  stage.addChild(sky);

  auto title = text("Tycoon framework", TITLE_FONT, 40, 0xffffff, 0, 24, W, 56);
  title->setName("title");
  stage.addChild(title);
  stage.addChild(text("quads · shapes · pictures · text", FONT, 17.5, 0xe8f4ff, 0, 80, W, 30));

  // Pictures rasterized at the window's pixel density.
  auto coin = picture("goldCoin", 1.3, ppu, W * 0.25, 200);
  stage.addChild(coin);
  stage.addChild(picture("moneyBag", 1.1, ppu, W * 0.5, 195));
  stage.addChild(picture("star", 1.2, ppu, W * 0.75, 200));
  // The listener lives on the coin, so it holds the coin weakly.
  Image* coinPtr = coin.get();
  coin->on(TouchEvent::TOUCH, [coinPtr, &v](Event& e) {
    auto& te = static_cast<TouchEvent&>(e);
    if (!te.getTouch(coinPtr, TouchPhase::Ended)) return;
    // A tap during a running spin would leave two tweens working on the same scale. The old one is
    // dropped and the scale set back to 1, so each spin starts from the full width.
    v.juggler().removeTweens(coinPtr);
    coinPtr->setScaleX(1);
    v.juggler()
        .tween(coinPtr->self(), 0.6, Transitions::easeOutBack)
        ->animate(TweenProperty::ScaleX, -1);
  });

  // Coloured quads, one turned and one half transparent over the others.
  std::uint32_t colors[] = {0xe74c3c, 0xf39c12, 0x2ecc71, 0x3498db};
  for (int i = 0; i < 4; ++i) {
    auto q = std::make_shared<Quad>(90, 90, colors[i]);
    q->setPivot(45, 45);
    // The centres lie at 0.14, 0.38, 0.62 and 0.86 of the width, and the turns are 0, 15, 30 and
    // 45 degrees.
    q->setPosition(W * (0.14 + 0.24 * i), 385);
    q->setRotation(i * M_PI / 12);
    q->setName("quad" + std::to_string(i));
    stage.addChild(q);
  }
  auto glass = std::make_shared<Quad>(W - 60, 40, 0xffffff);
  // Covers y from 365 to 405, the middle band of the quads centred at 385, so the blending shows
  // over them and over the gaps.
  glass->setPosition(30, 365);
  glass->setAlpha(0.35);
  stage.addChild(glass);

  // A vector shape: a hill with a sun.
  auto shape = std::make_shared<Canvas>();
  shape->beginFill(0x3e8e41);
  shape->drawPolygon({{0, 620}, {120, 520}, {230, 580}, {360, 490}, {W, 600}, {W, 660}, {0, 660}});
  shape->endFill();
  shape->beginFill(0xffd23f);
  shape->drawCircle(W * 0.8, 500, 38);
  shape->endFill();
  shape->beginFill(0xffffff, 0.85);
  shape->drawEllipse(120, 480, 48, 18);
  shape->drawEllipse(160, 470, 36, 16);
  shape->endFill();
  shape->setName("shape");
  stage.addChild(shape);

  // A round dot made from pixels at run time.
  for (int i = 0; i < 5; ++i) {
    // The diameter is 24 units turned into whole pixels: at 1.5 pixels per unit that is 36. The
    // max keeps at least one pixel.
    auto dot = std::make_shared<Image>(
        Texture::filledCircle(std::max(1, static_cast<int>(std::ceil(24 * ppu))), 0xffffff, ppu));
    dot->setPosition(W / 2 - 90 + i * 36, 676);
    // There are five dots and four colours, so the index wraps and the last dot repeats the first
    // colour.
    dot->setColor(colors[i % 4]);
    stage.addChild(dot);
  }

  // Text in Latin and Cyrillic, with Spanish letters.
  auto panel = std::make_shared<Quad>(W - 40, 220, 0xf6efe0);
  panel->setPosition(20, 715);
  stage.addChild(panel);
  auto latin = text("Money: $1,250,000", TITLE_FONT, 30, 0x27405a, 20, 725, W - 40, 44);
  latin->setName("latin");
  stage.addChild(latin);
  auto cyr = text("Деньги: 1 250 000 ₽", TITLE_FONT, 30, 0x8a2c1d, 20, 770, W - 40, 44);
  cyr->setName("cyrillic");
  stage.addChild(cyr);
  auto wrap = text("¡Hola! Año de la prosperidad. Съешь же ещё этих мягких французских булок.",
                   FONT, 17.5, 0x333333, 40, 820, W - 80, 100);
  wrap->setName("wrapped");
  stage.addChild(wrap);
}

}  // namespace velora
