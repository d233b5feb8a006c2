/*
 * Places the panel in a scrolling list and lets a test work it by touch. build() ties the panel's
 * callbacks to the fixture: statistics are read from the stats map whenever the panel asks, and
 * openings and sounds are appended to lists. The helpers then find a card, tap its centre or read
 * its current plank. They need build() first, because no panel exists before it.
 */
#pragma once
// A main panel at the top of a business list on the stage, with scripted venture statistics,
// recorded panel openings and sounds.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/ui/stackScroll/StackScroll.h"
#include "gameDisplay/Activators.h"
#include "gameDisplay/businessesPanel/mainPanel/MainPanel.h"
#include "gameDisplay/other/WidgetFixture.h"

namespace mainPanelTest {

using gameDisplay::businessesPanel::mainPanel::MainPanel;
using gameDisplay::businessesPanel::mainPanel::MiniGamePanels;
using gameDisplay::businessesPanel::mainPanel::activatorsPanel::VideoActivator;
using gameDisplay::businessesPanel::mainPanel::miniGameCard::MiniGameCard;

class MainPanelFixture : public widgettest::WidgetFixture {
 protected:
  // Used as indexes into getCards(), so the order must match that of the panel's cards.
  enum Card { PYRAMID, MINING, FILMS };

  // Stops the panel while the list, stars and boosts it was given still exist. The list has to
  // leave the stage here, because the base fixture is destroyed after these members.
  ~MainPanelFixture() override {
    if (panel) panel->onStop();
    if (list) list->removeFromParent();
    list.reset();
    panel.reset();
  }

  // fullWidth: the list spans the canvas.
  MainPanel& build(bool fullWidth = true, double width = W) {
    // Meant for one call per test: a second build() would replace list and panel, and the
    // destructor stops and removes only the last pair.
    MiniGamePanels v;
    v.showPyramid = [this] { opened.push_back("pyramid"); };
    v.showMining = [this] { opened.push_back("mining"); };
    v.showFilms = [this] { opened.push_back("films"); };
    // A key that was never set reads as 0, since operator[] inserts it. Values may still be
    // changed after build().
    v.pyramidWinsPercent = [this] { return stats["wins"]; };
    v.pyramidAveragePercent = [this] { return stats["bid"]; };
    v.pyramidAverageMultiplier = [this] { return stats["mult"]; };
    v.bytecoinProfit = [this] { return stats["byte"]; };
    v.gigacoinProfit = [this] { return stats["giga"]; };
    v.teracoinProfit = [this] { return stats["tera"]; };
    // Made before the panel, which takes a reference to it.
    list = std::make_shared<engine::ui::stackScroll::StackScroll>(juggler(), width, 400);
    stage().addChild(list);
    panel = std::make_shared<MainPanel>(
        width, MainPanel::HEIGHT, v, stars, *list, &boosts,
        [this](const std::string& s) { sounds.push_back(s); }, fullWidth,
        std::make_shared<VideoActivator>([] { return VideoActivator::Links{}; }));
    list->addAnyItem(panel, width, panel->getHeight());
    // A second row, so the list has something to scroll.
    list->addAnyItem(std::make_shared<velora::Quad>(width, 600), width, 600);
    return *panel;
  }

  MiniGameCard& card(Card c) const { return *panel->getCards()[c]; }
  velora::Point faceCentre(Card c) {
    // Taken relative to the stage, so the point is still right after the list has scrolled.
    const velora::Rect r = card(c).getFace().getBounds(&stage());
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  void tapCard(Card c) {
    const velora::Point p = faceCentre(c);
    tap(p.x, p.y);
  }
  const std::string& plankValue(Card c) const { return card(c).getCurPlank().getValue(); }
  const std::string& plankTitle(Card c) const { return card(c).getCurPlank().getTitle(); }

  engine::Counter stars{0};
  engine::Informator board;
  // Built from board and stars, so it has to be declared after both.
  gameDisplay::Activators boosts{board, stars};
  std::map<std::string, double> stats;
  std::vector<std::string> opened, sounds;
  std::shared_ptr<engine::ui::stackScroll::StackScroll> list;
  std::shared_ptr<MainPanel> panel;
};

}  // namespace mainPanelTest
