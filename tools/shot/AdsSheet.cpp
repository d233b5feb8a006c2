/*
 * Lays out four ad overlays in a two-by-two grid, each inside a small phone drawn over a mock game
 * screen. build() registers the fonts and sets the animation clock before it makes an overlay,
 * then works out one scale for the whole grid. phone() returns a sprite that is already on the
 * stage, and the overlay added to it is drawn above the mock rows and scaled with them. The first
 * three overlays get their state before they are added; the last is started once it is on the
 * stage.
 */
#include "shot/AdsSheet.h"

#include <algorithm>
#include <memory>
#include <string>

#include "AppFontFaces.h"
#include "AppFonts.h"
#include "Main.h"
#include "gameDisplay/InterstitialCap.h"
#include "gameDisplay/marketPanel/VideoLoadingPanel.h"
#include "platform/TestAdvertisement.h"
#include "velora/Quad.h"
#include "velora/TextField.h"
#include "velora/Velora.h"

namespace shot {

namespace {

constexpr double kPhoneW = 303, kPhoneH = 540;

// A phone-sized canvas with a stand-in of the game behind the overlay.
std::shared_ptr<velora::Sprite> phone(velora::Stage& stage, int column, int row, double scale,
                                      const std::string& caption) {
  const double cellW = stage.stageWidth() / 2, cellH = stage.stageHeight() / 2;
  auto p = std::make_shared<velora::Sprite>();
  p->setScale(scale);
  // Centred in the cell, then pushed 7 down to clear the caption. The scale leaves at least 24 of
  // the cell's height free, so the phone starts 19 or more below the cell's top, and the caption
  // ends at 16.
  p->setPosition(column * cellW + (cellW - kPhoneW * scale) / 2,
                 row * cellH + (cellH - kPhoneH * scale) / 2 + 7);
  p->addChild(std::make_shared<velora::Quad>(kPhoneW, kPhoneH, 0x8FD3F4));
  auto bar = std::make_shared<velora::Quad>(kPhoneW, 47, 0x2B3350);
  p->addChild(bar);
  for (int i = 0; i < 6; ++i) {
    auto rowQuad = std::make_shared<velora::Quad>(kPhoneW - 30, 70, i % 2 ? 0xFFF4D6 : 0xFFE8B0);
    rowQuad->setPosition(15, 60 + i * 78);
    p->addChild(rowQuad);
  }
  stage.addChild(p);
  auto tf =
      std::make_shared<velora::TextField>(cellW, 14, caption, AppFonts::NEW_MAIN_FONT, 9, 0xB8C2D6);
  tf->setPosition(column * cellW, row * cellH + 2);
  stage.addChild(tf);
  return p;
}

}  // namespace

void AdsSheet::build(velora::Velora& v) {
  AppFontFaces::registerAll();
  Main::animClock = &v.juggler();
  velora::Stage& s = v.stage();
  s.setColor(0x1E2430);
  // The tighter direction decides, so a whole phone fits each cell. A cell of 313 by 564, less 10
  // and 24, leaves 303 by 540, which gives a scale of 1.
  const double scale =
      std::min((s.stageWidth() / 2 - 10) / kPhoneW, (s.stageHeight() / 2 - 24) / kPhoneH);

  using gameDisplay::marketPanel::VideoLoadingPanel;
  auto loading = std::make_shared<VideoLoadingPanel>(kPhoneW, kPhoneH);
  loading->setMode(VideoLoadingPanel::LOADING_MODE);
  loading->show();
  phone(s, 0, 0, scale, "VideoLoadingPanel: loading")->addChild(loading);

  auto failed = std::make_shared<VideoLoadingPanel>(kPhoneW, kPhoneH);
  failed->setMode(VideoLoadingPanel::FAIL_MODE);
  failed->show();
  phone(s, 1, 0, scale, "VideoLoadingPanel: failed")->addChild(failed);

  auto cap = std::make_shared<gameDisplay::InterstitialCap>(kPhoneW, kPhoneH);
  cap->changeLeftTime(7);
  phone(s, 0, 1, scale, "InterstitialCap at 0:07")->addChild(cap);

  auto ad = std::make_shared<platform::TestAdvertisement>(kPhoneW, kPhoneH, 5, "");
  phone(s, 1, 1, scale, "Simulated network: rewarded test advertisement")->addChild(ad);
  ad->start();
}

}  // namespace shot
