/*
 * Stacks a title over a name in capitals, with a square pencil button at the right edge and a
 * frame of four thin quads around the name. A tap on the button changes nothing here: it is passed
 * on as RENAME_TOUCHED, and new text comes in through changeTitle and changeName. Each name change
 * refits the text to the room left of the button and rebuilds the frame, whether or not the frame
 * is visible.
 */
#include "gameDisplay/missionsPanel/mainPanel/NameView.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "AppFonts.h"
#include "Main.h"
#include "engine/ui/AnimButton.h"
#include "engine/ui/TouchDispetcher.h"
#include "engine/utils/Utf8Text.h"
#include "gameDisplay/missionsPanel/MissionAssets.h"
#include "velora/Image.h"
#include "velora/Quad.h"
#include "velora/TextField.h"

namespace gameDisplay::missionsPanel::mainPanel {

namespace {
constexpr double kButtonSize = 22;
constexpr std::uint32_t kBorderColor = 0x2EABFF;
constexpr double kNameSqueeze = 0.9;
}  // namespace

NameView::NameView(double width) : width_(width) {
  title_ = std::make_shared<velora::TextField>(width - kButtonSize - 4, 14, "",
                                               AppFonts::NEW_MAIN_FONT, 10, 0x2B2B2B);
  title_->setHAlign(velora::HAlign::Left);
  title_->setTouchable(false);
  addChild(title_);
  // The field is made wider by the same factor that squeezes it. A view 126 wide leaves 100 units
  // of room, so the field is 111.1 wide and is drawn at 0.9 to fill exactly 100.
  name_ = std::make_shared<velora::TextField>((width - kButtonSize - 4) / kNameSqueeze, 14, "",
                                              AppFonts::MANAGER_NAME_FONT, 10, 0x2EABFF);
  name_->setHAlign(velora::HAlign::Left);
  name_->setWordWrap(false);  // one line, under its title
  name_->setScaleX(kNameSqueeze);
  name_->setY(title_->height());
  name_->setTouchable(false);
  addChild(name_);

  border_ = std::make_shared<velora::Sprite>();
  border_->setTouchable(false);
  border_->setVisible(false);
  addChild(border_);

  button_ = std::make_shared<engine::ui::AnimButton>(*Main::animClock, kButtonSize, kButtonSize);
  auto pencil = std::make_shared<velora::Image>(MissionAssets::picture("iPencil"));
  // Scaled before it is centred, because the next line needs the width as drawn.
  pencil->setScale(kButtonSize / pencil->height());
  pencil->setX((kButtonSize - pencil->width()) / 2);
  button_->getLayout().addChild(pencil);
  button_->setName("renameButton");
  // Centred on two lines of the title's height: with 14 per line the button's top is at (28 - 22)
  // / 2 = 3.
  button_->setPosition(width - kButtonSize, std::round((title_->height() * 2 - kButtonSize) / 2));
  addChild(button_);
  button_->getTouchDispetcher().addEventListener(engine::ui::TouchDispetcher::TOUCH, this,
                                                 &NameView::onButton);
}

// The button is shared and may outlive this view, so the listener must not stay behind pointing at
// it.
NameView::~NameView() { button_->getTouchDispetcher().removeListenersOf(this); }

void NameView::onButton() { dispatchEventWith(RENAME_TOUCHED); }

void NameView::changeTitle(const std::string& text) { title_->setText(text); }

void NameView::changeName(const std::string& text) {
  name_->setText(engine::utils::Utf8Text::toUpper(text));
  // A long name is squeezed further into the room left of the rename button.
  const double room = width_ - kButtonSize - 4;
  // Measured before the scale is applied. With 100 units of room, text 105 wide needs 94.5 at the
  // usual squeeze and keeps 0.9; text 125 wide would need 112.5, so its scale drops to 100 / 125 =
  // 0.8. The field is widened to 125 in that case, so it still holds the whole line.
  const double inked = name_->textBounds().right();
  name_->setWidth(std::max(room / kNameSqueeze, inked));
  name_->setScaleX(inked * kNameSqueeze > room ? room / inked : kNameSqueeze);
  layoutBorder();
}

void NameView::layoutBorder() {
  border_->removeChildren();
  const double w = width_ - kButtonSize - 4;
  const double h = name_->height();
  const double y = name_->y();
  // Top, bottom, left and right edges, one unit thick. They run from 2 units left of the text to
  // the end of its room, so the frame never reaches the button.
  for (auto [qx, qy, qw, qh] :
       {std::array<double, 4>{-2, y, w + 2, 1}, std::array<double, 4>{-2, y + h - 1, w + 2, 1},
        std::array<double, 4>{-2, y, 1, h}, std::array<double, 4>{w - 1, y, 1, h}}) {
    auto q = std::make_shared<velora::Quad>(qw, qh, kBorderColor);
    q->setPosition(qx, qy);
    border_->addChild(q);
  }
}

void NameView::showBorder() {
  // Empty only if no name was set yet, as changeName lays the frame out itself.
  if (border_->numChildren() == 0) layoutBorder();
  border_->setVisible(true);
}

void NameView::hideBorder() { border_->setVisible(false); }

bool NameView::isBorderShown() const { return border_->visible(); }

}  // namespace gameDisplay::missionsPanel::mainPanel
