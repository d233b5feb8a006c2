/*
 * Draws four separate sheets of the game's pictures for judging them by eye. The layout is written
 * for a canvas 303 units wide, and sheetRoot() scales it to the stage. Two tables,
 * sharedPictures() and kIcons, feed the sheets of shared pictures and icons, while the upgrade
 * sheet reads the game's own upgrade list. The sheet at normal size takes the textures the game
 * uses; the large ones render the SVG pictures again by name, at a density that allows for the
 * root's scale.
 */
#include "shot/PictureSheet.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppFontFaces.h"
#include "Main.h"
#include "TextureStorage.h"
#include "engine/Counter.h"
#include "engine/utils/Utf8Text.h"
#include "gameDisplay/ResourceIcons.h"
#include "gameDisplay/ResourceTypes.h"
#include "gameDisplay/Upgrades.h"
#include "gameDisplay/upgrades/UpgradeCard.h"
#include "velora/Image.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"
#include "velora/Velora.h"

namespace shot {

namespace {

using TexturePtr = std::shared_ptr<velora::Texture>;
using gameDisplay::ResourceTypes;

// The game's canvas width; the sheets are laid out on it and scaled to the stage.
constexpr double kCanvasW = 303;
constexpr const char* kLabelFont = "pt_sansBM";

// The texture is kept as a function, so building the table loads no picture. The name is what the
// large sheet passes to fromSvg.
struct Picture {
  const char* name;
  const char* label;
  double scale;  // the scale the game shows it at
  std::function<TexturePtr()> texture;
};

// The order matters: buildLargePictures() picks entries by index. Ten entries fill the two rows of
// five in build(); an eleventh would start a third row at y = 332 and run into the icon bars,
// which begin at 338.
const std::vector<Picture>& sharedPictures() {
  static const std::vector<Picture> all = {
      {"iStar", "star x0.8", Main::scaleFHDtoCD * 0.8, TextureStorage::tStar},
      {"iStar", "star x0.75", Main::scaleFHDtoCD * 0.75, TextureStorage::tStar},
      {"iStar", "star x0.6", Main::scaleFHDtoCD * 0.6, TextureStorage::tStar},
      {"iPricer", "price tag", Main::scaleFHDtoCD, TextureStorage::tPricer},
      {"iShopCircle", "slider knob", Main::scaleHDtoCD * 1.2, TextureStorage::tShopCircle},
      {"iLamppost", "lamppost", Main::scaleHDtoCD, TextureStorage::tLamppost},
      {"iParking", "parking", Main::scaleHDtoCD, TextureStorage::tParking},
      {"iBunny1", "bunny", Main::scaleHDtoCD, TextureStorage::tBunny1},
      {"iBunny2", "bunny night", Main::scaleHDtoCD, TextureStorage::tBunny2},
      {"iBunny3", "bunny white", Main::scaleHDtoCD, TextureStorage::tBunny3},
  };
  return all;
}

struct Icon {
  const char* type;
  const char* label;
};

// Ten icons match the ten slots across the canvas in build(); one more would fall off its right
// edge.
constexpr Icon kIcons[] = {
    {ResourceTypes::WOOD, "wood"},        {ResourceTypes::TIMBER, "timber"},
    {ResourceTypes::METAL, "metal"},      {ResourceTypes::PROCESSOR, "processor"},
    {ResourceTypes::SMARTPHONE, "phone"}, {ResourceTypes::CAR, "car"},
    {ResourceTypes::OIL, "oil"},          {ResourceTypes::PROPERTY, "property"},
    {ResourceTypes::MONEY, "money"},      {ResourceTypes::ANY, "any"},
};

// A stage 606 wide gives a scale of 2, so positions on the sheets can stay in canvas units. The
// fonts are registered first because the labels need them. The root is already on the stage when
// it is returned.
std::shared_ptr<velora::Sprite> sheetRoot(velora::Velora& v, std::uint32_t background) {
  AppFontFaces::registerAll();
  velora::Stage& stage = v.stage();
  stage.setColor(background);
  auto root = std::make_shared<velora::Sprite>();
  root->setScale(stage.stageWidth() / kCanvasW);
  stage.addChild(root);
  return root;
}

void add(velora::Sprite& parent, std::shared_ptr<velora::DisplayObject> child, double x, double y) {
  child->setPosition(x, y);
  parent.addChild(std::move(child));
}

std::shared_ptr<velora::TextField> label(const std::string& text, double w, double size = 6.5,
                                         std::uint32_t color = 0x6b6258) {
  // The box is 1.6 times the font size, 10.4 for the default 6.5, and holds one line, as wrapping
  // is off.
  auto tf = std::make_shared<velora::TextField>(w, size * 1.6, text, kLabelFont, size, color);
  tf->setWordWrap(false);
  return tf;
}

// An image of the texture scaled to the size shown, centred on x and standing on bottom.
std::shared_ptr<velora::Image> standing(const TexturePtr& t, double scale, double x,
                                        double bottom) {
  auto img = std::make_shared<velora::Image>(t);
  // Scaled before it is placed, since the position is worked out from the size shown. An image
  // shown 20 by 30, with x = 100 and bottom = 90, gets its corner at (90, 60).
  img->setScale(scale);
  img->setPosition(x - img->width() / 2, bottom - img->height());
  return img;
}

// Vertices 2 and 3 are the quad's lower corners, so the colour runs from top to bottom.
std::shared_ptr<velora::Quad> band(double w, double h, std::uint32_t top, std::uint32_t bottom) {
  auto q = std::make_shared<velora::Quad>(w, h, top);
  q->setVertexColor(2, bottom);
  q->setVertexColor(3, bottom);
  return q;
}

// A shop row as the business list shows it, to judge the pictures where they stand.
void shopRow(velora::Sprite& root, double y) {
  const double W = kCanvasW;
  auto row = std::make_shared<velora::Sprite>();
  // The sky covers 0 to 100 and the ground 65 to 115, so the ground must be added second to hide
  // the overlap.
  add(*row, band(W, 100, 0x7fc6ef, 0xd5eefa), 0, 0);
  add(*row, band(W, 50, 0x9bc46a, 0x6f9a45), 0, 65);
  row->addChild(standing(TextureStorage::tParking(), Main::scaleHDtoCD, 108, 104));
  for (double x : {11.0, 155.0}) {
    auto post = standing(TextureStorage::tLamppost(), Main::scaleHDtoCD, 0, 100);
    // Replaces the centred x from standing(), so 11 and 155 are the left edges of the posts.
    post->setX(x);
    row->addChild(post);
  }
  auto right = std::make_shared<velora::Quad>(131, 115, 0x3a6ea5);
  right->setAlpha(0.75);
  add(*row, right, W - 131, 0);
  // A resource box with its icon and price tag, and the price slider above the boxes.
  auto box = std::make_shared<velora::Quad>(54, 65, 0x2f5f8f);
  // Opacity written as a share of a byte: 211 / 255 is about 0.83.
  box->setAlpha(211 / 255.0);
  // Measured from the row's right and bottom edges: x = 303 - 70 - 5 - 54 = 174 and y = 115 - 7 -
  // 77 = 31. The icon then stands on y = 53, the tag on 94 and the slider is centred on 20.
  const double boxX = W - 70 - 5 - 54, boxY = 115 - 7 - 77;
  add(*row, box, boxX, boxY);
  row->addChild(standing(gameDisplay::ResourceIcons::getIconTexture(ResourceTypes::TIMBER),
                         Main::scaleFHDtoCD, boxX + 27, boxY + 22));
  auto tag = standing(TextureStorage::tPricer(), Main::scaleFHDtoCD, boxX + 27, boxY + 63);
  row->addChild(tag);
  // The text box takes the tag's scaled size and place, so the price stays on the tag if the
  // picture changes.
  auto price = std::make_shared<velora::TextField>(tag->width(), tag->height(), "$ 12",
                                                   "openSansExtraBM", 8, 0xffffff);
  add(*row, price, tag->x(), tag->y());
  const double barY = boxY - 11;
  auto bar = std::make_shared<velora::Quad>(120, 6, 0x000000);
  bar->setAlpha(110 / 255.0);
  add(*row, bar, boxX, barY - 3);
  // Fills 40 of the bar's 120 units, a third; the knob is centred on the end of this part.
  add(*row, std::make_shared<velora::Quad>(40, 6, 0x22db5a), boxX, barY - 3);
  auto knob = std::make_shared<velora::Image>(TextureStorage::tShopCircle());
  knob->setScale(Main::scaleHDtoCD * 1.2);
  knob->setSmoothing(velora::TextureSmoothing::None);
  add(*row, knob, boxX + 40 - knob->width() / 2, barY - knob->height() / 2);
  add(root, row, 0, y);
}

}  // namespace

void PictureSheet::build(velora::Velora& v) {
  auto root = sheetRoot(v, 0xf6f2ea);
  add(*root,
      label("Shared pictures and resource icons, at their size in the game", kCanvasW, 8, 0x2e2a36),
      0, 4);
  shopRow(*root, 22);

  // The shared pictures, each on a card, in two rows.
  const auto& pictures = sharedPictures();
  // A card is 60.6 wide and a row takes 92 with its gap. The eighth picture, i = 7, is in column 2
  // of row 1, at x = 121.2 and y = 240. The cards start 11 below the shop row, which ends at 137.
  const double cardW = kCanvasW / 5, cardH = 88, top = 148;
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Picture& p = pictures[i];
    const double cx = (i % 5) * cardW, cy = top + (i / 5) * (cardH + 4);
    // The night bunny gets a dark card. The name is made a string because comparing two char
    // pointers would compare addresses.
    const bool dark = std::string(p.name) == "iBunny2";
    auto card = std::make_shared<velora::Quad>(cardW - 4, cardH, dark ? 0x373d4b : 0xffffff);
    add(*root, card, cx + 2, cy);
    // The picture stands 14 above the card's lower edge and its label starts 12 above it, which
    // leaves 2 between them.
    root->addChild(standing(p.texture(), p.scale, cx + cardW / 2, cy + cardH - 14));
    add(*root, label(p.label, cardW), cx, cy + cardH - 12);
  }

