/*
 * Checks the dark layer behind a page of the bottom panel: it covers the page, and a tap on it
 * closes the page, while a tap on the content or a drag does not. A small page logs its calls in
 * order, and the stage fixture sends the touches.
 */
#include "gameDisplay/bottomPanel/Panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/StageFixture.h"
#include "velora/Quad.h"

namespace gameDisplay::bottomPanel {
namespace {

// A page that records its hide() and the "hidingPanel" it announces, in order.
class RecordingPage : public Panel {
 public:
  RecordingPage(double w, double h) {
    // Goes in first, so the veil is child 0 and lies under the box.
    addVeil(w, h);
    // Content above the veil takes its own touches.
    auto box = std::make_shared<velora::Quad>(100, 100, 0xFFFFFF);
    box->setPosition(100, 200);
    addChild(box);
    on(HIDING, [this](velora::Event&) { calls.push_back("hiding"); });
  }
  // Logs into the same list as the HIDING listener, so a test can compare their order. The base
  // hide() is not called.
  void hide() override {
    setVisible(false);
    calls.push_back("hide");
  }
  std::vector<std::string> calls;
};

class PanelVeilTest : public testsupport::StageFixture {
 protected:
  PanelVeilTest() : StageFixture(303, 540) {
    page = std::make_shared<RecordingPage>(303, 540);
    stage().addChild(page);
  }
  std::shared_ptr<RecordingPage> page;
};

TEST_F(PanelVeilTest, TheLowestLayerIsABlackVeilOverTheWholePage) {
  auto* veil = dynamic_cast<velora::Sprite*>(page->childAt(0).get());
  ASSERT_NE(veil, nullptr);
  auto* shade = dynamic_cast<velora::Quad*>(veil->childAt(0).get());
  ASSERT_NE(shade, nullptr);
  EXPECT_EQ(shade->color(), Panel::VEIL_COLOR);
  EXPECT_DOUBLE_EQ(shade->alpha(), 0.6);
  EXPECT_DOUBLE_EQ(shade->width(), 303);
  EXPECT_DOUBLE_EQ(shade->height(), 540);
}

TEST_F(PanelVeilTest, ATapOnTheVeilHidesThenAnnounces) {
  // Clear of the box, which spans 100 to 200 across and 200 to 300 down.
  tap(20, 500);
  EXPECT_EQ(page->calls, (std::vector<std::string>{"hide", "hiding"}));
}

TEST_F(PanelVeilTest, TheContentAndADragLeaveThePageOpen) {
  tap(150, 250);  // on the box
  // Starts and ends on the veil, but the 60 units travelled keep it from being a tap.
  down(20, 100);
  moveTo(20, 160);
  up(20, 160);
  EXPECT_TRUE(page->calls.empty());
}

}  // namespace
}  // namespace gameDisplay::bottomPanel
