/*
 * Builds the game parts that a business row needs and routes the row's outside calls into plain
 * lists. SetUp() creates the panel and puts it on the stage but does not start it, so a test can
 * set money, stars or the board first and then call panel->start(). The members rely on their
 * order of declaration: later ones are built from earlier ones and destroyed before them.
 */
#pragma once
// A headless game world with the business roster on the stage, recording sounds and pop-ups.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AppStrings.h"
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/appStringsSystem/AppStringsControl.h"
#include "gameDisplay/Business.h"
#include "gameDisplay/BusinessesPanel.h"
#include "gameDisplay/GameValues.h"
#include "gameDisplay/LevelAndXp.h"
#include "gameDisplay/Managers.h"
#include "gameDisplay/ResourceStorage.h"
#include "gameDisplay/Upgrades.h"
#include "gameDisplay/businessesPanel/BusinessView.h"
#include "Main.h"
#include "support/VeloraHarness.h"

namespace rosterTest {

struct PopUp {
  std::string text;
  velora::Point at;
  double size;
  std::uint32_t color;
};

class RosterFixture : public ::testing::Test {
 protected:
  // The first member, so the strings are loaded before the other members are built and reset after
  // they are gone.
  struct Texts {
    Texts() { engine::appStringsSystem::AppStringsControl::init(AppStrings::aLangs); }
    ~Texts() { engine::appStringsSystem::AppStringsControl::resetForTests(); }
  } texts;
  testsupport::VeloraHarness h{303, 540, 303, 540};
  // Shared widgets of the rows animate on the game's clock.
  struct GameClock {
    // Main::animClock is a raw pointer into h. Declared after h, this guard clears it before the
    // juggler is destroyed.
    explicit GameClock(velora::Juggler& j) { Main::animClock = &j; }
    ~GameClock() { Main::animClock = nullptr; }
  } gameClock{h.velora().juggler()};
  engine::Counter money{500};
  engine::Counter stars{0};
  gameDisplay::ResourceStorage stock;
  gameDisplay::LevelAndXp level{gameDisplay::GameValues::getXpForLevels(9)};
  engine::Informator board;
  gameDisplay::Managers managers{money, level};
  gameDisplay::Upgrades upgrades{money};
  std::vector<std::string> sounds;
  std::vector<PopUp> popUps;
  std::vector<gameDisplay::Business*> cardsOpened;
  std::shared_ptr<gameDisplay::BusinessesPanel> panel;

  gameDisplay::businessesPanel::RowServices services() {
    gameDisplay::businessesPanel::RowServices s;
    // The closures hold this, so a panel made with them must not be used after the fixture is
    // gone.
    s.playSound = [this](const std::string& n) { sounds.push_back(n); };
    s.showPopUp = [this](const std::string& t, velora::Point at, double size, std::uint32_t c) {
      popUps.push_back({t, at, size, c});
    };
    s.openBusinessCard = [this](gameDisplay::Business& b) { cardsOpened.push_back(&b); };
    return s;
  }

  std::shared_ptr<gameDisplay::BusinessesPanel> makePanel() {
    return std::make_shared<gameDisplay::BusinessesPanel>(303, 443, stock, money, stars, board,
                                                          managers, level, upgrades, services());
  }

  void SetUp() override {
    panel = makePanel();
    h.stage().addChild(panel);
  }
  void TearDown() override {
    // The stage shares ownership of the panel, and h is destroyed after the counters. A panel left
    // on the stage would outlive the money, board and managers it was built with.
    if (panel) panel->removeFromParent();
    panel.reset();
  }

  gameDisplay::Business& business(int i) { return *panel->getBusinesses().at(i); }
  gameDisplay::businessesPanel::BusinessView& row(int i) { return *panel->getBusinessView(i); }
  static velora::Point centre(const velora::Rect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  void tapMiddle(int i) { h.tap(centre(row(i).middleAreaBounds())); }
  void tapPicture(int i) { h.tap(centre(row(i).pictureBounds())); }
  void tapRow(int i) { h.tap(centre(row(i).getBounds(nullptr))); }
  // Frames of the framework, 60 a second.
  void frames(int n) {
    // Counts whole frames, which the blink tests need; h.advance() takes milliseconds instead.
    for (int k = 0; k < n; ++k) h.velora().frame();
  }
};

}  // namespace rosterTest
