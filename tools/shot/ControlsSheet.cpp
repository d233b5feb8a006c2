/*
 * Places the UI kit's controls on one sheet, section by section from top to bottom, each under a
 * small caption. build() makes a control, sets its state through its own calls, positions it and
 * adds it to the stage, which keeps it alive afterwards. Positions are fixed numbers, except that
 * the two scrolling lists take their widths from the stage. The final step presses a finger down
 * on the ripple card and sends no release, so that state comes from input and not from a setter.
 */
#include "shot/ControlsSheet.h"

#include <memory>
#include <string>

#include "AppFontFaces.h"
#include "AppFonts.h"
#include "engine/forOrvoEngine/SeekBar.h"
#include "engine/forOrvoEngine/SeekLine.h"
#include "engine/ui/AnimButton.h"
#include "engine/ui/CanvasExtended.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/FillLayout.h"
#include "engine/ui/PressButtonWithText.h"
#include "engine/ui/horizontalScroll/HorizontalScroll.h"
#include "engine/ui/stackScroll/StackScroll.h"
#include "gameDisplay/other/ScrollBar.h"
#include "velora/Quad.h"
#include "velora/TextField.h"
#include "velora/Velora.h"

namespace shot {

namespace {

using namespace engine::ui;

// The coordinates are the stage's. A caption is 12 high and usually stands 14 above its controls,
// as with 58 and 72, which leaves a gap of 2.
void caption(velora::Stage& s, const std::string& text, double x, double y) {
  auto tf =
      std::make_shared<velora::TextField>(280, 12, text, AppFonts::NEW_MAIN_FONT, 8, 0xB8C2D6);
  tf->setHAlign(velora::HAlign::Left);
  tf->setPosition(x, y);
  s.addChild(tf);
}

// Shows the pressed look without a touch, by setting the layout's scale and alpha directly. Only
// the inner layout changes, so the button itself keeps its place and its 80 by 30 size.
std::shared_ptr<AnimButton> animButton(velora::Juggler& j, const std::string& text, bool pressed) {
  auto b = std::make_shared<AnimButton>(j, 80, 30);
  auto face = std::make_shared<CanvasExtended>();
  face->beginFill(0xF39C12);
  // Drawn at double size and halved below: 160 by 60 becomes 80 by 30, and the corner value 20
  // becomes 10.
  face->drawRoundRectangle(0, 0, 160, 60, 20, 0.5);
  face->endFill();
  face->setScale(0.5);
  b->getLayout().addChild(face);
  auto label =
      std::make_shared<velora::TextField>(80, 30, text, AppFonts::NEW_MAIN_FONT, 11, 0xFFFFFF);
  b->getLayout().addChild(label);
  if (pressed) {
    b->getLayout().setScale(0.8);
    b->getLayout().setAlpha(0.5);
  }
  return b;
}

}  // namespace

void ControlsSheet::build(velora::Velora& v) {
  AppFontFaces::registerAll();
  velora::Stage& s = v.stage();
  velora::Juggler& j = v.juggler();
  s.setColor(0x1E2430);
  const double w = s.stageWidth();

  caption(s, "AnimButton: idle, pressed", 10, 6);
  auto a1 = animButton(j, "Play", false);
  a1->setPosition(10, 20);
  s.addChild(a1);
  auto a2 = animButton(j, "Play", true);
  a2->setPosition(100, 20);
  s.addChild(a2);

  caption(s, "PressButton: up, locked, with label", 10, 58);
  auto p1 = std::make_shared<PressButtonWithText>(j, 80, 26, 0x2ECC71);
  p1->changeText("upgrade");
  p1->changeTextFormat(9.5);
  p1->setPosition(10, 72);
  s.addChild(p1);
  auto p2 = std::make_shared<PressButtonWithText>(j, 80, 26, 0x2ECC71);
  // This label sets no text format, unlike its two neighbours, so it appears in the control's own
  // default size.
  p2->changeText("улучшить");
  p2->lock();
  p2->setPosition(100, 72);
  s.addChild(p2);
  auto p3 = std::make_shared<PressButtonWithText>(j, 80, 26, 0x3498DB);
  p3->changeText("Ok");
  p3->changeTextFormat(10);
  p3->setPosition(190, 72);
  s.addChild(p3);

  caption(s, "CheckBox: on, off, custom on colour", 10, 108);
  // The caption calls this box on, yet nothing here switches it: the sheet relies on a new
  // CheckBox starting that way.
  auto c1 = std::make_shared<CheckBox>(j);
  c1->setPosition(10, 122);
  s.addChild(c1);
  auto c2 = std::make_shared<CheckBox>(j);
  c2->setOff();
  c2->setPosition(50, 122);
  s.addChild(c2);
  auto c3 = std::make_shared<CheckBox>(j);
  c3->setOnColor(0xE71F7A);
  c3->setPosition(90, 122);
  s.addChild(c3);

  caption(s, "FillLayout: a ripple held down", 10, 146);
  auto card = std::make_shared<velora::Quad>(160, 40, 0xECF0F1);
  card->setPosition(10, 160);
  s.addChild(card);
  // The layout receives a raw pointer to the card, which the stage keeps alive. It is the card's
  // sibling, so it needs the same position to cover it. The touch at (40, 175) lands 30 across and
  // 15 down inside both.
  auto ripple = std::make_shared<FillLayout>(j, card.get(), velora::Rect{0, 0, 160, 40});
  ripple->setPosition(10, 160);
  s.addChild(ripple);

  caption(s, "SeekBar 0.3, SeekLine 0.7 (round)", 10, 206);
  auto bar = std::make_shared<engine::forOrvoEngine::SeekBar>(150, 6);
  bar->setCursorPosition(0.3);
  bar->setPosition(16, 224);
  s.addChild(bar);
  auto line = std::make_shared<engine::forOrvoEngine::SeekLine>(100, 8);
  // With one argument this sets the value, 0.7 of the line; the two-argument call below places the
  // control on the sheet. The strip further down uses the same pair.
  line->setPosition(0.7);
  line->setRound();
  line->setPosition(190, 223);
  s.addChild(line);

  caption(s, "HorizontalScroll at 0.5", 10, 240);
  auto strip = std::make_shared<horizontalScroll::HorizontalScroll>(w - 20, 40, true);
  strip->setPosition(10, 254);
  for (int i = 0; i < 8; ++i) {
    auto item = std::make_shared<horizontalScroll::HorizontalScrollItem>();
    auto q = std::make_shared<velora::Quad>(90, 40, i % 2 ? 0x9B59B6 : 0x16A085);
    item->addChild(q);
    strip->addItem(item);
  }
  // Set after the items are in, so that there is content to scroll: the eight quads alone take 720
  // of width.
  strip->setPosition(0.5);
  s.addChild(strip);

  caption(s, "StackScroll with ScrollBar", 10, 300);
  // Twelve rows of 36 make 432 against a visible 200, so the list has something to scroll. Each
  // quad is 32 high and set 2 down in its row, which leaves 4 between neighbours.
  auto list = std::make_shared<stackScroll::StackScroll>(j, w - 40, 200, 0x2A3140);
  list->setPosition(10, 314);
  for (int i = 0; i < 12; ++i) {
    auto row = std::make_shared<stackScroll::StackScrollItem>(w - 40, 36);
    auto q = std::make_shared<velora::Quad>(w - 44, 32, i % 2 ? 0x34495E : 0x3D566E);
    q->setPosition(2, 2);
    row->addChild(q);
    auto label = std::make_shared<velora::TextField>(w - 60, 32, "Row " + std::to_string(i + 1),
                                                     AppFonts::NEW_MAIN_FONT, 11, 0xFFFFFF);
    label->setHAlign(velora::HAlign::Left);
    label->setPosition(12, 2);
    row->addChild(label);
    list->addItem(row);
  }
  s.addChild(list);
  // Tied to the list it is given and made equally tall. The list ends at w - 30, so the bar stands
  // 8 to its right.
  auto scrollBar = std::make_shared<gameDisplay::other::ScrollBar>(200, *list);
  scrollBar->setPosition(w - 22, 314);
  s.addChild(scrollBar);

  // The ripple grows while the tool waits.
  v.touchDownAt(40, 175);
}

}  // namespace shot