  // The icons on the dark top bar and on a light panel, as the game shows them.
  const double iconsTop = top + 2 * (cardH + 4) + 6;
  const double slot = kCanvasW / 10;
  add(*root, std::make_shared<velora::Quad>(kCanvasW, 34, 0x2b2f3a), 0, iconsTop);
  add(*root, std::make_shared<velora::Quad>(kCanvasW, 44, 0xffffff), 0, iconsTop + 36);
  for (size_t i = 0; i < std::size(kIcons); ++i) {
    auto t = gameDisplay::ResourceIcons::getIconTexture(kIcons[i].type);
    const double x = i * slot + slot / 2;
    // The texture is used for two images, one standing in the dark bar and one on the light panel
    // beneath.
    root->addChild(standing(t, Main::scaleFHDtoCD, x, iconsTop + 24));
    auto amount = label("1.25K", slot, 6.5, 0xffffff);
    amount->setFontName("bangersEcoBM");
    add(*root, amount, i * slot, iconsTop + 23);
    root->addChild(standing(t, Main::scaleFHDtoCD, x, iconsTop + 62));
    add(*root, label(kIcons[i].label, slot, 5.5), i * slot, iconsTop + 64);
  }
}

void PictureSheet::buildLargePictures(velora::Velora& v) {
  auto root = sheetRoot(v, 0xf6f2ea);
  // Pixels per canvas unit. The root enlarges the sheet, so its scale must be counted in: with 2
  // pixels per stage unit and a stage 606 wide this is 4. Without it the pictures would be
  // rendered too coarse and then stretched.
  const double ppu = v.pixelsPerUnit() * v.stage().stageWidth() / kCanvasW;
  add(*root, label("Shared pictures, three times their size in the game", kCanvasW, 8, 0x2e2a36), 0,
      4);
  // Grid cells: star, tag, knob / lamppost, parking / three bunnies.
  struct Cell {
    // An index into sharedPictures(), to be kept in step with that table.
    size_t picture;
    double x, bottom;
  };
  // Entries 1 and 2 are skipped, being the star again at smaller scales.
  const Cell cells[] = {{0, 40, 90},   {3, 150, 90}, {4, 260, 90},  {5, 40, 330},
                        {6, 190, 330}, {7, 60, 460}, {8, 150, 460}, {9, 240, 460}};
  const auto& pictures = sharedPictures();
  for (const Cell& c : cells) {
    const Picture& p = pictures[c.picture];
    const double scale = p.scale * 3;
    if (std::string(p.name) == "iBunny2") {
      auto back = std::make_shared<velora::Quad>(84, 110, 0x373d4b);
      // Added before the picture so as to lie behind it. It is centred on the cell and reaches
      // from 100 above the foot to 10 below, so the label there is on the dark ground too.
      add(*root, back, c.x - 42, c.bottom - 100);
    }
    // The enlargement goes into the rendering itself, so standing() gets a scale of 1; passing it
    // there as well would apply it twice.
    auto img = standing(velora::Texture::fromSvg(p.name, scale, ppu), 1, c.x, c.bottom);
    root->addChild(img);
    auto l = label(p.name, 100);
    add(*root, l, c.x - 50, c.bottom + 2);
  }
}

