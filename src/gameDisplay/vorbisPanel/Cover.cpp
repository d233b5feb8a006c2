/*
 * Builds one issue's cover as a display tree from the values the constructor stored. create() adds
 * the children from back to front, so the order of its addChild calls is the paint order, while
 * several positions are worked out earlier from the measured size of other parts. destroy()
 * empties the tree, and because isCreated() only asks whether there are children, create() can
 * then build the card again. The two text fields kept as members serve only the getters.
 */
#include "gameDisplay/vorbisPanel/Cover.h"

#include <algorithm>
#include <utility>

#include "AppFonts.h"
#include "AppStrings.h"
#include "gameDisplay/vorbisPanel/VorbisAssets.h"
#include "velora/Canvas.h"
#include "velora/Image.h"
#include "velora/Painter.h"
#include "velora/Quad.h"
#include "velora/TextField.h"

namespace gameDisplay::vorbisPanel {

namespace {

constexpr double kFontSize = 12;
constexpr std::uint32_t kGold = 0xF7C64A;
constexpr double kMargin = 10;
constexpr double kMinNewsSize = 8;
// The height the interview may fill before the portrait in the corner.
constexpr double kInterviewRoom = 76;

// The field starts at a nominal 10 by 10 and grows to its text in both directions, so callers can
// use its width and height for placing right away.
std::shared_ptr<velora::TextField> coverText(const std::string& text, std::uint32_t color) {
  auto tf = std::make_shared<velora::TextField>(10, 10, text, AppFonts::VORBIS_COVER_FONT,
                                                kFontSize, color);
  tf->setAutoSize(velora::TextFieldAutoSize::BothDirections);
  return tf;
}

// A label at half opacity with a line under it.
void addUnderlined(velora::Sprite& card, const std::string& text, double y, bool right,
                   std::shared_ptr<velora::TextField>* keep) {
  // The text must be made before x is known: a right-hand label is placed by its measured width.
  // At a width of 60 it starts at 268 - 10 - 60 = 198, and the line takes the same x and width.
  auto tf = coverText(text, 0xFFFFFF);
  tf->setAlpha(0.5);
  const double x = right ? Page::WIDTH - kMargin - tf->width() : kMargin;
  tf->setPosition(x, y);
  card.addChild(tf);
  auto line = std::make_shared<velora::Quad>(tf->width(), 1, 0xFFFFFF);
  line->setAlpha(0.5);
  line->setPosition(x, y + tf->height());
  card.addChild(line);
  // A caller that has no later use for the label passes null.
  if (keep) *keep = tf;
}

}  // namespace

Cover::Cover(std::uint32_t color1, std::uint32_t color2, std::string picture,
             std::string interviewText, std::string bigVorbisType, int topN, std::string newsText,
             bool withoutCup, bool withNews24)
    : color1_(color1),
      color2_(color2),
      picture_(std::move(picture)),
      interviewText_(std::move(interviewText)),
      bigVorbisType_(std::move(bigVorbisType)),
      topN_(topN),
      newsText_(std::move(newsText)),
      withoutCup_(withoutCup),
      withNews24_(withNews24) {
  setTouchable(false);
}

// Only stores the values; they show when create() next builds the tree, so call this before
// create().
void Cover::addBackImage(std::string picture, double scale) {
  backPicture_ = std::move(picture);
  backScale_ = scale;
}

void Cover::create() {
  if (isCreated()) return;
  const double W = WIDTH, H = HEIGHT;

  // Two sheets, shifted by 2 and 1 units, peep out at the right and bottom like further pages
  // under the cover.
  auto sheetGrey = std::make_shared<velora::Quad>(W, H, 0xD9D9D9);
  sheetGrey->setPosition(2, 2);
  addChild(sheetGrey);
  auto sheetWhite = std::make_shared<velora::Quad>(W, H, 0xFFFFFF);
  sheetWhite->setPosition(1, 1);
  addChild(sheetWhite);

  auto back = std::make_shared<velora::Quad>(W, H, color2_);
  // Vertices 2 and 3 are the bottom corners; the top two keep color2, which gives the vertical
  // gradient.
  back->setVertexColor(2, color1_);
  back->setVertexColor(3, color1_);
  addChild(back);
  if (!backPicture_.empty()) {
    auto img = std::make_shared<velora::Image>(VorbisAssets::picture(backPicture_));
    img->setScale(backScale_);
    // The scale is set first because the centring reads the scaled size.
    img->setPosition((W - img->width()) / 2, (H - img->height()) / 2);
    addChild(img);
  }

  auto title = std::make_shared<velora::Image>(
      VorbisAssets::picture(bigVorbisType_ == FIVE_BIG_VORBIS ? "vorbisTitleFive" : "vorbisTitle"));
  // A title wider than 248 units is scaled down to that width, so 310 becomes 248 at 0.8. A
  // narrower one keeps its size. The two lines below hang from the height after this scaling.
  if (title->width() > W - 2 * kMargin) title->setScale((W - 2 * kMargin) / title->width());
  title->setPosition((W - title->width()) / 2, 6);
  addChild(title);
  const double underTitle = 6 + title->height();
  auto descr1 = coverText(AppStrings::coverVorbisDescr1.toString(), 0xFFFFFF);
  descr1->setPosition(kMargin + 4, underTitle);
  addChild(descr1);
  auto descr2 = coverText(AppStrings::coverVorbisDescr2.toString(), 0xFFFFFF);
  descr2->setPosition(W - kMargin - 4 - descr2->width(), underTitle);
  addChild(descr2);

  auto pict = std::make_shared<velora::Image>(VorbisAssets::picture(picture_));
  // A portrait that nearly fills the width, from 262.64 units up, is fitted to exactly 268 so no
  // thin strip stays open beside it. A smaller one keeps its size and stands in the bottom right
  // corner.
  if (pict->width() >= 0.98 * W) pict->setScale(W / pict->width());
  pict->setPosition(W - pict->width(), H - pict->height());
  addChild(pict);

  // The ranking line sits in the bottom left corner, flush left, so its last line keeps clear
  // of the page buttons over the card's lower edge; the cup stands above it.
  tfTop_ = coverText(AppStrings::coverTop10.replace(topN_), kGold);
  tfTop_->setHAlign(velora::HAlign::Left);
  // The corner is laid out from the bottom up. With a text 30 high, the text starts at 362 - 10 -
  // 30 = 322, the line at 317, and the cup ends at 313.
  tfTop_->setPosition(kMargin, H - kMargin - tfTop_->height());
  auto line = std::make_shared<velora::Quad>(40, 2, 0xFFFFFF);
  line->setAlpha(0.5);
  line->setPosition(kMargin, tfTop_->y() - 5);
  // Stays null without a cup. The cup is placed now because the news needs its top as a limit, but
  // it joins the tree only after the news.
  std::shared_ptr<velora::Image> cup;
  if (!withoutCup_) {
    cup = std::make_shared<velora::Image>(VorbisAssets::picture("vorbisCup"));
    cup->setAlpha(0.5);
    cup->setPosition(kMargin, line->y() - 4 - cup->height());
  }

  if (!newsText_.empty()) {
    std::string label = AppStrings::news.toString();
    if (withNews24_) label += " 24";
    // Keeps the label, not the news itself, in tfNews_; its height sets where the news starts.
    addUnderlined(*this, label, H * 0.45, false, &tfNews_);
    auto tf = std::make_shared<velora::TextField>(100, 10, newsText_, AppFonts::VORBIS_COVER_FONT,
                                                  kFontSize, 0xFFFFFF);
    tf->setWordWrap(true);
    tf->setAutoSize(velora::TextFieldAutoSize::Vertical);
    tf->setBlendMode(velora::BlendMode::Add);
    tf->setPosition(kMargin, H * 0.45 + tfNews_->height() + 4);
    // A long piece of news takes a smaller size rather than running into the cup.
    const double bottom = (cup ? cup->y() : line->y()) - 4;
    // With a cup top at 253 and the news starting at 182, the text gets 249 - 182 = 67 units of
    // height. Without a cup it may run down to just above the line.
    tf->shrinkToFit(100, bottom - tf->y(), kMinNewsSize);
    addChild(tf);
  }

  addChild(tfTop_);
  addChild(line);
  if (cup) addChild(cup);

  auto shadow = std::make_shared<velora::Image>(VorbisAssets::picture("vorbisShadow"));
  shadow->setPosition(W - shadow->width(), H * 0.55 - 10);
  addChild(shadow);
  addUnderlined(*this, AppStrings::interview.toString(), H * 0.55, true, nullptr);
  auto interview = std::make_shared<velora::TextField>(
      120, 100, interviewText_, AppFonts::VORBIS_COVER_FONT, kFontSize, 0xFFFFFF);
  interview->setHAlign(velora::HAlign::Right);
  interview->setVAlign(velora::VAlign::Top);
  interview->setWordWrap(true);
  // The right edge lies on the margin at 258. The text starts at about 219 and has 76 units, so it
  // ends by about 295.
  interview->setPosition(W - kMargin - 120, H * 0.55 + 20);
  // A longer interview takes a smaller size and keeps above the portrait's head; a line the
  // text breaks keeps its last word.
  interview->shrinkToFit(120, kInterviewRoom, kMinNewsSize);
  interview->shrinkToKeepWordsTogether(kMinNewsSize);
  addChild(interview);

  auto edge = std::make_shared<velora::Quad>(14, H, 0x000000);
  // Vertices 1 and 3 are the right-hand corners, so the black fades out to the right from the
  // card's left edge.
  edge->setVertexAlpha(1, 0);
  edge->setVertexAlpha(3, 0);
  edge->setAlpha(0.8);
  addChild(edge);
  auto light = std::make_shared<velora::Image>(VorbisAssets::picture("vorbisLight"));
  // The larger ratio makes the picture cover the card in both directions; the smaller one would
  // leave a strip without light.
  light->setScale(std::max(W / light->width(), H / light->height()));
  auto band = std::make_shared<velora::Canvas>();
  band->beginFill(0xFFFFFF);
  // A slanting band from the upper right to the lower left corner, in card units: its lowest
  // points lie at 362, the card's height.
  band->drawPolygon({{118, 0}, {260, 0}, {65, 362}, {0, 362}, {0, 146}});
  band->endFill();
  // The mask lies in the holder's space, the card's own.
  auto holder = std::make_shared<velora::Sprite>();
  holder->addChild(light);
  holder->setMask(band);
  addChild(holder);
}

void Cover::destroy() {
  removeChildren();
  // Dropping these references makes the getters return "" again until the next create().
  tfNews_.reset();
  tfTop_.reset();
}

std::string Cover::getNewsLabel() const { return tfNews_ ? tfNews_->text() : ""; }

std::string Cover::getTopLine() const { return tfTop_ ? tfTop_->text() : ""; }

}  // namespace gameDisplay::vorbisPanel
