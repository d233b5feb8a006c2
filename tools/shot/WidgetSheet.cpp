/*
 * Lays the game's small widgets out in labelled rows on one sheet, then plays time so that the
 * animated ones are caught in motion. Positions are in units of a canvas 303 wide, and one scaled
 * root sprite fits them to the stage. The widgets animate on the framework's juggler, which moves
 * as the current clock is advanced, so the caller must have made its clock current before build.
 * The order of starts and advances at the end decides the phase in which each animation is drawn.
 */
#include "shot/WidgetSheet.h"

#include <memory>
#include <string>

#include "AppFontFaces.h"
#include "AppFonts.h"
#include "AppStrings.h"
#include "Main.h"
#include "gameDisplay/ResourceTypes.h"
#include "gameDisplay/other/BidPercentsPanel.h"
#include "gameDisplay/other/FillButton.h"
#include "gameDisplay/other/LightAnim.h"
#include "gameDisplay/other/LightRect.h"
#include "gameDisplay/other/NewResourceView.h"
#include "gameDisplay/other/ProgressBar.h"
#include "gameDisplay/other/ResourceNumView.h"
#include "gameDisplay/other/SimpleTextButton.h"
#include "gameDisplay/other/StarsPlank.h"
#include "gameDisplay/other/TouchMeRect.h"
#include "gameDisplay/other/VerticalResourceView.h"
#include "velora/Clock.h"
#include "velora/Image.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"
#include "velora/Velora.h"