void PictureSheet::buildLargeIcons(velora::Velora& v) {
  auto root = sheetRoot(v, 0xf6f2ea);
  const double ppu = v.pixelsPerUnit() * v.stage().stageWidth() / kCanvasW;
  add(*root, label("Resource icons, three times their size in the game", kCanvasW, 8, 0x2e2a36), 0,
      4);
  const double cell = kCanvasW / 4;
  for (size_t i = 0; i < std::size(kIcons); ++i) {
    // Four to a row, centred in their cells: i = 5 is in column 1 of row 1, at x = 113.6 with its
    // foot on 200. Ten icons take three rows, the last on 300, clear of the bar at 400.
    const double x = (i % 4) * cell + cell / 2, bottom = 100 + (i / 4) * 100.0;
    const std::string picture = gameDisplay::ResourceIcons::getPictureName(kIcons[i].type);
    root->addChild(
        standing(velora::Texture::fromSvg(picture, Main::scaleFHDtoCD * 3, ppu), 1, x, bottom));
    add(*root, label(picture, cell), x - cell / 2, bottom + 2);
  }
  // The same icons on the dark top bar, at twice their size.
  add(*root, std::make_shared<velora::Quad>(kCanvasW, 60, 0x2b2f3a), 0, 400);
  for (size_t i = 0; i < std::size(kIcons); ++i) {
    const std::string picture = gameDisplay::ResourceIcons::getPictureName(kIcons[i].type);
    // Two rows of five inside the bar, which spans 400 to 460; their feet are on 428 and 458.
    const double x = (i % 5) * (kCanvasW / 5) + kCanvasW / 10;
    root->addChild(standing(velora::Texture::fromSvg(picture, Main::scaleFHDtoCD * 1.4, ppu), 1, x,
                            430 + (i / 5) * 30.0 - 2));
  }
}

