// The question box: its layout, its answer, the room it makes for an added object.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AppFonts.h"
#include "engine/gameFeatures/director/Director.h"
#include "gameDisplay/other/WidgetFixture.h"
#include "gameDisplay/storyDirector/directorObjects/DialogView.h"
#include "velora/Quad.h"
#include "velora/TouchEvent.h"

namespace {

using engine::gameFeatures::director::Director;
using gameDisplay::storyDirector::directorObjects::DialogView;

// Puts a director on the stage to show the dialogs. Tests that only measure the layout leave it
// out, because a dialog is laid out when it is constructed.
class DialogViewTest : public widgettest::WidgetFixture {
 protected:
  DialogViewTest() { stage().addChild(director); }

  // Two colours are passed even when a test asks for a single label, so the colour list may be
  // longer than the label list.
  std::shared_ptr<DialogView> make(std::vector<std::string> labels = {"No", "Yes"},
                                   const std::string& descr = "Short question?") {
    return std::make_shared<DialogView>(W, H, "Bonus", descr, labels,
                                        std::vector<std::uint32_t>{0xDB2E6D, 0x00BC5B});
  }
  velora::Rect onStage(const velora::DisplayObject& o) { return o.getBounds(&stage()); }
  // The dialog has to be on the stage, through the director or directly, for the tap to reach it.
  void tapAt(const velora::DisplayObject& o) {
    velora::Rect b = onStage(o);
    tap(b.x + b.width / 2, b.y + b.height / 2);
  }

  std::shared_ptr<Director> director = std::make_shared<Director>();
};

TEST_F(DialogViewTest, BoxTextsAndButtonsStandWhereTheyBelong) {
  auto d = make();
  director->add(d);
  const velora::Quad& box = d->getBox();
  EXPECT_DOUBLE_EQ(box.quadWidth(), 220);
  // 126 is the height with a short description; added objects and long texts make the box taller.
  EXPECT_DOUBLE_EQ(box.quadHeight(), 126);
  EXPECT_DOUBLE_EQ(box.x(), (W - 220) / 2);
  EXPECT_DOUBLE_EQ(box.y(), (H - 126) / 2);

  EXPECT_EQ(d->getTitle().color(), 0x00BC5Bu);
  EXPECT_DOUBLE_EQ(d->getTitle().fontSize(), 12);
  EXPECT_EQ(d->getTitle().fontName(), AppFonts::NEW_MAIN_FONT);
  EXPECT_EQ(d->getTitle().numLines(), 1);
  EXPECT_EQ(d->getDescription().color(), 0xBEC7CCu);
  EXPECT_DOUBLE_EQ(d->getDescription().fontSize(), 11);
  EXPECT_DOUBLE_EQ(d->getDescription().x(), box.x() + 15);
  EXPECT_DOUBLE_EQ(d->getDescription().y(), box.y() + 25);
  // The box is 220 wide with a margin of 15 on each side, which leaves 190.
  EXPECT_DOUBLE_EQ(d->getDescription().width(), 190);

  const auto& b = d->getButtons();
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[0]->getBackColor(), 0xDB2E6Du);
  EXPECT_EQ(b[1]->getBackColor(), 0x00BC5Bu);
  EXPECT_DOUBLE_EQ(b[0]->getWidth(), 60);
  EXPECT_DOUBLE_EQ(b[0]->getHeight(), 22);
  // Two buttons of 60 and a gap of 1.6 make a row of 121.6, leaving 49.2 free on either side.
  EXPECT_NEAR(b[1]->x() - (b[0]->x() + 60), 1.6, 1e-9);
  // The row is centred across the box, its tops 33 above the lower edge.
  EXPECT_NEAR(b[0]->x() - box.x(), box.x() + 220 - (b[1]->x() + 60), 1e-9);
  // With a height of 22, a button whose top is 33 above the lower edge leaves 11 below it.
  EXPECT_DOUBLE_EQ(b[0]->y(), box.y() + 126 - 33);
  EXPECT_EQ(b[0]->getLabel().color(), 0xFFFFFFu);
  // -1 means no answer yet, as 0 is already the first button's id.
  EXPECT_EQ(d->getLastTouchedButtonId(), -1);
}