namespace shot {

namespace {

using gameDisplay::ResourceTypes;
using namespace gameDisplay::other;

// The layout's width in its own units: a stage 606 wide would scale the sheet by 2.
constexpr double kCanvasW = 303;

// Later children are drawn over earlier ones, so the order of calls is the stacking order. The
// pointer is moved in; a caller that needs the widget afterwards keeps its own copy.
void add(velora::Sprite& parent, std::shared_ptr<velora::DisplayObject> child, double x, double y) {
  child->setPosition(x, y);
  parent.addChild(std::move(child));
}

std::shared_ptr<velora::TextField> label(const std::string& text, double w = kCanvasW) {
  auto tf = std::make_shared<velora::TextField>(w, 10, text, "pt_sansBM", 6.5, 0x6b6258);
  tf->setHAlign(velora::HAlign::Left);
  tf->setWordWrap(false);
  return tf;
}

// Vertices 2 and 3 are the lower corners; the upper two keep the colour given to the constructor,
// and the quad blends between them.
std::shared_ptr<velora::Quad> gradient(double w, double h, std::uint32_t top,
                                       std::uint32_t bottom) {
  auto q = std::make_shared<velora::Quad>(w, h, top);
  q->setVertexColor(2, bottom);
  q->setVertexColor(3, bottom);
  return q;
}

}  // namespace

void WidgetSheet::build(velora::Velora& v) {
  AppFontFaces::registerAll();
  // Set before the widgets are made, so one that looks for the shared animation clock finds this
  // framework's.
  Main::animClock = &v.juggler();
  velora::Clock& clock = velora::Clock::current();
  velora::Stage& stage = v.stage();
  stage.setColor(0xf6f2ea);
  const double k = stage.stageWidth() / kCanvasW;
  auto root = std::make_shared<velora::Sprite>();
  // Touches below are given in stage units and don't pass through this scale, so they have to be
  // multiplied by k.
  root->setScale(k);
  stage.addChild(root);
  velora::Juggler& anim = v.juggler();

  // Buttons: idle, pressed (held below), and the market's tabs with the current one lit.
  add(*root, label("SimpleTextButton: idle, pressed; FillButton tabs: current, others"), 6, 4);
  auto cancel = std::make_shared<SimpleTextButton>(
      anim, 70, 25, 0x00BC5B, AppStrings::cancel.toString(), AppFonts::MAIN_FONT, 10.5);
  add(*root, cancel, 6, 16);
  auto pressed =
      std::make_shared<SimpleTextButton>(anim, 70, 25, 0x00BC5B, "OK", AppFonts::MAIN_FONT, 10.5);
  add(*root, pressed, 80, 16);
  const char* tabs[] = {"Buyers", "Staff", "Items"};
  std::shared_ptr<FillButton> firstTab;
  for (int i = 0; i < 3; ++i) {
    auto tab = std::make_shared<FillButton>();
    tab->changeText(tabs[i]);
    // The first tab keeps FillButton's own colours and stands for the current one; the other two
    // are recoloured. They start at x 153, 203 and 253.
    if (i > 0) {
      tab->changeColor(0xF2F2F2, 0x000000, 0.1, -1, 0xDADADA);
      tab->changeTextFormat(8, "", 0x464646);
    } else {
      tab->changeTextFormat(8);
      firstTab = tab;
    }
    add(*root, tab, 153 + i * 50, 17);
  }

  // The bid pickers of the pyramid game.
  add(*root, label("BidPercentsPanel: default, the pyramid's"), 6, 48);
  add(*root, std::make_shared<BidPercentsPanel>(), 2, 60);
  add(*root, std::make_shared<BidPercentsPanel>(std::vector<double>{10, 25, 40, 90}), 153, 60);

  // The stock cells of the top bar, the market's resource lit.
  add(*root, label("VerticalResourceView on the top bar (metal lit)"), 6, 106);
  add(*root, gradient(kCanvasW - 12, 40, 0x4a5368, 0x343b4b), 6, 117);
  const char* stock[] = {ResourceTypes::WOOD, ResourceTypes::TIMBER,    ResourceTypes::METAL,
                         ResourceTypes::OIL,  ResourceTypes::PROCESSOR, ResourceTypes::SMARTPHONE,
                         ResourceTypes::CAR,  ResourceTypes::PROPERTY};
  // Paired with stock by index, from zero to billions, so that short, long and abbreviated numbers
  // can be compared: metal shows 0 and the car 3.2e9.
  const double amounts[] = {10, 2500, 0, 1234567, 48, 999, 3.2e9, 15};
  for (int i = 0; i < 8; ++i) {
    auto cell = std::make_shared<VerticalResourceView>(stock[i]);
    cell->changeNum(amounts[i]);
    // Index 2 is metal, the cell the label calls lit.
    if (i == 2) cell->showLight();
    add(*root, cell, 12 + i * 35, 120);
  }

  // A business row's inputs and product, and buyer offers.
  add(*root, label("NewResourceView in a row; ResourceNumView left, centre, right, money"), 6, 162);
  add(*root, std::make_shared<velora::Quad>(kCanvasW - 12, 58, 0xffffff), 6, 173);
  const char* inputs[] = {ResourceTypes::WOOD, ResourceTypes::METAL, ResourceTypes::MONEY};
  const double perCycle[] = {25, 1500, 2.5e6};
  for (int i = 0; i < 3; ++i) {
    auto nrv = std::make_shared<NewResourceView>(34, inputs[i]);
    nrv->changeNum(perCycle[i]);
    add(*root, nrv, 12 + i * 36, 180);
  }
  const char* aligns[] = {ResourceNumView::LEFT, ResourceNumView::CENTER, ResourceNumView::RIGHT};
  for (int i = 0; i < 3; ++i) {
    // The guide has the same place and size as the view put over it, so the alignment can be
    // judged against its edges.
    auto guide = std::make_shared<velora::Quad>(80, 16, 0xE8F4E0);
    // Two columns, filled row by row: (124, 178), (210, 178), then (124, 202). The fourth place,
    // (210, 202), is left for the money view below.
    add(*root, guide, 124 + (i % 2) * 86, 178 + (i / 2) * 24);
    auto rnv = std::make_shared<ResourceNumView>(ResourceTypes::TIMBER, 80, 16);
    rnv->changeNum(12345 * (i + 1));
    rnv->changeAlign(aligns[i]);
    add(*root, rnv, 124 + (i % 2) * 86, 178 + (i / 2) * 24);
  }
  auto money =
      std::make_shared<ResourceNumView>(ResourceTypes::MONEY, 80, 16, 1, true, -8, 0xFF0000);
  money->changeNum(4.75e6);
  money->changeAlign(ResourceNumView::LEFT);
  money->changeAutosize(true);
  add(*root, money, 210, 202);

  // A dialog's stars and the mission bars.
  add(*root, label("StarsPlank; ProgressBar 42 wide at 450 of 2000, 120 wide full"), 6, 236);
  add(*root, std::make_shared<velora::Quad>(kCanvasW - 12, 50, 0xffffff), 6, 247);
  add(*root, std::make_shared<StarsPlank>(25), 16, 256);
  auto small = std::make_shared<ProgressBar>(42, 20, 0x000000);
  small->changeText("450 " + AppStrings::outOf.toString() + " 2K");
  // 450 / 2000 = 0.225, so a little under a quarter of the bar is filled. The text is set apart
  // from the ratio and has to be kept in step by hand.
  small->changeProgress(450.0 / 2000);
  add(*root, small, 100, 262);
  auto wide = std::make_shared<ProgressBar>(120, 20, 0x000000);
  wide->changeText("3 " + AppStrings::outOf.toString() + " 3");
  // The text says 3 of 3 and the label says full, while the ratio is 1.5: this shows how a bar
  // draws progress beyond its end.
  wide->changeProgress(1.5);
  add(*root, wide, 165, 262);

  // The decorations over what they decorate.
  add(*root, label("LightRect mid-sweep; LightAnim on a boost, mid-cycle; TouchMeRect"), 6, 302);
  add(*root, gradient(kCanvasW - 12, 110, 0x3a4254, 0x2a3040), 6, 313);
  auto pageButton = gradient(80, 44, 0x5d6ea8, 0x3f4d80);
  add(*root, pageButton, 16, 330);
  auto pageText = std::make_shared<velora::TextField>(80, 44, "Missions",
                                                      AppFonts::BOTTOM_BUTTONS_FONT, 13, 0xffffff);
  add(*root, pageText, 16, 330);
  // Made at 1 by 1 and then resized to the button's 80 by 44, which tries changeSize as well. It
  // is added after the text, so the light passes over both.
  auto glint = std::make_shared<LightRect>(1, 1);
  glint->changeSize(80, 44);
  add(*root, glint, 16, 330);
  auto boost = gradient(72, 36, 0xF7A823, 0xE0641B);
  add(*root, boost, 112, 334);
  auto boostText =
      std::make_shared<velora::TextField>(72, 36, "x2", AppFonts::X_FONT, 16, 0xffffff);
  add(*root, boostText, 112, 334);
  auto glow = std::make_shared<LightAnim>(72, 36, false);
  add(*root, glow, 112, 334);
  auto picture = gradient(70, 85, 0x9bd0ef, 0x6f9a45);
  add(*root, picture, 212, 322);
  auto hint = std::make_shared<TouchMeRect>(70, 85);
  // The hint covers the whole picture; untouchable, it lets touches through to what lies beneath.
  hint->setTouchable(false);
  add(*root, hint, 212, 322);

  // Time: a tab ripple, then the held button, with the sweep, glow and pulse under way.
  v.touchDownAt((153 + 24) * k, (17 + 12) * k);
  clock.advance(300);
  v.touchUpAt((153 + 24) * k, (17 + 12) * k);
  clock.advance(50);
  // The starts are staggered. By the end of build the hint has run 300 + 150 + 150 = 600 ms, the
  // glint 300 ms and the glow 150 ms.
  hint->play();
  clock.advance(300);
  glint->playAnim();
  clock.advance(150);
  glow->play();
  // This is about the middle of the OK button, 70 by 25 at (80, 16). No touch up follows, as
  // lifting the finger would end the pressed look before the sheet is drawn.
  v.touchDownAt((80 + 35) * k, (16 + 12) * k);
  clock.advance(150);
}

}  // namespace shot
