/*
 * Builds the credits overlay, whose box is sized by its content. The entries are created and given
 * their texts and links first, because their heights decide how tall the box must be; only then
 * are the background drawn, the parts added to the box and the Ok button placed. After that,
 * showing and hiding are mere changes of visibility.
 */
#include "gameDisplay/settingsPanel/creditsPanel/CreditsPanel.h"

#include <algorithm>

#include "AppFonts.h"
#include "AppStrings.h"
#include "BuildSettings.h"
#include "engine/ui/CanvasExtended.h"

namespace gameDisplay::settingsPanel::creditsPanel {

namespace {
constexpr double kItemWidth = 170;
constexpr double kItemLeft = 19;
constexpr double kFirstItemTop = 36;
constexpr double kItemGap = 10;
// The least room between the last entry and the Ok button.
constexpr double kOkGap = 8;
constexpr std::uint32_t kTitleBlue = 0x2F7FD8;
constexpr std::uint32_t kOkColor = 0x3C9A3A;

// A site's pill shows its address without the scheme.
std::string caption(const std::string& address) {
  const auto at = address.find("://");
  return at == std::string::npos ? address : address.substr(at + 3);
}
}  // namespace

CreditsPanel::CreditsPanel(velora::Juggler& animClock, double width, double height) {
  setName("creditsPanel");
  veil_ = std::make_shared<velora::Quad>(width, height, 0x000000);
  veil_->setAlpha(VEIL_ALPHA);
  // It takes touches so nothing under it reacts, and does nothing with them.
  addChild(veil_);

  auto box = std::make_shared<velora::Sprite>();
  addChild(box);

  auto title = std::make_shared<velora::TextField>(BOX_WIDTH, 30, AppStrings::credits.toString(),
                                                   AppFonts::NEW_MAIN_FONT, 13, kTitleBlue);
  title->setY(4);
  title->setTouchable(false);

  aItems_[0] = std::make_shared<Item>(kItemWidth, AppStrings::developer.toString());
  aItems_[0]->changeDescr(DEVELOPER_NAME);
  aItems_[0]->addLinkButton(DEVELOPER_LINK, BuildSettings::CREDITS_DEVELOPER_ADDRESS);
  aItems_[1] = std::make_shared<Item>(kItemWidth, AppStrings::music.toString());
  aItems_[1]->changeDescr(AppStrings::musicNames.toString());
  aItems_[1]->addLinkButton(caption(BuildSettings::CREDITS_MUSIC_ADDRESS),
                            BuildSettings::CREDITS_MUSIC_ADDRESS);
  aItems_[2] = std::make_shared<Item>(kItemWidth, AppStrings::graphics.toString());
  aItems_[2]->changeDescr(AppStrings::graphicsDescr.toString());
  aItems_[2]->addLinkButton(caption(BuildSettings::CREDITS_GRAPHICS_ADDRESS),
                            BuildSettings::CREDITS_GRAPHICS_ADDRESS);
  // Stacks the entries and leaves y one gap past the last. Three entries 30 high give y = 36 + 3 *
  // 40 = 156, so 156 - 10 + 8 + 25 + 15 = 194 are needed and the box keeps its 210. At 40 high, y
  // is 186 and the box grows to 224.
  double y = kFirstItemTop;
  for (auto& item : aItems_) {
    item->setPosition(kItemLeft, y);
    y += item->height() + kItemGap;
  }
  // The box grows where the entries need more room than it has above the Ok button.
  const double boxHeight = std::max(BOX_HEIGHT, y - kItemGap + kOkGap + 25 + 15);
  box->setPosition((width - BOX_WIDTH) / 2, (height - boxHeight) / 2);
  auto back = std::make_shared<engine::ui::CanvasExtended>();
  back->beginFill(0xFFFFFF);
  back->drawRoundRectangle(0, 0, BOX_WIDTH, boxHeight, 10);
  back->endFill();
  // Added before the title and entries, which would otherwise be hidden behind it.
  box->addChild(back);
  box->addChild(title);
  for (auto& item : aItems_) box->addChild(item);

  okButton_ = std::make_shared<other::SimpleTextButton>(animClock, 50, 25, kOkColor, "Ok",
                                                        AppFonts::NEW_MAIN_FONT, 11);
  // The button's height of 25 and the margin of 15 under it are also part of boxHeight above, so
  // both places have to change together.
  okButton_->setPosition((BOX_WIDTH - 50) / 2, boxHeight - 15 - 25);
  okButton_->getTouchDispetcher().addEventListener(engine::ui::TouchDispetcher::TOUCH, this,
                                                   &CreditsPanel::hide);
  box->addChild(okButton_);
}

CreditsPanel::~CreditsPanel() {
  // The button is shared and may outlive the panel, while its listener holds a bare pointer to it.
  if (okButton_) okButton_->getTouchDispetcher().removeListenersOf(this);
}

void CreditsPanel::show() { setVisible(true); }

void CreditsPanel::hide() { setVisible(false); }

}  // namespace gameDisplay::settingsPanel::creditsPanel
