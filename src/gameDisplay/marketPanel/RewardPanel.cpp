/*
 * Builds a dimmed overlay with a box that shows the stars and money of a reward. The constructor
 * makes all parts once, with placeholder amounts; changeValues() writes the real ones and lays the
 * prize line out again, and show() brings the overlay to the front. The Ok button ends in onOk(),
 * which starts the star flight from where the star stands and then hides the overlay. The panel is
 * hidden rather than removed, so the same object can serve the next reward. Call changeValues()
 * before show(), or the old amounts appear.
 */
#include "gameDisplay/marketPanel/RewardPanel.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "AppFonts.h"
#include "AppStrings.h"
#include "Main.h"
#include "TextureStorage.h"
#include "engine/gameFeatures/animations/ExpansionAndMoving.h"
#include "engine/ui/CanvasExtended.h"
#include "engine/ui/TouchDispetcher.h"
#include "engine/utils/LargeNumbers.h"
#include "gameDisplay/ExpansionTypes.h"
#include "velora/PictureCache.h"
#include "velora/Quad.h"
#include "velora/Texture.h"

namespace gameDisplay::marketPanel {

namespace {

constexpr std::uint32_t kBrown = 0x6C401C;
constexpr std::uint32_t kDark = 0x3A3A3A;
constexpr std::uint32_t kGreen = 0x00BC1C;
constexpr double kLineY = 52;
constexpr double kLineHeight = 20;
constexpr double kStarSize = 16;

// Makes one piece of text for the prize line. The width of 10 is only a start: the field sizes
// itself to its text, which is what lets layoutPrizeLine() set the pieces side by side.
std::shared_ptr<velora::TextField> lineText(const std::string& text, const char* font, double size,
                                            std::uint32_t color) {
  auto t = std::make_shared<velora::TextField>(10, kLineHeight, text, font, size, color);
  t->setAutoSize(velora::TextFieldAutoSize::Horizontal);
  t->setVAlign(velora::VAlign::Center);
  t->setTouchable(false);
  return t;
}

}  // namespace

RewardPanel::RewardPanel(double width, double height,
                         engine::gameFeatures::animations::ExpansionAndMoving* flyingStars)
    : flyingStars_(flyingStars) {
  // Takes every touch meant for what lies below.
  auto veil = std::make_shared<velora::Quad>(width, height, 0x000000);
  veil->setAlpha(0.6);
  addChild(veil);

  box_ = std::make_shared<velora::Sprite>();
  // Whole coordinates keep the box off half units when the screen and box sizes differ by an odd
  // number.
  box_->setPosition(std::round((width - BOX_WIDTH) / 2), std::round((height - BOX_HEIGHT) / 2));
  addChild(box_);
  auto back = std::make_shared<engine::ui::CanvasExtended>();
  back->beginFill(0xFFFFFF);
  back->drawRoundRectangle(0, 0, BOX_WIDTH, BOX_HEIGHT, 3);
  back->endFill();
  box_->addChild(back);

  auto goldLine = velora::PictureCache::get("iGoldLine", 1.0, 2.0);
  auto line = std::make_shared<velora::Image>(goldLine);
  // Stretches the picture to the full width of the box, whatever size the texture has.
  line->setScale(BOX_WIDTH / line->width());
  line->setTouchable(false);
  box_->addChild(line);

  auto title = std::make_shared<velora::TextField>(
      BOX_WIDTH, 26, AppStrings::rewardReceived.toString(), AppFonts::PANEL_TITLE_FONT, 17, kBrown);
  title->setY(14);
  title->setTouchable(false);
  box_->addChild(title);

  prizeLine_ = std::make_shared<velora::Sprite>();
  prizeLine_->setY(kLineY);
  prizeLine_->setTouchable(false);
  box_->addChild(prizeLine_);
  tfReceived_ =
      lineText(AppStrings::youReceived.toString() + ":", AppFonts::NEW_MAIN_FONT, 10, kDark);
  star_ = std::make_shared<velora::Image>(TextureStorage::tStar());
  star_->setScale(kStarSize / star_->height());
  // Centres the star of 16 in the line of 20, 2 units from the top, level with the vertically
  // centred texts.
  star_->setY((kLineHeight - kStarSize) / 2);
  tfStars_ = lineText("+0", AppFonts::MONEY_AND_STARS_ECOFONT, 15, kDark);
  tfAnd_ = lineText(AppStrings::and_.toString(), AppFonts::NEW_MAIN_FONT, 10, kDark);
  tfMoney_ = lineText("+$ 0", AppFonts::MONEY_AND_STARS_ECOFONT, 15, kGreen);
  for (const auto& o : std::initializer_list<std::shared_ptr<velora::DisplayObject>>{
           tfReceived_, star_, tfStars_, tfAnd_, tfMoney_})
    prizeLine_->addChild(o);

  auto band = std::make_shared<velora::Quad>(BOX_WIDTH, 30, 0xEEEEEE);
  band->setY(82);
  band->setTouchable(false);
  box_->addChild(band);
  auto next = std::make_shared<velora::TextField>(BOX_WIDTH - 20, 30,
                                                  AppStrings::nextRewardDescr.toString(),
                                                  AppFonts::NEW_MAIN_FONT, 9, 0x7A7A7A);
  next->setWordWrap(true);
  next->setPosition(10, 82);
  next->setTouchable(false);
  box_->addChild(next);

  ok_ = std::make_shared<other::SimpleTextButton>(*Main::animClock, 70, 24, 0x4BBB19, "Ok",
                                                  AppFonts::NEW_MAIN_FONT, 11);
  // The button is 24 high and ends 12 above the lower edge of the box, so its top is at 119.
  ok_->setPosition((BOX_WIDTH - 70) / 2, BOX_HEIGHT - 12 - 24);
  ok_->getTouchDispetcher().addEventListener(engine::ui::TouchDispetcher::TOUCH, this,
                                             &RewardPanel::onOk);
  box_->addChild(ok_);
  layoutPrizeLine();
}

RewardPanel::~RewardPanel() = default;

// The texts must change before the layout runs, because the layout measures their widths. The star
// count is also kept as a number, since onOk() needs it for the flight.
void RewardPanel::changeValues(int stars, double money) {
  stars_ = stars;
  tfStars_->setText("+" + std::to_string(stars));
  tfMoney_->setText("+$ " + engine::utils::LargeNumbers::getLargeString(money, "M"));
  layoutPrizeLine();
}

// Places the five pieces from left to right, then scales and centres the whole line. The pieces
// are placed in the line's own units, so the scale of an earlier call does not add up.
void RewardPanel::layoutPrizeLine() {
  constexpr double gap = 5, margin = 8;
  double x = 0;
  for (velora::DisplayObject* o : std::initializer_list<velora::DisplayObject*>{
           tfReceived_.get(), star_.get(), tfStars_.get(), tfAnd_.get(), tfMoney_.get()}) {
    o->setX(x);
    // The number stands closer to its star than the other pieces do to each other.
    x += o->width() + (o == star_.get() ? 2 : gap);
  }
  // Large prizes make the line narrower rather than longer than the box.
  const double lineWidth = x - gap;
  // The room is 197 - 16 = 181. A line of 240 gets a scale of about 0.75 and starts at x = 8; one
  // of 150 keeps scale 1 and starts at 24. The y offset keeps a shrunken line centred on its old
  // height.
  const double scale = std::min(1.0, (BOX_WIDTH - 2 * margin) / lineWidth);
  prizeLine_->setScale(scale);
  prizeLine_->setPosition(std::round((BOX_WIDTH - lineWidth * scale) / 2),
                          kLineY + kLineHeight * (1 - scale) / 2);
}

void RewardPanel::show() {
  // Adding itself again needs a shared pointer, so the panel must be owned by one. Without a
  // parent it only becomes visible.
  if (velora::Sprite* p = parent()) p->addChild(shared_from_this());
  setVisible(true);
}

void RewardPanel::hide() { setVisible(false); }

void RewardPanel::onOk() {
  // Without an animation, or with no stars won, Ok just closes the overlay.
  if (flyingStars_ && stars_ > 0) {
    // The star's centre, in the star's own unscaled units.
    const double half = star_->height() / star_->scaleY() / 2;
    const velora::Point from = star_->localToGlobal({half, half});
    flyingStars_->anim(ExpansionTypes::STARS, stars_, from, std::nullopt, FLIGHT_SCALE);
  }
  hide();
}

}  // namespace gameDisplay::marketPanel
