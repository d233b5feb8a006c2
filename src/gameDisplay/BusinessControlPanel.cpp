/*
 * Shows one business on a card over the dimmed game: picture, name, manager, cycle time, profits
 * and its upgrades. The card is built once and starts hidden; changeBusiness fills it and follows
 * that business's events, while show and hide switch the visibility, the mouse wheel and the
 * rename state. Profit and time events refresh the rows, and a time change also pops up the
 * difference. In rename mode each key edits a buffer that goes straight to the business. The
 * business is held by a plain pointer, so it must stay alive until followBusiness lets go of it.
 */
#include "gameDisplay/BusinessControlPanel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "AppFonts.h"
#include "AppStrings.h"
#include "Main.h"
#include "engine/appStringsSystem/AppStringsControl.h"
#include "engine/gameFeatures/animations/PopUpText.h"
#include "engine/ui/CanvasExtended.h"
#include "engine/ui/stackScroll/StackScroll.h"
#include "engine/ui/stackScroll/StackScrollAlign.h"
#include "engine/utils/LargeNumbers.h"
#include "engine/utils/NumberText.h"
#include "engine/utils/Rounding.h"
#include "engine/utils/Utf8Text.h"
#include "engine/utils/virtualKeyboard/VirtualKeyboard.h"
#include "engine/utils/virtualKeyboard/VirtualKeyboardEvent.h"
#include "gameDisplay/BottomPanel.h"
#include "gameDisplay/Business.h"
#include "gameDisplay/BusinessesPanel.h"
#include "gameDisplay/GameDisplay.h"
#include "gameDisplay/TopPanel.h"
#include "gameDisplay/Upgrades.h"
#include "gameDisplay/businessControlPanel/AttributeView.h"
#include "gameDisplay/businessControlPanel/DescriptionView.h"
#include "gameDisplay/other/SimpleTextButton.h"
#include "gameDisplay/other/WidgetParts.h"
#include "gameDisplay/upgrades/UpgradeCard.h"
#include "velora/Canvas.h"
#include "velora/TextField.h"
#include "velora/Velora.h"