void PictureSheet::buildUpgradePictures(velora::Velora& v) {
  auto root = sheetRoot(v, 0xf6f2ea);
  add(*root, label("Upgrade pictures at their size on the business card", kCanvasW, 8, 0x2e2a36), 0,
      4);
  // Both live just for this call. The sprites are given textures and title strings, not the
  // upgrades themselves.
  engine::Counter money{0};
  gameDisplay::Upgrades upgrades{money};
  // Four columns of rows as white as the card's, in table order, chain by chain.
  const double colW = kCanvasW / 4, rowH = 34, icon = 28, top = 20;
  const auto& all = upgrades.getUpgrades();
  for (size_t i = 0; i < all.size(); ++i) {
    // Filled down the columns, fifteen to each: i = 17 is in column 1, row 2, at x = 75.75 and y =
    // 88. Four columns hold 60 upgrades, and a 61st would start at the canvas's right edge.
    const double x = (i / 15) * colW, y = top + (i % 15) * rowH;
    add(*root, std::make_shared<velora::Quad>(colW - 2, rowH - 2, 0xffffff), x + 1, y);
    // May be null, in which case the grey axe is drawn in its place.
    auto texture = gameDisplay::upgrades::UpgradeCard::iconFor(*all[i]);
    auto img = std::make_shared<velora::Image>(
        texture ? texture : gameDisplay::upgrades::UpgradeCard::greyAxe());
    // Forces a square of 28 whatever the picture's own proportions, which leaves 2 above and below
    // in the white row of 32.
    img->setSize(icon, icon);
    add(*root, img, x + 2, y + (rowH - 2 - icon) / 2);
    // What is left beside the icon: 75.75 - 28 - 6 = 41.75 wide, starting at x + 31 and ending 2
    // short of the white row's edge.
    auto title = std::make_shared<velora::TextField>(
        colW - icon - 6, rowH - 2, engine::utils::Utf8Text::toUpper(all[i]->getTitle()), kLabelFont,
        5, 0x565656);
    title->setHAlign(velora::HAlign::Left);
    add(*root, title, x + icon + 3, y);
  }
}

}  // namespace shot