TEST_F(DialogViewTest, TapRecordsTheButtonAnnouncesItThenLeavesTheDirector) {
  auto d = make();
  auto next = make({"OK"});
  director->add(d);
  std::vector<int> heard;
  int queuedWhenHeard = 0;
  // The listener looks at the queue before adding to it, so the length counts only the dialog
  // being answered. Queuing the follow-up from here lets it take over as soon as this dialog
  // leaves.
  d->on(DialogView::BUTTON_TOUCH, [&](velora::Event&) {
    heard.push_back(d->getLastTouchedButtonId());
    queuedWhenHeard = director->queueLength();
    director->add(next);
  });

  tapAt(*d->getButtons()[1]);
  EXPECT_EQ(heard, std::vector<int>{1});
  // Announced while still the head; the follow-up then comes on.
  EXPECT_EQ(queuedWhenHeard, 1);
  EXPECT_EQ(director->head(), next.get());
  EXPECT_EQ(d->parent(), nullptr);
  EXPECT_EQ(d->getLastTouchedButtonId(), 1);
}

TEST_F(DialogViewTest, VeilKeepsTapsFromWhatLiesBehind) {
  auto behind = std::make_shared<velora::Quad>(W, H, 0x00FF00);
  int tapsBehind = 0;
  behind->on(velora::TouchEvent::TOUCH, [&](velora::Event&) { ++tapsBehind; });
  stage().addChildAt(behind, 0);
  auto d = make();
  director->add(d);
  // A corner well outside the centred box. The tap must neither reach the quad behind nor count as
  // an answer, so the dialog stays head.
  tap(5, 5);
  EXPECT_EQ(tapsBehind, 0);
  EXPECT_EQ(director->head(), d.get());
}

TEST_F(DialogViewTest, AddedObjectSitsUnderTheDescriptionAndPushesTheButtonsDown) {
  auto d = make({"OK"});
  // Both positions are noted before addObject(), which lays the dialog out again at once.
  const double boxTop = d->getBox().y();
  const double buttonY = d->getButtons()[0]->y();
  auto plank = std::make_shared<velora::Quad>(40, 18, 0x123456);
  d->addObject(plank);
  const auto& descr = d->getDescription();
  EXPECT_DOUBLE_EQ(plank->y(), descr.y() + descr.height() + 10);
  EXPECT_DOUBLE_EQ(plank->x(), d->getBox().x() + (220 - 40) / 2);
  // The gap of 10 and the object's 18 give a height of 154. The top stays put, so the box grows
  // downwards and is no longer centred, and the button moves by the same 28.
  EXPECT_DOUBLE_EQ(d->getBox().quadHeight(), 126 + 10 + 18);
  EXPECT_DOUBLE_EQ(d->getBox().y(), boxTop);
  EXPECT_DOUBLE_EQ(d->getButtons()[0]->y(), buttonY + 28);
  // A single button is centred alone.
  EXPECT_DOUBLE_EQ(d->getButtons()[0]->x(), d->getBox().x() + 80);
}

TEST_F(DialogViewTest, LongDescriptionMakesTheBoxTallerInsteadOfRunningUnderTheButtons) {
  std::string longText;
  // Twelve sentences of 40 characters wrap to far more lines than the basic box can hold.
  for (int i = 0; i < 12; ++i) longText += "A rather long sentence of the question. ";
  auto d = make({"No", "Yes"}, longText);
  const auto& descr = d->getDescription();
  EXPECT_GT(d->getBox().quadHeight(), 126);
  EXPECT_LT(descr.y() + descr.height(), d->getButtons()[0]->y());
  EXPECT_DOUBLE_EQ(d->getButtons()[0]->y(), d->getBox().y() + d->getBox().quadHeight() - 33);
  // Still centred on the screen.
  EXPECT_NEAR(d->getBox().y() + d->getBox().quadHeight() / 2, H / 2, 1e-9);
}

TEST_F(DialogViewTest, ASecondTapBeforeRemovalIsNotASecondAnswer) {
  auto d = make();
  // Keeps the director from destroying the dialog when it completes; otherwise there would be no
  // button left for a second tap.
  d->setDestroyWhenComplete(false);
  director->add(d);
  int heard = 0;
  d->on(DialogView::BUTTON_TOUCH, [&](velora::Event&) { ++heard; });
  tapAt(*d->getButtons()[0]);
  // Off the director and never destroyed: its buttons are still there to be pressed.
  stage().addChild(d);
  tapAt(*d->getButtons()[1]);
  // The first answer stands: the second tap neither fires the event again nor overwrites the
  // recorded id 0.
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(d->getLastTouchedButtonId(), 0);
  // With automatic destruction switched off, the test has to do it.
  d->destroy();
}

}  // namespace
