/*
 * Builds the row with the about text, the photo, two editable names and the level line, and keeps
 * it in step with the player's data. onStart fills the fields and subscribes to experience
 * changes, which lead to fillLevel. Both names share one keyboard: isKeyboardVisible_ says whether
 * input is on and isCompanyInput_ which name receives the keys. Each key takes the stored name,
 * changes it, hands it to PlayerInfo and shows what PlayerInfo then returns.
 */
#include "gameDisplay/missionsPanel/mainPanel/MainPanelItem.h"

#include <algorithm>
#include <cmath>

#include "AppFonts.h"
#include "AppStrings.h"
#include "Main.h"
#include "engine/utils/Utf8Text.h"
#include "engine/utils/virtualKeyboard/VirtualKeyboard.h"
#include "engine/utils/virtualKeyboard/VirtualKeyboardEvent.h"
#include "gameDisplay/LevelAndXp.h"
#include "gameDisplay/PlayerInfo.h"
#include "gameDisplay/missionsPanel/MissionAssets.h"
#include "gameDisplay/missionsPanel/mainPanel/LevelProgressLine.h"
#include "gameDisplay/missionsPanel/mainPanel/NameView.h"
#include "velora/Image.h"
#include "velora/Quad.h"
#include "velora/TextField.h"

namespace gameDisplay::missionsPanel::mainPanel {

using engine::utils::virtualKeyboard::VirtualKeyboard;
using engine::utils::virtualKeyboard::VirtualKeyboardEvent;

namespace {
constexpr double kNameWidth = 130;
constexpr double kLineWidth = 160;
}  // namespace

MainPanelItem::MainPanelItem(double width, LevelAndXp& levelAndXp, PlayerInfo& playerInfo)
    : levelAndXp_(levelAndXp), playerInfo_(playerInfo) {
  // Without Main::velora there is no keyboard, and the key methods check for that; the names can
  // still be selected.
  if (Main::velora) keyboard_ = std::make_unique<VirtualKeyboard>(*Main::velora);
  // The height of 100 is provisional; the real one is set once everything has been placed.
  background_ = std::make_shared<velora::Quad>(width, 100, 0xFFFFFF);
  addChild(background_);

  // Squeezed to 95 %: the box is widened by the same factor.
  const double columnWidth = width - 40;
  // At a row width of 300 the column is 260, so the box is made about 273.7 wide and is drawn as
  // 260 again.
  auto about = std::make_shared<velora::TextField>(columnWidth / 0.95, 20,
                                                   AppStrings::missionsDescription.toString(),
                                                   AppFonts::NEW_MAIN_FONT, 10.5, 0xC0C0C0);
  about->setAutoSize(velora::TextFieldAutoSize::Vertical);
  about->setWordWrap(true);
  about->setLeading(-2);
  // A little smaller rather than a word alone before the line break the text asks for.
  about->shrinkToKeepWordsTogether(8.5);
  about->setScaleX(0.95);
  about->setTouchable(false);
  about->setPosition(20, 15);
  addChild(about);

  // The height of the about text depends on how it wraps, so all that follows is placed from its
  // measured bottom.
  const double blockTop = std::round(about->y() + about->height() + 12);
  auto photo = std::make_shared<velora::Image>(MissionAssets::picture("iPlayerPhoto"));
  photo->setScale(Main::scaleHDtoCD);
  photo->setTouchable(false);
  playerNameView_ = std::make_shared<NameView>(kNameWidth);
  playerNameView_->changeTitle(AppStrings::yourName.toString());
  companyNameView_ = std::make_shared<NameView>(kNameWidth);
  companyNameView_->changeTitle(AppStrings::companyName.toString());
  // Photo, gap and names are centred as one block: a photo 60 wide makes 202, which starts at 49
  // in a row of 300. The photo has to be scaled before its width is read here.
  const double blockWidth = photo->width() + 12 + kNameWidth;
  const double blockX = std::round((width - blockWidth) / 2);
  photo->setPosition(blockX, blockTop);
  playerNameView_->setPosition(blockX + photo->width() + 12, blockTop + 6);
  companyNameView_->setPosition(playerNameView_->x(),
                                playerNameView_->y() + playerNameView_->height() + 5);
  addChild(photo);
  addChild(playerNameView_);
  addChild(companyNameView_);
  // Either the photo or the second name may reach lower, and the level line must clear both.
  const double blockBottom =
      std::max(photo->y() + photo->height(), companyNameView_->y() + companyNameView_->height());

  pLevelProgress_ = std::make_shared<LevelProgressLine>(*Main::animClock, kLineWidth);
  pLevelProgress_->setPosition(std::round((width - kLineWidth) / 2), std::round(blockBottom + 5));
  addChild(pLevelProgress_);
  // Ends the background 15 below the bar: with the level line at 200 that is 200 + 18 + 19 + 15 =
  // 252.
  background_->setSize(width, std::ceil(pLevelProgress_->y() + LevelProgressLine::BAR_Y +
                                        LevelProgressLine::BAR_HEIGHT + 15));

  playerNameView_->addEventListener(NameView::RENAME_TOUCHED, this, &MainPanelItem::onNameButton);
  companyNameView_->addEventListener(NameView::RENAME_TOUCHED, this,
                                     &MainPanelItem::onCompanyButton);
}

// Repeats the cleanup of destroy, since the experience source is only referenced here and must not
// keep a listener to a deleted row.
MainPanelItem::~MainPanelItem() {
  stopKeys();
  levelAndXp_.removeListenersOf(this);
}

void MainPanelItem::onStart() {
  playerNameView_->changeName(playerInfo_.getName());
  companyNameView_->changeName(playerInfo_.getCompanyName());
  fillLevel();
  // Names and level are refreshed on every start, but the subscription is made once, so a repeated
  // start does not add another.
  if (!started_) {
    started_ = true;
    levelAndXp_.addEventListener(LevelAndXp::XP_CHANGED, this, &MainPanelItem::fillLevel);
  }
}

void MainPanelItem::fillLevel() {
  pLevelProgress_->change(levelAndXp_.getLevelPercent(), levelAndXp_.getXp(),
                          levelAndXp_.getNeedXp(), levelAndXp_.getLevel());
}

void MainPanelItem::onHide() {
  stopKeys();
  playerNameView_->hideBorder();
  companyNameView_->hideBorder();
}

void MainPanelItem::onNameButton() {
  // A second tap on the name being edited ends the input. A tap while the company name is being
  // edited only moves the input over: startKeys returns at once, the borders swap and the next key
  // goes to the player's name.
  if (isKeyboardVisible_ && !isCompanyInput_) {
    stopKeys();
    playerNameView_->hideBorder();
  } else {
    startKeys();
    playerNameView_->showBorder();
  }
  // Set after the test above, which needs to know the field edited until now.
  isCompanyInput_ = false;
  companyNameView_->hideBorder();
}

void MainPanelItem::onCompanyButton() {
  if (isKeyboardVisible_ && isCompanyInput_) {
    stopKeys();
    companyNameView_->hideBorder();
  } else {
    startKeys();
    companyNameView_->showBorder();
  }
  isCompanyInput_ = true;
  playerNameView_->hideBorder();
}

void MainPanelItem::startKeys() {
  // Input is already on when the player switches fields, so the key listener must not be added
  // again.
  if (isKeyboardVisible_) return;
  // Set even when there is no keyboard, so that the taps still switch the borders on and off.
  isKeyboardVisible_ = true;
  if (!keyboard_) return;
  keyboard_->showVirtualKeyboard();
  keyboard_->addEventListener(VirtualKeyboard::KEY_DOWN, this, &MainPanelItem::onKey);
}

void MainPanelItem::stopKeys() {
  isKeyboardVisible_ = false;
  if (keyboard_)
    keyboard_->removeEventListener(VirtualKeyboard::KEY_DOWN, this, &MainPanelItem::onKey);
}

void MainPanelItem::onKey(velora::Event& e) {
  const auto* key = dynamic_cast<const VirtualKeyboardEvent*>(&e);
  if (!key) return;
  std::string name = isCompanyInput_ ? playerInfo_.getCompanyName() : playerInfo_.getName();
  // The delete key on "Anna" leaves "Ann"; another key adds its character at the end.
  if (key->isDeleteKey()) {
    // Whole characters go, so a name restored with letters of other alphabets stays valid text.
    name = engine::utils::Utf8Text::dropLast(name);
  } else {
    name += key->getChar();
  }
  if (isCompanyInput_) {
    playerInfo_.changeCompanyName(name);
    companyNameView_->changeName(playerInfo_.getCompanyName());
  } else {
    playerInfo_.changeName(name);
    playerNameView_->changeName(playerInfo_.getName());
  }
}

void MainPanelItem::destroy() {
  // Key and experience events are cut off before the base tears the row down, so none of them
  // reaches fields being destroyed.
  stopKeys();
  levelAndXp_.removeListenersOf(this);
  PanelItem::destroy();
}

}  // namespace gameDisplay::missionsPanel::mainPanel
