/*
 * Supplies what mission rows have in common: the card with its picture and texts, the prize line,
 * the Ok button, the mark, target checks, payment and the completion banner. A derived mission
 * calls buildRowTop, adds its own parts below the returned bottom and then calls fitRow, which
 * fixes the height that all vertical centring depends on. The Ok button leads to the derived
 * class's onOkTouched, which can pay through payPrize. The star of the latest prize line is
 * remembered as the starting point of the star animation.
 */
#include "gameDisplay/missionsPanel/Mission.h"

#include <algorithm>
#include <cmath>

#include "AppFonts.h"
#include "AppStrings.h"
#include "Main.h"
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/gameFeatures/animations/ExpansionAndMoving.h"
#include "engine/gameFeatures/notificationDirector/NotificationDirector.h"
#include "engine/gameFeatures/notificationDirector/SimpleNotification.h"
#include "engine/ui/PressButtonWithText.h"
#include "engine/utils/Utf8Text.h"
#include "gameDisplay/ExpansionTypes.h"
#include "gameDisplay/LevelAndXp.h"
#include "gameDisplay/missionsPanel/MissionAssets.h"
#include "velora/Image.h"
#include "velora/Quad.h"
#include "velora/TextField.h"
#include "velora/Texture.h"

namespace gameDisplay::missionsPanel {

namespace {

constexpr double kMinTitleSize = 7;

constexpr double kPictureX = 8;
constexpr double kPictureBox = 44;
constexpr double kTextX = 62;
constexpr double kTop = 9;
constexpr double kRightEdge = 10;
constexpr double kStarHeight = 14;
constexpr std::uint32_t kDescriptionColor = 0x5A5A5A;
constexpr std::uint32_t kMoneyColor = 0x3DAE2B;
constexpr std::uint32_t kStarsColor = 0xF2A516;
constexpr std::uint32_t kXpColor = 0x2EABFF;

// The width of 10 is just a start: the field sizes itself to its text, and makePrizeLine relies on
// the resulting width to place the next item.
std::shared_ptr<velora::TextField> lineText(const std::string& text, const char* font, double size,
                                            std::uint32_t color) {
  auto t = std::make_shared<velora::TextField>(10, size * 1.5, text, font, size, color);
  t->setAutoSize(velora::TextFieldAutoSize::Horizontal);
  t->setTouchable(false);
  return t;
}
}  // namespace

Mission::Mission(std::string id) : id_(std::move(id)) {}

Mission::Mission(std::string id, double width, engine::Counter& money, engine::Counter& stars,
                 engine::gameFeatures::notificationDirector::NotificationDirector& banners,
                 engine::gameFeatures::animations::ExpansionAndMoving& burst,
                 engine::Informator* board, LevelAndXp* levelAndXp)
    : width_(width),
      money_(&money),
      stars_(&stars),
      banners_(&banners),
      burst_(&burst),
      board_(board),
      levelAndXp_(levelAndXp),
      id_(std::move(id)) {}

// Each receiver is optional and skipped when null. Zero XP is not passed on, while zero money or
// stars still reach their counters.
void Mission::payPrize(double money, int stars, int xp) {
  if (burst_) flyStars(*burst_, stars);
  if (money_) money_->addSome(money);
  if (stars_) stars_->addSome(stars);
  if (xp != 0 && levelAndXp_) levelAndXp_->addXp(xp);
}

// The button is shared and may outlive the mission, so its listener must not keep pointing here.
Mission::~Mission() {
  if (okButton_) okButton_->removeListenersOf(this);
}

// Returns the text as displayed, in upper case, or an empty string before the row is built.
std::string Mission::titleText() const { return title_ ? title_->text() : ""; }

std::string Mission::descriptionText() const { return description_ ? description_->text() : ""; }

std::shared_ptr<velora::Texture> Mission::pictureTexture() const {
  return picture_ ? picture_->texture() : nullptr;
}

// Gives the button only while it is in a parent and visible; a hidden one is kept for reuse but
// reported as null.
engine::ui::PressButtonWithText* Mission::getOkButton() const {
  return okButton_ && okButton_->parent() && okButton_->visible() ? okButton_.get() : nullptr;
}

// Money ignores the comparison and needs at least the target. For board numbers an unknown
// comparison is never met, and "==" compares doubles exactly.
bool Mission::isTargetMet(const std::string& name, double target, const std::string& comparison,
                          const engine::Counter& money, const engine::Informator& board) {
  if (name == MONEY_TARGET) return money.getNumber() >= target;
  const double v = board.getNumber(name);
  if (comparison == ">=") return v >= target;
  if (comparison == "<=") return v <= target;
  if (comparison == "==") return v == target;
  return false;
}

// The mission's title goes into the banner's description, in the mission's colour, under the
// general "complete" heading. Without a picture the banner gets no icon.
void Mission::postBanner(engine::gameFeatures::notificationDirector::NotificationDirector& queue,
                         const std::string& title, std::shared_ptr<velora::Texture> picture,
                         std::uint32_t color) {
  auto banner =
      std::make_shared<engine::gameFeatures::notificationDirector::SimpleNotification>(200, 38);
  banner->changeText(AppStrings::missionComplete.toString(), title);
  banner->changeTitleFormat(0x444444, 10, AppFonts::MAIN_FONT);
  banner->changeDescriptionFormat(color, TITLE_SIZE, AppFonts::MAIN_FONT);
  banner->changePos(9, 20);
  if (picture) banner->setIcon(std::move(picture), Main::scaleHDtoCD);
  queue.add(banner);
}

// Returns the bottom of the description, where the caller can go on with its own content. The
// background is added first so that it lies beneath everything else; its height of 60 holds until
// fitRow.
double Mission::buildRowTop(double width, std::shared_ptr<velora::Texture> picture,
                            const std::string& title, const std::string& description,
                            std::uint32_t color) {
  rowWidth_ = width;
  background_ = std::make_shared<velora::Quad>(width, 60, 0xFFFFFF);
  addChild(background_);
  hairline_ = std::make_shared<velora::Quad>(width, 1, 0x000000);
  hairline_->setAlpha(0.06);
  hairline_->setTouchable(false);
  addChild(hairline_);
  if (picture) {
    // The smaller ratio keeps the proportions and the whole picture inside the box: 88 by 44 takes
    // a scale of 0.5 and becomes 44 by 22. Its vertical place is set by fitRow.
    picture_ = std::make_shared<velora::Image>(picture);
    // Pictures of different sizes fill the same box.
    picture_->setScale(std::min(kPictureBox / picture_->width(), kPictureBox / picture_->height()));
    picture_->setX(kPictureX);
    picture_->setTouchable(false);
    addChild(picture_);
  }
  title_ = std::make_shared<velora::TextField>(DESCRIPTION_WIDTH + 20, 14, "",
                                               AppFonts::MISSION_TITLE_FONT, TITLE_SIZE, color);
  title_->setHAlign(velora::HAlign::Left);
  title_->setWordWrap(false);
  title_->setTouchable(false);
  title_->setPosition(kTextX, kTop);
  addChild(title_);
  description_ = std::make_shared<velora::TextField>(
      DESCRIPTION_WIDTH, 14, "", AppFonts::NEW_MAIN_FONT, 10.5, kDescriptionColor);
  description_->setHAlign(velora::HAlign::Left);
  description_->setVAlign(velora::VAlign::Top);
  description_->setWordWrap(true);
  description_->setAutoSize(velora::TextFieldAutoSize::Vertical);
  description_->setTouchable(false);
  addChild(description_);
  // Both fields must exist by now, and the height returned below depends on the text set here.
  changeRowTexts(title, description);
  return description_->y() + description_->height();
}

// The description's height follows its text, so a caller that changes the texts later has to lay
// out what stands below and call fitRow again.
void Mission::changeRowTexts(const std::string& title, const std::string& description) {
  title_->setText(engine::utils::Utf8Text::toUpper(title));
  // A long title takes a smaller size and keeps to its one line.
  title_->setFontSize(TITLE_SIZE);
  // Shrinking starts from the full size restored above; otherwise a short title would keep the
  // small size of a long one before it.
  title_->shrinkToWidth(title_->fieldWidth(), kMinTitleSize);
  description_->setText(description);
  description_->setPosition(kTextX, kTop + title_->height() + 1);
}

// Rounds the height up, so 71.3 becomes 72 and no content is cut off, then centres again whatever
// picture, mark and button exist. Objects placed by a derived class must be placed again by it.
void Mission::fitRow(double bottom) {
  rowHeight_ = std::ceil(bottom);
  background_->setSize(rowWidth_, rowHeight_);
  if (picture_) picture_->setY(std::round((rowHeight_ - picture_->height()) / 2));
  if (mark_) placeRight(*mark_, mark_->width());
  if (okButton_) placeRight(*okButton_, OK_WIDTH);
}

// Centres the object in a column 42 wide that ends kRightEdge before the row's right side. In a
// row of 300 the column runs from 248 to 290, and an object 24 wide gets x = 300 - 10 - 24 - 9 =
// 257.
void Mission::placeRight(velora::DisplayObject& object, double width) {
  const double h = object.height();
  object.setPosition(std::round(rowWidth_ - kRightEdge - width - (42 - width) / 2),
                     std::round((rowHeight_ - h) / 2));
}

// Lays the items out from left to right, each starting from the measured end of the one before: a
// money text 50 wide with a gap of 6 puts the star at 56. An empty xp leaves that part out.
// MissionAssets::tStar must be loaded before this is called.
std::shared_ptr<velora::Sprite> Mission::makePrizeLine(const std::string& money, int stars,
                                                       const std::string& xp, double starGap) {
  auto line = std::make_shared<velora::Sprite>();
  line->setTouchable(false);
  double x = 0;
  auto moneyText = lineText(money, AppFonts::MONEY_AND_STARS_FONT, 14, kMoneyColor);
  line->addChild(moneyText);
  x = moneyText->width() + starGap;
  auto star = std::make_shared<velora::Image>(MissionAssets::tStar);
  star->setScale(kStarHeight / star->height());
  star->setPosition(x, (moneyText->height() - kStarHeight) / 2 - 1);
  line->addChild(star);
  // A later line takes over this role, so flyStars has to run before the line is rebuilt if the
  // stars are to leave from the old one.
  starIcon_ = star;
  auto starsText = lineText(std::to_string(stars), AppFonts::MONEY_AND_STARS_FONT, 14, kStarsColor);
  starsText->setX(x + star->width() + 3);
  line->addChild(starsText);
  x = starsText->x() + starsText->width();
  if (!xp.empty()) {
    auto xpText = lineText(xp, AppFonts::XP_FONT, 13, kXpColor);
    xpText->setPosition(x + PRIZE_GAP, (moneyText->height() - xpText->height()) / 2);
    line->addChild(xpText);
  }
  return line;
}

// The button is made on first use and then reused, so its listener is added once and a tap calls
// onOkTouched a single time.
void Mission::showOkButton() {
  if (!okButton_) {
    okButton_ = std::make_shared<engine::ui::PressButtonWithText>(*Main::animClock, OK_WIDTH,
                                                                  OK_HEIGHT, OK_COLOR);
    okButton_->changeText("Ok");
    okButton_->changeTextFormat(10);
    okButton_->setName("missionOk");
    okButton_->addEventListener(engine::ui::PressButton::TOUCH, this, &Mission::onOkTouched);
  }
  okButton_->setVisible(true);
  if (!okButton_->parent()) addChild(okButton_);
  // Without a row height there is nothing to centre in; fitRow places the button later.
  if (rowHeight_ > 0) placeRight(*okButton_, OK_WIDTH);
}

void Mission::hideOkButton() {
  if (okButton_) okButton_->setVisible(false);
}

// Detaches the listener before tearing the button down. Resetting the pointer makes a second call
// harmless and lets showOkButton build a new one.
void Mission::destroyOkButton() {
  if (!okButton_) return;
  okButton_->removeListenersOf(this);
  okButton_->removeFromParent();
  okButton_->destroy();
  okButton_.reset();
}

// Replaces the current mark; a null texture just removes it. The new one is scaled to a height of
// 24, whatever the texture's size.
void Mission::showMark(std::shared_ptr<velora::Texture> mark) {
  if (mark_) {
    mark_->removeFromParent();
    mark_.reset();
  }
  if (!mark) return;
  mark_ = std::make_shared<velora::Image>(mark);
  mark_->setScale(24 / mark_->height());
  mark_->setTouchable(false);
  addChild(mark_);
  if (rowHeight_ > 0) placeRight(*mark_, mark_->width());
}

// Does nothing for zero stars. The burst starts from the centre of the prize line's star: bounds
// with x 100 and width 14 give 107. Before any prize line is made, the burst keeps the start point
// it already has.
void Mission::flyStars(engine::gameFeatures::animations::ExpansionAndMoving& burst, int stars) {
  if (stars == 0) return;
  if (starIcon_) {
    const auto b = starIcon_->getBounds(nullptr);
    burst.setDefaultStartPoint({b.x + b.width / 2, b.y + b.height / 2});
  }
  burst.anim(ExpansionTypes::STARS, stars);
}

}  // namespace gameDisplay::missionsPanel
