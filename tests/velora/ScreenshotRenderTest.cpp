/*
 * Renders whole stages through a test harness and reads single pixels back, to check that stage
 * units, colours and text end up where the viewport puts them. The later tests also drive the
 * harness itself: finding objects by name or text, tapping, dragging, moving the clock forward and
 * saving a PNG. Each test builds its own harness and fills the stage before it renders or sends
 * input.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/VeloraHarness.h"
#include "velora/Font.h"
#include "velora/Quad.h"
#include "velora/Screenshot.h"
#include "velora/TestScene.h"
#include "velora/TextField.h"
#include "velora/TouchEvent.h"

using testsupport::VeloraHarness;
using velora::Screenshot;

namespace {

// Shifts the alpha byte out, leaving 0xRRGGBB: 0xff0000ff becomes 0xff0000.
std::uint32_t rgbAt(SDL_Surface* s, int x, int y) { return Screenshot::pixel(s, x, y) >> 8; }

}  // namespace

TEST(ScreenshotTest, LetterboxStageAndQuadLandWhereTheViewportSays) {
  // A square stage in a tall window: bars above and below, scale 1.
  VeloraHarness h(100, 200, 100, 100);
  h.stage().setColor(0x0000ff);
  h.stage().setNativeColor(0x202020);
  auto q = std::make_shared<velora::Quad>(20, 20, 0xff0000);
  q->setPosition(10, 10);
  h.stage().addChild(q);
  auto shot = h.render();
  ASSERT_NE(shot, nullptr);
  ASSERT_EQ(shot->w, 100);
  ASSERT_EQ(shot->h, 200);
  EXPECT_EQ(rgbAt(shot.get(), 50, 20), 0x202020u);   // bar above
  EXPECT_EQ(rgbAt(shot.get(), 50, 180), 0x202020u);  // bar below
  EXPECT_EQ(rgbAt(shot.get(), 80, 100), 0x0000ffu);  // canvas
  EXPECT_EQ(rgbAt(shot.get(), 20, 70), 0xff0000u);   // quad at 10..30, 60..80 in pixels
  EXPECT_EQ(rgbAt(shot.get(), 31, 70), 0x0000ffu);
}

TEST(ScreenshotTest, ScalesTheStageToTheWindow) {
  VeloraHarness h(200, 200, 100, 100);  // two pixels a unit
  h.stage().setColor(0x000000);
  auto q = std::make_shared<velora::Quad>(10, 10, 0x00ff00);
  q->setPosition(50, 50);
  h.stage().addChild(q);
  auto shot = h.render();
  // The quad covers units 50..60, which is pixels 100..120 each way; the samples keep a little
  // inside or outside those edges.
  EXPECT_EQ(rgbAt(shot.get(), 101, 101), 0x00ff00u);
  EXPECT_EQ(rgbAt(shot.get(), 118, 118), 0x00ff00u);
  EXPECT_EQ(rgbAt(shot.get(), 122, 110), 0x000000u);
}

TEST(ScreenshotTest, TextIsDrawnInTheFieldsColour) {
  std::string sans = velora::FontRegistry::findFontFile("DejaVuSans.ttf");
  if (sans.empty()) GTEST_SKIP() << "DejaVu Sans is not installed";
  velora::FontRegistry::registerFont("shotSans", sans);
  VeloraHarness h(200, 100, 200, 100);
  h.stage().setColor(0xffffff);
  // Two fields sharing one atlas: the second one's new glyphs must show too.
  auto a = std::make_shared<velora::TextField>(200, 50, "MMMM", "shotSans", 40, 0x000000);
  auto b = std::make_shared<velora::TextField>(200, 50, "ЖЖЖЖ", "shotSans", 40, 0xff0000);
  b->setY(50);
  h.stage().addChild(a);
  h.stage().addChild(b);
  auto shot = h.render();
  int dark = 0, red = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) {
      std::uint32_t c = rgbAt(shot.get(), x, y);
      // Counts only pixels of the exact text colour, so the blended edges of glyphs are left out.
      // Row 50 is where the second field begins.
      if (y < 50 && c == 0x000000) ++dark;
      if (y >= 50 && c == 0xff0000) ++red;
    }
  EXPECT_GT(dark, 300);
  EXPECT_GT(red, 300);
}

TEST(ScreenshotTest, TestSceneIsFindableTappableAndWritesAPng) {
  if (velora::FontRegistry::findFontFile("DejaVuSans.ttf").empty()) GTEST_SKIP();
  VeloraHarness h;
  velora::TestScene::build(h.velora());
  ASSERT_NE(h.find("title"), nullptr);
  ASSERT_NE(h.findText("Money: $1,250,000"), nullptr);
  ASSERT_NE(h.findTextContaining("Деньги"), nullptr);
  EXPECT_EQ(h.findText("no such text"), nullptr);
  auto* coin = h.find("goldCoin");
  ASSERT_NE(coin, nullptr);
  h.tap(*coin);
  // The tap must have started a tween on the coin; once the clock has advanced, its x scale ends
  // at -1, so the coin is mirrored.
  EXPECT_TRUE(h.velora().juggler().containsTweens(coin));
  h.advance(1000);
  EXPECT_NEAR(coin->scaleX(), -1, 1e-9);

  // One file per process: other builds may run this test at the same time.
  auto path = std::filesystem::temp_directory_path() /
              ("velora_test_scene_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(h.screenshot(path.string()));
  // Loads the file back from disk, which proves that it is a readable picture and gives its real
  // size. The surface is a raw pointer and has to be freed by hand.
  SDL_Surface* back = IMG_Load(path.string().c_str());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->w, 540);
  EXPECT_EQ(back->h, 960);
  SDL_FreeSurface(back);
  std::filesystem::remove(path);
  // The coin's golden face, beside the dollar sign.
  auto shot = h.render();
  std::uint32_t c = rgbAt(shot.get(), 105, 197);
  // With alpha already gone, the top byte is red and the lowest blue; gold is strong in the first
  // and weak in the second.
  EXPECT_GT(c >> 16, 0xc0u);
  EXPECT_LT(c & 0xff, 0x80u);
}

TEST(HarnessTest, DragDeliversMovesFrameByFrameToWhereItBegan) {
  VeloraHarness h(100, 100, 100, 100);
  auto q = std::make_shared<velora::Quad>(20, 20);
  h.stage().addChild(q);
  int began = 0, moved = 0, ended = 0;
  q->on(velora::TouchEvent::TOUCH, [&](velora::Event& e) {
    // The cast relies on TOUCH being dispatched with a TouchEvent.
    auto& te = static_cast<velora::TouchEvent&>(e);
    if (te.getTouch(q.get(), velora::TouchPhase::Began)) ++began;
    if (te.getTouch(q.get(), velora::TouchPhase::Moved)) ++moved;
    if (te.getTouch(q.get(), velora::TouchPhase::Ended)) ++ended;
  });
  double start = h.clock().now();
  h.drag({10, 10}, {90, 90}, 4);  // leaves the quad; it still hears the whole gesture
  EXPECT_EQ(began, 1);
  EXPECT_EQ(moved, 4);
  EXPECT_EQ(ended, 1);
  // Only the four moves take a frame each; the press and the release add no time.
  EXPECT_NEAR(h.clock().now() - start, 4 * velora::Clock::FRAME_MS, 1e-9);
  h.tap(50, 50);  // misses the quad
  EXPECT_EQ(began, 1);
  // A tap on the object adds one Began and one Ended, taking both counts from 1 to 2.
  h.tap(*q);
  EXPECT_EQ(began, 2);
  EXPECT_EQ(ended, 2);
}