namespace gameDisplay {

using businessControlPanel::AttributeView;
using businessControlPanel::DescriptionView;
using engine::ui::TouchDispetcher;
using engine::utils::LargeNumbers;
using engine::utils::virtualKeyboard::VirtualKeyboard;
using engine::utils::virtualKeyboard::VirtualKeyboardEvent;
using gameDisplay::other::WidgetParts;
using upgrades::UpgradeCard;
using velora::HAlign;
using velora::TextField;

namespace {

constexpr std::uint32_t kCardColor = 0xEEF1F5;
constexpr std::uint32_t kHeaderColor = 0xFFFFFF;
constexpr std::uint32_t kNameColor = 0x3A3F4B;
constexpr std::uint32_t kMutedColor = 0x8A8F99;
constexpr std::uint32_t kProfitColor = 0x3FA535;
constexpr std::uint32_t kRenameColor = 0x1FA6FF;
constexpr std::uint32_t kDefaultColor = 0x9AA1AB;
constexpr std::uint32_t kCloseColor = 0xE5524A;
constexpr std::uint32_t kRibbonColor = 0xF5A623;
constexpr double kPad = 12;
// The white header stands this far inside the card.
constexpr double kHeaderInset = 6;
constexpr double kNameX = 92, kNameY = 9, kNameW = 122, kNameH = 20;
constexpr double kAttributesX = 96, kAttributesY = 50;
// The vertical positions depend on each other: the buttons end at 126 and the white header at 132,
// the title plate runs from 134 to 156 with its ribbon down to 159, and the list starts at 160.
// The three attribute rows from 50 have to end above 104.
constexpr double kButtonsY = 104, kButtonH = 22;
constexpr double kTitleY = 134;
constexpr double kListY = 160;
constexpr double kMaxCardHeight = 400;
// The time difference that pops up over the time row: its size, how far it drifts at most, and
// the room it keeps from the manager's name and from the header's right edge.
constexpr int kPopUpSize = 11;
constexpr double kPopUpDrift = 30;
constexpr double kPopUpGap = 4;

std::string upper(const std::string& s) { return engine::utils::Utf8Text::toUpper(s); }

// Numbers in their shortest form: 65 s, 2.5 s.
std::string num(double x) { return engine::utils::numberText(x); }

// Two decimals at most: 57.142857 becomes 5714 / 100 = 57.14.
double round2(double x) { return engine::utils::nearest(x * 100) / 100; }

// The worker of the manager line: a head and shoulders.
std::shared_ptr<velora::Canvas> workerIcon() {
  auto c = std::make_shared<velora::Canvas>();
  c->beginFill(0x5B6270);
  c->drawCircle(4.5, 3, 2.7);
  c->drawEllipse(4.5, 10, 4.5, 3.6);
  c->endFill();
  // A rectangle in the header's colour paints over the lower part of the ellipse and cuts the
  // shoulders flat, so the icon fits only on a background of that colour.
  c->beginFill(kHeaderColor);
  c->drawRectangle(0, 10.2, 9, 4);
  c->endFill();
  c->setTouchable(false);
  return c;
}

}  // namespace

// From one minute on the seconds are whole, below it they keep two decimals: 125.4 reads 2 min 5
// sec, 2.456 reads 2.46 sec.
std::string BusinessControlPanel::timeText(double t) {
  const double m = std::floor(t / 60);
  const double s = std::fmod(t, 60);
  const std::string sec = AppStrings::sec.toString();
  // The seconds are rounded after the minutes are taken, so 119.6 s reads 1 min 60 sec.
  if (m >= 1)
    return num(m) + " " + AppStrings::min.toString() + " " + num(engine::utils::nearest(s)) + " " +
           sec;
  return num(round2(s)) + " " + sec;
}

std::string BusinessControlPanel::buttonLabel(const std::string& label) {
  return engine::utils::Utf8Text::cut(label, 8, 8, ".");
}

BusinessControlPanel::BusinessControlPanel(double gameWidth, double gameHeight, Upgrades& upgrades,
                                           SoundController& soundController,
                                           engine::gameFeatures::animations::PopUpText& popUpText)
    : gameWidth_(gameWidth),
      gameHeight_(gameHeight),
      upgrades_(upgrades),
      soundController_(soundController),
      popUpText_(popUpText) {
  setName("businessControlPanel");
  // Without a current framework there is no keyboard: the card still works, but no keys arrive for
  // renaming. Other uses of virtualKeyboard_ therefore test it for null.
  if (auto* framework = velora::Velora::current()) {
    virtualKeyboard_ = std::make_unique<VirtualKeyboard>(*framework);
    virtualKeyboard_->addEventListener(VirtualKeyboard::KEY_DOWN, this,
                                       &BusinessControlPanel::onKey);
  }
  build();
  setVisible(false);
}

// The business and the keyboard events hold this panel as a listener, and the buttons are shared
// objects that may be held elsewhere, so each link is cut here. The casts bring the three buttons
// to one base type for the loop.
BusinessControlPanel::~BusinessControlPanel() {
  followBusiness(nullptr);
  if (dimRouter_) dimRouter_->destroy();
  for (auto* b : {static_cast<other::SimpleButton*>(bRename_.get()),
                  static_cast<other::SimpleButton*>(bDefault_.get()), bClose_.get()})
    if (b) b->getTouchDispetcher().removeListenersOf(this);
  if (virtualKeyboard_) virtualKeyboard_->removeListenersOf(this);
}

// ---- building ----

void BusinessControlPanel::build() {
  // The dim covers the whole game area and is added first, so the card lies above it. A tap on it
  // closes the card through the same handler as the close button.
  dim_ = std::make_shared<velora::Quad>(gameWidth_, gameHeight_, 0x000000);
  dim_->setAlpha(0.65);
  addChild(dim_);
  dimRouter_ = std::make_shared<TouchDispetcher>(dim_.get());
  dimRouter_->addEventListener(TouchDispetcher::TOUCH, this, &BusinessControlPanel::onCloseTap);

  // The card stands in the room the top bar (with its stock strip) and the bottom bar leave,
  // as it lies under both.
  const double roomTop = TopPanel::NOTICE_Y + 4;
  const double room = gameHeight_ - BottomPanel::HEIGHT - 4 - roomTop;
  // With 500 units of room the card is 400 high and stands 50 below the top of the room; with 360
  // it fills the room. Positions are rounded to whole units.
  const double cardH = std::min(kMaxCardHeight, room);
  card_ = std::make_shared<velora::Sprite>();
  card_->setName("businessCard");
  card_->setPosition(std::round((gameWidth_ - CARD_WIDTH) / 2),
                     std::round(roomTop + (room - cardH) / 2));
  addChild(card_);
  // The card's face takes the touches that miss its controls, so they never reach the dim.
  cardFace_ = WidgetParts::roundRect(0, 0, CARD_WIDTH, cardH, 12, kCardColor);
  card_->addChild(cardFace_);
  card_->addChild(WidgetParts::roundRect(kHeaderInset, kHeaderInset, CARD_WIDTH - 2 * kHeaderInset,
                                         kButtonsY + kButtonH + 6 - kHeaderInset, 9, kHeaderColor));

  buildHeader();
  buildUpgradesTitle(kTitleY);

  auto& clock = Main::juggler();
  // Only the list gives way when the card gets lower, since the header has fixed positions: a card
  // of 400 leaves it 400 - 160 - 8 = 232 units.
  list_ =
      std::make_shared<engine::ui::stackScroll::StackScroll>(clock, ROW_WIDTH, cardH - kListY - 8);
  list_->changeAlign(engine::ui::stackScroll::StackScrollAlign::CENTER);
  list_->changePadding(2, 35);
  list_->setPosition((CARD_WIDTH - ROW_WIDTH) / 2, kListY);
  // The panel starts hidden, so the list must not react to the wheel yet; show allows it and hide
  // bans it again.
  list_->banMouseWheel();
  card_->addChild(list_);
  description_ = std::make_shared<DescriptionView>(ROW_WIDTH);
  // The description is a list item like the upgrade rows; rebuildList takes it out and puts it
  // back on top.
  list_->addItem(description_);
}

void BusinessControlPanel::buildHeader() {
  auto& clock = Main::juggler();
  // Stays without a texture until changeBusiness gives it one and sets its size.
  picture_ = std::make_shared<velora::Image>();
  picture_->setPosition(kPad, kPad);
  picture_->setTouchable(false);
  card_->addChild(picture_);

  nameFrame_ = std::make_shared<velora::Sprite>();
  {
    // Two filled shapes make the outline: the inner one, in the header's colour, starts 1.5 units
    // in and is 3 units smaller each way, so a 1.5 unit border stays visible. The frame marks
    // rename mode and is added before the name, so the text is drawn over it.
    auto frame = std::make_shared<engine::ui::CanvasExtended>();
    frame->beginFill(kRenameColor);
    frame->drawRoundRectangle(0, 0, kNameW + 8, kNameH + 4, 5);
    frame->endFill();
    frame->beginFill(kHeaderColor);
    frame->drawRoundRectangle(1.5, 1.5, kNameW + 5, kNameH + 1, 4);
    frame->endFill();
    nameFrame_->addChild(frame);
  }
  nameFrame_->setPosition(kNameX - 4, kNameY - 2);
  nameFrame_->setTouchable(false);
  nameFrame_->setVisible(false);
  card_->addChild(nameFrame_);

  tfName_ = WidgetParts::label(10, kNameH, "", AppFonts::BUSINESS_TITLE_FONT, 12, kNameColor,
                               HAlign::Left);
  // The field grows with its text on one line, from a nominal width of 10; showName then limits it
  // to kNameW.
  tfName_->setAutoSize(velora::TextFieldAutoSize::Horizontal);
  tfName_->setWordWrap(false);
  tfName_->setPosition(kNameX, kNameY);
  card_->addChild(tfName_);

  auto worker = workerIcon();
  worker->setPosition(kNameX + 1, 33);
  card_->addChild(worker);
  tfManager_ = WidgetParts::label(kNameW + 16, 14, "", AppFonts::MANAGER_NAME_FONT, 8.5,
                                  kMutedColor, HAlign::Left);
  tfManager_->setPosition(kNameX + 14, 31);
  card_->addChild(tfManager_);

  bClose_ = std::make_shared<other::SimpleButton>(clock, 22, 22, kCloseColor);
  {
    auto cross = std::make_shared<velora::Sprite>();
    // Two bars of 12 by 2.4 turn about their own middle (6, 1.2), by 45 degrees each way, and form
    // an X. The factor converts degrees to radians, and (11, 11) is the middle of the 22 unit
    // button.
    for (double angle : {45.0, -45.0}) {
      auto bar = std::make_shared<velora::Quad>(12, 2.4, 0xFFFFFF);
      bar->setPivot(6, 1.2);
      bar->setRotation(angle * 3.14159265358979 / 180);
      cross->addChild(bar);
    }
    cross->setPosition(11, 11);
    bClose_->getLayout().addChild(cross);
  }
  bClose_->setPosition(CARD_WIDTH - 22 - 8, 8);
  card_->addChild(bClose_);
  bClose_->getTouchDispetcher().addEventListener(TouchDispetcher::TOUCH, this,
                                                 &BusinessControlPanel::onCloseTap);

  // Each entry pairs a member pointer to fill with its title, so the loop can create the rows and
  // stack them. The order of the table is their order on the card.
  struct Row {
    std::shared_ptr<AttributeView>* slot;
    const AppStrings::AppString* title;
  };
  const Row rows[] = {{&timeRow_, &AppStrings::time},
                      {&profitRow_, &AppStrings::profit},
                      {&netProfitRow_, &AppStrings::netProfit}};
  double y = kAttributesY;
  for (const Row& r : rows) {
    *r.slot = std::make_shared<AttributeView>(ATTRIBUTE_WIDTH, r.title->toString(),
                                              AppFonts::MAIN_FONT, 8, kMutedColor);
    (*r.slot)->setPosition(kAttributesX, y);
    card_->addChild(*r.slot);
    y += AttributeView::HEIGHT + 2;
  }
  // The rows share the title style, while the value styles differ, so these are set once the rows
  // exist.
  timeRow_->changeValueTextFormat(AppFonts::TIME_FONT, 9, TIME_COLOR);
  profitRow_->changeValueTextFormat(AppFonts::RESOURCES_FONT, 10.5, kProfitColor);
  netProfitRow_->changeValueTextFormat(AppFonts::RESOURCES_FONT, 10.5, kProfitColor);

  // The two buttons share the width left by a pad at each side and a gap of 6: a card 260 wide
  // would give (260 - 24 - 6) / 2 = 115 each.
  const double buttonW = (CARD_WIDTH - 2 * kPad - 6) / 2;
  bRename_ = std::make_shared<other::SimpleTextButton>(clock, buttonW, kButtonH, kRenameColor,
                                                       buttonLabel(AppStrings::rename.toString()),
                                                       AppFonts::MAIN_FONT, 9);
  bDefault_ = std::make_shared<other::SimpleTextButton>(
      clock, buttonW, kButtonH, kDefaultColor, buttonLabel(AppStrings::setDefault.toString()),
      AppFonts::MAIN_FONT, 9);
  bRename_->setPosition(kPad, kButtonsY);
  bDefault_->setPosition(kPad + buttonW + 6, kButtonsY);
  card_->addChild(bRename_);
  card_->addChild(bDefault_);
  bRename_->getTouchDispetcher().addEventListener(TouchDispetcher::TOUCH, this,
                                                  &BusinessControlPanel::onRenameTap);
  bDefault_->getTouchDispetcher().addEventListener(TouchDispetcher::TOUCH, this,
                                                   &BusinessControlPanel::onDefaultTap);
}

void BusinessControlPanel::buildUpgradesTitle(double y) {
  // The title plate of the list; its word is Russian in Russian and English in every other
  // language, as the plate was drawn in those two.
  const bool russian = [] {
    // If the language can't be read, the exception ends here and the title is English, so building
    // the card goes on.
    try {
      return engine::appStringsSystem::AppStringsControl::getCurLang() == "ru";
    } catch (const std::exception&) {
      return false;
    }
  }();
  const double w = 150, h = 22;
  auto plate = std::make_shared<velora::Sprite>();
  auto ribbon = std::make_shared<velora::Canvas>();
  // The ribbon's tails reach 8 units beyond the plate on both sides and 3 below it, with a notch
  // at mid-height. They are added before the plate, which covers their inner ends.
  ribbon->beginFill(0xD98A12);
  ribbon->drawPolygon({{-8, 5}, {6, 5}, {6, h + 3}, {-8, h + 3}, {-3, h / 2 + 4}});
  ribbon->drawPolygon({{w + 8, 5}, {w - 6, 5}, {w - 6, h + 3}, {w + 8, h + 3}, {w + 3, h / 2 + 4}});
  ribbon->endFill();
  plate->addChild(ribbon);
  plate->addChild(WidgetParts::roundRect(0, 0, w, h, 4, kRibbonColor));
  tfUpgradesTitle_ =
      WidgetParts::label(w, h, russian ? "УЛУЧШЕНИЯ" : "UPGRADES",
                         AppFonts::SUPER_UPGRADE_TITLE_FONT, 11, 0xFFFFFF, HAlign::Center);
  plate->addChild(tfUpgradesTitle_);
  plate->setPosition((CARD_WIDTH - w) / 2, y);
  plate->setTouchable(false);
  card_->addChild(plate);
}

// ---- the business shown ----

void BusinessControlPanel::followBusiness(Business* business) {
  // The old business is released first, so the card hears one business at a time and following the
  // same one again doesn't subscribe twice. nullptr only releases. The old pointer is used here,
  // so that business must still exist.
  if (business_) {
    business_->removeEventListener(Business::PROFIT_AND_COSTS_CHANGED, this,
                                   &BusinessControlPanel::onProfitAndCostsChanged);
    business_->removeEventListener(Business::TIME_CHANGED, this,
                                   &BusinessControlPanel::onTimeChanged);
  }
  business_ = business;
  if (business_) {
    business_->addEventListener(Business::PROFIT_AND_COSTS_CHANGED, this,
                                &BusinessControlPanel::onProfitAndCostsChanged);
    business_->addEventListener(Business::TIME_CHANGED, this, &BusinessControlPanel::onTimeChanged);
  }
}

void BusinessControlPanel::changeBusiness(Business& business) {
  // Comes first because the refreshes and rebuildList below read business_.
  followBusiness(&business);

  auto texture = businessPanel_ ? businessPanel_->getBusinessPict(business.getId()) : nullptr;
  picture_->setTexture(texture);
  // The width is fixed and the height keeps the proportions: a 200 by 150 texture gets a height of
  // three quarters of PICTURE_WIDTH. The test avoids dividing by a zero width; without a usable
  // texture the image shrinks to nothing.
  if (texture && texture->width() > 0) {
    picture_->setSize(PICTURE_WIDTH, PICTURE_WIDTH * texture->height() / texture->width());
  } else {
    picture_->setSize(0, 0);
  }

  // Renaming goes on from this buffer, which holds the name in capitals, so the first key typed
  // also passes those capitals to the business.
  nameBufer_ = upper(business.getName());
  showName(nameBufer_);
  const std::string manager = business.getManagerName();
  tfManager_->setText(manager.empty() ? AppStrings::notAppointed.toString() : manager);

  // The starting point for the next time difference: a change is measured from the value shown for
  // this business, not from that of the previous one.
  prevTime_ = business.getTime();
  refreshTime();
  refreshProfit();
  rebuildList();
}

void BusinessControlPanel::rebuildList() {
  // The description leaves first so that the rows can take the indexes from 0 up; it returns at
  // index 0 after them, above the whole chain.
  list_->removeItem(description_, false, false);
  const std::vector<Upgrade*> chain = upgrades_.getUpgradesBy(business_->getId());
  for (std::size_t i = 0; i < chain.size(); ++i) {
    // Rows are kept and reused between businesses. As i grows by one, the pool is short by at most
    // one row at this point. After a chain of five, a chain of three refills rows 0 to 2, and the
    // loop below takes out 3 and 4.
    if (i == aUpgradeCards_.size())
      aUpgradeCards_.push_back(std::make_shared<UpgradeCard>(ROW_WIDTH, soundController_));
    aUpgradeCards_[i]->changeUpgrade(*chain[i]);
    list_->addItem(aUpgradeCards_[i], static_cast<int>(i));
  }
  // Spare rows leave the list whole, for a longer chain later.
  for (std::size_t i = chain.size(); i < aUpgradeCards_.size(); ++i)
    list_->removeItem(aUpgradeCards_[i], false, false);
  list_->addItem(description_, 0);
  list_->setPosition(0.0);
}

void BusinessControlPanel::refreshTime() { timeRow_->changeValue(timeText(business_->getTime())); }

// The net profit is money per second, so it depends on the cycle time as well as on the profit;
// onTimeChanged therefore calls this too.
void BusinessControlPanel::refreshProfit() {
  profitRow_->changeValue(LargeNumbers::getLargeString(business_->getProfit()) + " " +
                          AppStrings::pc.toString());
  netProfitRow_->changeValue("$ " +
                             LargeNumbers::getLargeString(business_->getAverageDollarProfit()));
}

void BusinessControlPanel::showName(const std::string& name) {
  // The text is set before the squeeze, which has to work on the new name.
  tfName_->setText(name);
  // A long name shrinks to the room beside the close button.
  tfName_->squeezeToWidth(kNameW);
}

void BusinessControlPanel::onProfitAndCostsChanged() {
  // Runs also while the card is hidden, unlike the time handler, which has a pop-up to show.
  if (business_) refreshProfit();
}

void BusinessControlPanel::onTimeChanged() {
  // A hidden card shows no pop-up and leaves prevTime_ alone; changeBusiness sets the time row and
  // prevTime_ anew.
  if (!business_ || !visible()) return;
  refreshTime();
  refreshProfit();
  const double t = business_->getTime();
  // New time minus old, so a faster cycle reads negative: 60 s cut to 57.14 s by a super upgrade
  // pops up as -2.86 sec.
  const std::string text = num(round2(t - prevTime_)) + " sec";
  // The card has no room right of the time value for the difference and its drift, so it pops
  // up just above the value, on the free end of the manager line, and drifts up to the header's
  // edge; it starts clear of the manager's name and drifts less where a long name leaves less.
  velora::TextField probe(10, AttributeView::HEIGHT, text, AppFonts::TIME_FONT, kPopUpSize);
  // The probe is never added to the display; it only measures how wide the text will be in the
  // pop-up's font and size.
  probe.setAutoSize(velora::TextFieldAutoSize::Horizontal);
  const double w = probe.width();
  // Suppose end is 250 and the text 40 wide. A name ending at 150 gives start 180 and the full
  // drift of 30; one ending at 190 gives start 194 and a drift of 16; one ending at 220 gives
  // start 224, and max turns the drift of -14 into 0.
  const double end = CARD_WIDTH - kHeaderInset - kPopUpGap;
  const double nameEnd = tfManager_->x() + tfManager_->textBounds().right();
  const double start = std::max(nameEnd + kPopUpGap, end - kPopUpDrift - w);
  // The point is the middle of the text, hence w / 2. It goes through global coordinates because
  // it is computed in the card's space, while the pop-up expects its own.
  const velora::Point at =
      card_->localToGlobal({start + w / 2, tfManager_->y() + tfManager_->height() / 2});
  popUpText_.showText(popUpText_.globalToLocal(at), text, AppFonts::TIME_FONT, TIME_COLOR, 0, 1.5,
                      std::max(0.0, end - w - start), 1, kPopUpSize);
  // Updated last, so the next change is measured from the time now on the card.
  prevTime_ = t;
}

// ---- show and hide ----

void BusinessControlPanel::show() {
  // The game display may not exist, so it is told only when present; hide does the same.
  if (GameDisplay::instance) GameDisplay::instance->onPanelShow();
  setVisible(true);
  // Each showing starts outside rename mode, whatever state the card was closed in. The business
  // shown is the one last given to changeBusiness.
  allowKeyboard_ = false;
  nameFrame_->setVisible(false);
  list_->allowMouseWheel();
}

void BusinessControlPanel::hide() {
  if (GameDisplay::instance) GameDisplay::instance->onPanelHide();
  setVisible(false);
  list_->banMouseWheel();
}

// ---- controls ----

void BusinessControlPanel::onCloseTap() { hide(); }

void BusinessControlPanel::onRenameTap() {
  // The tap is a switch: the first turns rename mode on, the next turns it off, and the frame
  // follows the flag. onKey takes no keys while the flag is off.
  allowKeyboard_ = !allowKeyboard_;
  nameFrame_->setVisible(allowKeyboard_);
  if (virtualKeyboard_) virtualKeyboard_->showVirtualKeyboard();
}

void BusinessControlPanel::onDefaultTap() {
  if (!business_) return;
  // Clears the custom name, so getName() below returns the title the business was built with.
  business_->setDefaultName();
  showName(upper(business_->getName()));
}

void BusinessControlPanel::onKey(velora::Event& e) {
  // Keys typed once the card is closed belong to another field (the player's name), even
  // though rename mode lasts until the card is shown again.
  if (!allowKeyboard_ || !business_ || !visible()) return;
  // The handler receives the base event type; an event of another kind is ignored.
  const auto* key = dynamic_cast<const VirtualKeyboardEvent*>(&e);
  if (!key) return;
  // Deleting is possible at full length too, since the limit is tested only for added characters.
  // The limit counts characters, not bytes: 40 Cyrillic letters take 80 bytes in UTF-8 and still
  // fit. It is the same limit as in Business::changeName, so what is typed isn't cut there.
  if (key->isDeleteKey()) {
    // A whole character goes, also a Cyrillic or accented one.
    nameBufer_ = engine::utils::Utf8Text::dropLast(nameBufer_);
  } else if (engine::utils::Utf8Text::count(nameBufer_) < Business::MAX_NAME_LENGTH) {
    nameBufer_ += key->getChar();
  } else {
    return;  // the name is full: nothing to lay out again
  }
  showName(upper(nameBufer_));
  // Each key takes effect at once, with no confirming step; the business passes the name on to its
  // manager and announces it. With an emptied buffer the business goes back to its title, while
  // the field here stays empty for typing.
  business_->changeName(nameBufer_);
}

}  // namespace gameDisplay
