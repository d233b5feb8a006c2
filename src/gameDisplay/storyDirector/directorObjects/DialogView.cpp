/*
 * Builds the box at its smallest size, measures the description, then stretches and recentres the
 * box and sets the buttons from its lower edge. Objects added later lengthen the box downwards and
 * push the buttons along. A tap goes through onButton(), which records the index, tells the
 * listeners and then leaves the director. The box's position and height are the shared base of the
 * layout, so placeButtons() must run after either changes.
 */
#include "gameDisplay/storyDirector/directorObjects/DialogView.h"

#include <algorithm>

#include "AppFonts.h"
#include "Main.h"
#include "engine/utils/Destroyer.h"

namespace gameDisplay::storyDirector::directorObjects {

namespace {
constexpr std::uint32_t kTitleColor = 0x00BC5B;
constexpr std::uint32_t kDescrColor = 0xBEC7CC;
// Keeps a long description clear of the buttons.
constexpr double kDescrToButtons = 6;
}  // namespace

DialogView::DialogView(double width, double height, const std::string& title,
                       const std::string& descr, const std::vector<std::string>& labels,
                       const std::vector<std::uint32_t>& colors)
    : veil_(std::make_shared<velora::Quad>(width, height, 0x000000)),
      box_(std::make_shared<velora::Quad>(BOX_WIDTH, BOX_HEIGHT, 0xFFFFFF)),
      title_(std::make_shared<velora::TextField>(BOX_WIDTH, 16, title, AppFonts::NEW_MAIN_FONT, 12,
                                                 kTitleColor)),
      descr_(std::make_shared<velora::TextField>(DESCR_WIDTH, 10, descr, AppFonts::NEW_MAIN_FONT,
                                                 11, kDescrColor)) {
  // The veil takes every touch, so nothing behind the dialog can be tapped.
  veil_->setAlpha(0.8);
  addChild(veil_);

  box_->setPosition((width - BOX_WIDTH) / 2, (height - BOX_HEIGHT) / 2);
  addChild(box_);

  title_->setPosition(box_->x(), box_->y() + TITLE_Y - 2);
  title_->setTouchable(false);
  addChild(title_);

  descr_->setWordWrap(true);
  descr_->setHAlign(velora::HAlign::Center);
  descr_->setVAlign(velora::VAlign::Top);
  descr_->setAutoSize(velora::TextFieldAutoSize::Vertical);
  descr_->setPosition(box_->x() + DESCR_X, box_->y() + DESCR_Y);
  descr_->setTouchable(false);
  addChild(descr_);

  const std::size_t n = labels.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Colours may be fewer than labels; the buttons left over take the title's green.
    const std::uint32_t color = i < colors.size() ? colors[i] : kTitleColor;
    auto b = std::make_shared<other::SimpleTextButton>(*Main::animClock, BUTTON_WIDTH,
                                                       BUTTON_HEIGHT, color, labels[i],
                                                       AppFonts::NEW_MAIN_FONT, 11, 0xFFFFFF);
    // Captured by value, so each button keeps its own index, which is also its place in the
    // labels.
    const int index = static_cast<int>(i);
    b->getTouchDispetcher().on(engine::ui::TouchDispetcher::TOUCH,
                               [this, index](velora::Event&) { onButton(index); });
    aButtons_.push_back(b);
    addChild(b);
  }

  // A description longer than the box has room for makes the box taller, not the text hidden.
  const double needed =
      DESCR_Y + descr_->height() + kDescrToButtons + (n > 0 ? BUTTONS_FROM_BOTTOM : OBJECT_GAP);
  // With buttons the fixed parts take 25 + 6 + 33 = 64 units, so a description over 62 high
  // stretches the 126-unit box. One of 80 needs 144, and on a 320-high screen the box then starts
  // at y 88.
  if (needed > BOX_HEIGHT) box_->setSize(BOX_WIDTH, needed);
  box_->setY((height - box_->quadHeight()) / 2);
  title_->setY(box_->y() + TITLE_Y - 2);
  descr_->setY(box_->y() + DESCR_Y);
  placeButtons();
}

DialogView::~DialogView() = default;

void DialogView::placeButtons() {
  const double n = static_cast<double>(aButtons_.size());
  // The gaps number one less than the buttons, and max() keeps an empty row at zero width. Two
  // buttons take 2 * 60 + 1.6 = 121.6 units, so the first starts 49.2 in from the box's left edge.
  const double row = n * BUTTON_WIDTH + std::max(0.0, n - 1) * BUTTON_GAP;
  double x = box_->x() + (BOX_WIDTH - row) / 2;
  const double y = box_->y() + box_->quadHeight() - BUTTONS_FROM_BOTTOM;
  for (auto& b : aButtons_) {
    b->setPosition(x, y);
    x += BUTTON_WIDTH + BUTTON_GAP;
  }
}

void DialogView::addObject(std::shared_ptr<velora::DisplayObject> object) {
  if (!object) return;
  // Below what is already under the description.
  double top = descr_->y() + descr_->height();
  for (const auto& o : objects_) top = std::max(top, o->y() + o->height());
  object->setPosition(box_->x() + (BOX_WIDTH - object->width()) / 2, top + OBJECT_GAP);
  // The box's top stays put, so the title, the description and earlier objects need no move. An
  // object 30 high turns a box of 126 into 166 and lowers the buttons by 40.
  box_->setSize(BOX_WIDTH, box_->quadHeight() + OBJECT_GAP + object->height());
  placeButtons();
  objects_.push_back(object);
  addChild(object);
}

void DialogView::onButton(int index) {
  // One answer per dialog: a second tap before the director takes it off changes nothing.
  if (tapped_) return;
  tapped_ = true;
  // The index is stored before the event goes out because listeners read it through
  // getLastTouchedButtonId(). The dialog leaves the director after they have run, and `keep` holds
  // it alive meanwhile.
  lastTouchedButtonIndex_ = index;
  auto keep = self();
  dispatchEventWith(BUTTON_TOUCH);
  removeFromDirector();
}

void DialogView::destroy() {
  auto keep = self();
  // The buttons get their own destroy() before the references to them are dropped.
  for (auto& b : aButtons_) b->destroy();
  aButtons_.clear();
  objects_.clear();
  removeEventListeners();
  // Shared pictures (the plank's star) stay for the other views.
  engine::utils::Destroyer::destroySprite(this, false);
}

}  // namespace gameDisplay::storyDirector::directorObjects
