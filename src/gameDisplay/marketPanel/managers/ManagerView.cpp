/*
 * Builds and runs the card of one manager, which stacks two layers on a white quad and shows one
 * at a time according to isAvailable(): a locked notice or the full card. The constructor builds
 * both layers, onStart syncs them with the manager and subscribes to its events, and onShow and
 * onHide switch the watching of the money counter that colours the button. The first successful
 * button touch turns the card into its hired form, which has no way back; later touches open the
 * installer. hired_ and followingMoney_ keep repeated calls harmless.
 */
#include "gameDisplay/marketPanel/managers/ManagerView.h"

#include <cmath>

#include "AppFonts.h"
#include "AppStrings.h"
#include "Main.h"
#include "engine/Counter.h"
#include "engine/utils/ColorChanger.h"
#include "engine/utils/Destroyer.h"
#include "engine/utils/LargeNumbers.h"
#include "engine/utils/MathExtended.h"
#include "engine/utils/NumberText.h"
#include "engine/utils/Utf8Text.h"
#include "gameDisplay/Manager.h"
#include "gameDisplay/ManagerInstallerPanel.h"
#include "gameDisplay/ManagerScills.h"
#include "gameDisplay/SoundController.h"
#include "gameDisplay/SoundsNames.h"
#include "gameDisplay/other/WidgetParts.h"
#include "velora/PictureCache.h"

namespace gameDisplay::marketPanel::managers {

namespace {

constexpr double kButtonW = 52, kButtonH = 22;

// A manager without a portrait of its own shows none.
std::shared_ptr<velora::Texture> picture(const std::string& name) {
  // Null is a normal result that callers test for: the badge then keeps its preset size and the
  // portrait becomes a plain grey square.
  return name.empty() ? nullptr : velora::PictureCache::get(name);
}

std::shared_ptr<velora::TextField> text(double w, double h, const std::string& s, const char* font,
                                        double size, std::uint32_t color,
                                        velora::HAlign ha = velora::HAlign::Left,
                                        velora::VAlign va = velora::VAlign::Top) {
  auto tf = std::make_shared<velora::TextField>(w, h, s, font, size, color);
  tf->setHAlign(ha);
  tf->setVAlign(va);
  // Labels take no touches, so one lying over the card does not catch a touch meant for what is
  // beneath it.
  tf->setTouchable(false);
  return tf;
}

// Our faces run wider than the card was laid out for: a text that would spill out of its room
// gets a smaller size, down to 8, with lines a little tighter, never so tight they touch.
void fitHeight(velora::TextField& tf, double room) {
  gameDisplay::other::WidgetParts::fitLines(tf, tf.fieldWidth(), room, tf.fontSize(), 8, 0.15);
}

// The least room between two skill chips' titles, and between their values.
constexpr double kChipGap = 5;

std::string percentText(double p) { return "+" + engine::utils::numberText(p) + "%"; }

}  // namespace

std::string ManagerView::fitWithDots(const std::string& text, double maxWidth,
                                     const std::function<double(const std::string&)>& measure) {
  // A text that fits comes back without dots. Otherwise one more character goes before each new
  // measurement: with every character 1 wide and room for 5, "Bakery" gives "Baker.." (7),
  // "Bake.." (6) and then "Bak.." (5), which is returned.
  if (measure(text) <= maxWidth) return text;
  std::size_t kept = engine::utils::Utf8Text::count(text);
  std::string out;
  // The body runs before the test, so a cut text has lost at least one character. The loop ends at
  // zero kept characters even if the bare ".." is still too wide, so it finishes for any maxWidth.
  do {
    kept = kept > 0 ? kept - 1 : 0;
    out = engine::utils::Utf8Text::prefix(text, kept) + "..";
  } while (kept > 0 && measure(out) > maxWidth);
  return out;
}

// Both layers must be built before updateLayers, which dereferences them. No manager or counter
// listener is added here; that waits for onStart and onShow.
ManagerView::ManagerView(Manager& manager, double width, ManagerInstallerPanel& installer,
                         engine::Counter& moneyCounter, SoundController& soundController)
    : StackScrollItem(width, ROW_HEIGHT),
      manager_(manager),
      installer_(installer),
      money_(moneyCounter),
      sound_(soundController) {
  addChild(std::make_shared<velora::Quad>(width, CARD_HEIGHT, 0xFFFFFF));
  buildLockLayer(width);
  buildManagerLayer(width);
  updateLayers();
}

// The manager and the counter outlive the card and would go on calling a dead object if its
// listeners stayed registered.
ManagerView::~ManagerView() {
  manager_.removeListenersOf(this);
  money_.removeListenersOf(this);
  if (button_) button_->getTouchDispetcher().removeListenersOf(this);
}

void ManagerView::buildLockLayer(double width) {
  lockLayer_ = std::make_shared<velora::Sprite>();
  lockLayer_->setTouchable(false);
  const double middle = CARD_HEIGHT / 2;
  // This size stands in when the badge picture is missing, so the level number still gets a
  // sensible box.
  double badgeW = 34, badgeH = 30;
  if (auto t = picture("iLevelBadge")) {
    auto badge = std::make_shared<velora::Image>(t);
    badge->setScale(Main::scaleHDtoCD);
    badgeW = badge->width();
    badgeH = badge->height();
    // The lock layer is laid out from the middle line, 86 / 2 = 43: the badge ends at 39, the
    // caption runs from 39.5 to 49.5 and the explanation starts at 53.
    badge->setPosition((width - badgeW) / 2, middle - 4 - badgeH);
    lockLayer_->addChild(badge);
  }
  const double badgeTop = middle - 4 - badgeH;
  // The number sits in the rosette's round top.
  levelNum_ = text(badgeW, badgeH * 0.87, std::to_string(manager_.getPlayerLevel()),
                   AppFonts::PLAYER_LEVEL_FONT, 15, 0x4A4A4A, velora::HAlign::Center,
                   velora::VAlign::Center);
  levelNum_->setPosition((width - badgeW) / 2, badgeTop);
  lockLayer_->addChild(levelNum_);
  auto caption = text(80, 10, AppStrings::level.toString(), AppFonts::MAIN_FONT, 8.5, 0x4A4A4A,
                      velora::HAlign::Center, velora::VAlign::Center);
  caption->setPosition((width - 80) / 2, middle - 3.5);
  lockLayer_->addChild(caption);
  auto lockText = text(110, 30, AppStrings::unavailableManager.toString(), AppFonts::NEW_MAIN_FONT,
                       10, 0x8A8A8A, velora::HAlign::Center);
  lockText->setScaleX(0.95);
  // The room is what remains under the text's top, less a margin of 2: 86 - 53 - 2 = 31.
  fitHeight(*lockText, CARD_HEIGHT - (middle + 10) - 2);
  // Centring uses the drawn width, 110 * 0.95 = 104.5, because the horizontal scale narrows the
  // field.
  lockText->setPosition((width - 110 * 0.95) / 2, middle + 10);
  lockLayer_->addChild(lockText);
  addChild(lockLayer_);
}

void ManagerView::buildManagerLayer(double width) {
  managerLayer_ = std::make_shared<velora::Sprite>();
  const double m = PORTRAIT_MARGIN;
  const std::uint32_t color = manager_.getColor();

  std::shared_ptr<velora::Quad> portrait;
  if (auto t = picture(manager_.getIcon()))
    portrait = std::make_shared<velora::Image>(t);
  else
    portrait = std::make_shared<velora::Quad>(1, 1, 0xE6E6E6);
  // The size is forced for both cases, so neither the picture's own size nor the 1 by 1
  // placeholder matters.
  portrait->setSize(PORTRAIT_SIZE, PORTRAIT_SIZE);
  portrait->setPosition(m, m);
  portrait->setTouchable(false);
  managerLayer_->addChild(portrait);

  // The band sits directly under the portrait, from y 64.5 to 82.5 on a card 86 high. The
  // rectangle is kept because updateWorkplace derives its text room from it.
  bandRect_ = {m, m + PORTRAIT_SIZE, PORTRAIT_SIZE, BAND_HEIGHT};
  auto band = std::make_shared<velora::Quad>(bandRect_.width, bandRect_.height);
  using engine::utils::ColorChanger;
  const std::uint32_t top = ColorChanger::changeBrightness(color, 1.1);
  const std::uint32_t bottom = ColorChanger::changeBrightness(color, 0.85);
  // Vertices 0 and 1 get the lighter shade and 2 and 3 the darker one, which blends the manager's
  // colour across the band.
  band->setVertexColor(0, top);
  band->setVertexColor(1, top);
  band->setVertexColor(2, bottom);
  band->setVertexColor(3, bottom);
  band->setPosition(bandRect_.x, bandRect_.y);
  band->setTouchable(false);
  managerLayer_->addChild(band);

  price_ = text(bandRect_.width, bandRect_.height,
                "$ " + engine::utils::LargeNumbers::getLargeString(manager_.getCost(), "M"),
                AppFonts::MONEY_AND_STARS_FONT, 11, 0xFFFFFF, velora::HAlign::Center,
                velora::VAlign::Center);
  price_->setSkewX(engine::utils::MathExtended::convertToRad(-7));
  price_->setPosition(bandRect_.x, bandRect_.y);
  managerLayer_->addChild(price_);

  // The workplace field is made now but not added to the layer: toHiredForm puts it where the
  // price was. Until then updateWorkplace can already write to it.
  workplace_ = text(bandRect_.width, bandRect_.height, "", AppFonts::MAIN_FONT, 8.5, 0x000000,
                    velora::HAlign::Center, velora::VAlign::Center);
  // Without wrapping the name stays on one line, so the width measured in updateWorkplace is that
  // of the whole name.
  workplace_->setWordWrap(false);
  workplace_->setPosition(bandRect_.x, bandRect_.y);

  auto name = text(width - 80, 14, engine::utils::Utf8Text::toUpper(manager_.getName()),
                   AppFonts::MANAGER_NAME_FONT, 9, color);
  name->setWordWrap(false);
  name->setPosition(75, 6);
  managerLayer_->addChild(name);

  auto description =
      text(width - 80, 40, manager_.getDescription(), AppFonts::NEW_MAIN_FONT, 10, 0x8A8A8A);
  // The description starts at 21 and the chips at 86 - 31 = 55, so the room below is 32 and the
  // text ends 2 above them.
  description->setAutoSize(velora::TextFieldAutoSize::Vertical);
  // Above the skill chips.
  fitHeight(*description, CARD_HEIGHT - 31 - 21 - 2);
  description->setScaleX(0.95);
  description->setPosition(75, 21);
  managerLayer_->addChild(description);

  // One chip per skill the manager has, profit first. The second starts 35 units after the
  // first, or further where the first one's title or the two values would otherwise meet.
  double chipX = 80, lastCentre = 0, lastValueHalf = 0;
  bool first = true;
  const auto& types = manager_.getScillTypes();
  const auto& values = manager_.getScills();
  // The two lists are parallel, type i belonging to value i; the walk stops at the shorter one.
  for (std::size_t i = 0; i < types.size() && i < values.size(); ++i) {
    // A skipped skill leaves chipX and first untouched, so the next one shown takes its place
    // without a hole.
    if (values[i] == 0) continue;
    const bool profit = types[i] == ManagerScills::PROFIT_SCILL;
    auto title = text(60, 12, profit ? AppStrings::profit.toString() : AppStrings::speed.toString(),
                      AppFonts::MAIN_FONT, 9.5, profit ? PROFIT_COLOR : SPEED_COLOR);
    title->setWordWrap(false);
    // The field shrinks to its text, so title->width() below is the real width of the word and not
    // the 60 given at creation.
    title->setAutoSize(velora::TextFieldAutoSize::Horizontal);
    auto value = text(60, 16, percentText(values[i]), AppFonts::PLUS_PERCENT_NUM_FONT, 12.5,
                      profit ? PROFIT_COLOR : SPEED_COLOR, velora::HAlign::Center);
    value->setWordWrap(false);
    value->setScaleX(0.9);
    // Half the width as drawn, with the 0.9 scale applied; the field itself is wider than its
    // text.
    const double valueHalf = value->textBounds().width * 0.9 / 2;
    if (!first) {
      // Values are centred on their titles, so the centres must lie both half-widths plus the gap
      // apart. With halves 20 and 18, a last centre of 95 and a title 30 wide, the gap is 20 + 5 +
      // 18 - 15 = 28, so chipX is at least 123. The new centre is then 138, which is 43 from the
      // last.
      const double centreGap = lastValueHalf + kChipGap + valueHalf - title->width() / 2;
      chipX = std::max(chipX, lastCentre + centreGap);
    }
    title->setPosition(chipX, CARD_HEIGHT - 31);
    managerLayer_->addChild(title);
    const double titleCentre = chipX + title->width() / 2;
    // The field is 60 * 0.9 = 54 wide as drawn, so starting 27 left of the title's centre lines
    // the two up.
    value->setPosition(titleCentre - 60 * 0.9 / 2, CARD_HEIGHT - 31 + 10);
    managerLayer_->addChild(value);
    lastCentre = titleCentre;
    lastValueHalf = valueHalf;
    first = false;
    // A title 28 wide keeps the step of 35, since 28 + 5 is less; one 40 wide moves the next chip
    // by 45.
    chipX = std::max(chipX + 35, chipX + title->width() + kChipGap);
  }

  button_ = std::make_shared<other::SimpleTextButton>(Main::juggler(), kButtonW, kButtonH,
                                                      DARK_GREY, AppStrings::hire.toString(),
                                                      AppFonts::MAIN_FONT, 8.75, 0xFFFFFF);
  button_->setPosition(width - 8 - kButtonW, CARD_HEIGHT - 7 - kButtonH);
  button_->getTouchDispetcher().addEventListener(engine::ui::TouchDispetcher::TOUCH, this,
                                                 &ManagerView::onButtonTouch);
  managerLayer_->addChild(button_);
  addChild(managerLayer_);
}

// The state is applied directly before subscribing, since the events report only later changes. A
// manager already unlocked goes straight to the hired form, without payment or sound.
void ManagerView::onStart() {
  updateLayers();
  if (!manager_.isLocked()) toHiredForm();
  updateWorkplace();
  manager_.addEventListener(Manager::BUSINESS_CHANGED, this, &ManagerView::updateWorkplace);
  manager_.addEventListener(Manager::AVAILABLE_CHANGED, this, &ManagerView::updateLayers);
}

void ManagerView::onStop() {
  manager_.removeEventListener(Manager::BUSINESS_CHANGED, this, &ManagerView::updateWorkplace);
}

// A hired card's button no longer depends on money. For the others the colours are refreshed
// before listening, because the counter may have changed while the card was hidden.
void ManagerView::onShow() {
  if (hired_) return;
  updateButtonColors();
  followMoney(true);
}

void ManagerView::onHide() { followMoney(false); }

void ManagerView::followMoney(bool on) {
  // Keeps the listener registered at most once, so onHide, toHiredForm and destroy may each switch
  // it off in any order.
  if (on == followingMoney_) return;
  followingMoney_ = on;
  if (on)
    money_.addEventListener(engine::Counter::NUMBER_CHANGED, this,
                            &ManagerView::updateButtonColors);
  else
    money_.removeEventListener(engine::Counter::NUMBER_CHANGED, this,
                               &ManagerView::updateButtonColors);
}

void ManagerView::updateLayers() {
  const bool available = manager_.isAvailable();
  managerLayer_->setVisible(available);
  lockLayer_->setVisible(!available);
}

void ManagerView::updateButtonColors() {
  // A balance equal to the cost is enough. Testing hired_ first keeps the button dark after the
  // hire, however little money is left.
  const bool affordable = hired_ || money_.getNumber() >= manager_.getCost();
  button_->changeBack(affordable ? DARK_GREY : LIGHT_GREY);
  button_->changeTextFormat(affordable ? 0xFFFFFF : DARK_GREY);
}

void ManagerView::toHiredForm() {
  if (hired_) return;
  // Must be set before updateButtonColors below, which would otherwise still compare the money
  // with the cost.
  hired_ = true;
  // The workplace takes the price's place in the band.
  const int at = managerLayer_->getChildIndex(price_.get());
  price_->removeFromParent();
  managerLayer_->addChildAt(workplace_, at < 0 ? managerLayer_->numChildren() : at);
  button_->changeText(AppStrings::appoint.toString());
  updateButtonColors();
  followMoney(false);
}

void ManagerView::updateWorkplace() {
  const std::string& business = manager_.getBusinessName();
  // No business name means the manager has no workplace: the band shows the unemployed text in
  // half-transparent black. The other branch must set colour and alpha back.
  if (business.empty()) {
    workplace_->setText(AppStrings::unemployed.toString());
    workplace_->setColor(0x000000);
    workplace_->setAlpha(0.5);
    return;
  }
  workplace_->setColor(0xFFFFFF);
  workplace_->setAlpha(1);
  auto field = workplace_;
  // The room is 60 * 0.8 = 48. Measuring writes each candidate into the real field, so its own
  // font decides the width, and the outer setText then stores the chosen form.
  workplace_->setText(fitWithDots(business, bandRect_.width * WORKPLACE_WIDTH_SHARE,
                                  [&field](const std::string& s) {
                                    field->setText(s);
                                    return field->textBounds().width;
                                  }));
}

void ManagerView::onButtonTouch() {
  if (!hired_) {
    // The result is read back through isLocked(), so the sound and the new form come only after a
    // successful unlock.
    manager_.tryUnlock();
    if (manager_.isLocked()) return;  // not enough money: nothing at all happens
    sound_.playSound(SoundsNames::CASH_REGISTER);
    toHiredForm();
    updateWorkplace();
    return;
  }
  sound_.playSound(SoundsNames::MANAGER_APPOINT_BUTTON);
  installer_.setManager(&manager_);
  installer_.show();
}

void ManagerView::destroy() {
  // Holds a reference to the card until the teardown is over, so that leaving its parent cannot
  // free it halfway.
  auto keep = self();
  followMoney(false);
  manager_.removeListenersOf(this);
  button_->getTouchDispetcher().removeListenersOf(this);
  button_->destroy();
  // The portraits are shared by the cards.
  engine::utils::Destroyer::destroySprite(this, false);
}

}  // namespace gameDisplay::marketPanel::managers
