/*
 * Builds the table of pages once and hands it out through pages(). The entries hold closures
 * rather than points: they look up a button or card when a step is played, so the point follows
 * the layout of that moment. Small helpers make the steps, and the lambdas inside table() make the
 * entries that differ only in a button, a tab or a page number. Each close has to leave the screen
 * where the next entry's open finds its target, as scriptOfPages plays the entries one after
 * another on the same game.
 */
#include "support/Pages.h"

#include <algorithm>

#include "engine/ui/AnimButton.h"
#include "gameDisplay/BankPanel.h"
#include "gameDisplay/BottomPanel.h"
#include "gameDisplay/BusinessControlPanel.h"
#include "gameDisplay/BusinessesPanel.h"
#include "gameDisplay/GameDisplay.h"
#include "gameDisplay/MarketPanel.h"
#include "gameDisplay/MiningPanel.h"
#include "gameDisplay/MissionsPanel.h"
#include "gameDisplay/PyramidPanel.h"
#include "gameDisplay/TopPanel.h"
#include "gameDisplay/VorbisPanel.h"
#include "gameDisplay/bottomPanel/Button.h"
#include "gameDisplay/businessesPanel/BusinessView.h"
#include "gameDisplay/businessesPanel/mainPanel/MainPanel.h"
#include "gameDisplay/filmsPanel/FilmsPanel.h"
#include "gameDisplay/miniGame3cup/MiniGame3cup.h"
#include "gameDisplay/other/FillButton.h"
#include "gameDisplay/other/SimpleButton.h"
#include "gameDisplay/other/SimpleTextButton.h"
#include "gameDisplay/settingsPanel/SettingsPanel.h"
#include "velora/DisplayObject.h"

namespace benchsupport {

namespace {

using gameDisplay::GameDisplay;
using gameDisplay::MarketPanel;
using gameDisplay::businessesPanel::mainPanel::MainPanel;

velora::Point centre(const velora::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
velora::Point centre(const velora::DisplayObject& o) { return centre(o.getBounds(nullptr)); }

// The getter is copied into the step, which lives on in the table after this returns. The empty
// second member leaves call unset; a set tapAt is what marks the step as a tap.
PlayerStep tap(std::function<const velora::DisplayObject&(GameDisplay&)> button) {
  return {[button](GameDisplay& g) { return centre(button(g)); }, {}};
}

// A button of the bottom bar: 0 home, 1 bank, 2 market, 3 magazine, 4 missions.
PlayerStep barButton(int i) {
  // The return type is spelled out because the lambda would otherwise deduce a value, not a
  // reference to the button itself. i is used unchecked, so it must be an index that getButtons()
  // has.
  return tap([i](GameDisplay& g) -> const velora::DisplayObject& {
    return *g.getBottomPanel()->getButtons()[i];
  });
}

// A venture card of the main panel (0 pyramid, 1 crypto, 2 films), on the part of it that the
// strip shows.
PlayerStep ventureCard(int i) {
  return {[i](GameDisplay& g) {
            const MainPanel& panel = g.getBusinessPanel()->getMainPanel();
            velora::Rect face = panel.getCards()[i]->getFace().getBounds(nullptr);
            // The face is cut to the panel's width less SIDE at both ends, so the tap lands on the
            // strip even when the card runs past it. A face from 300 to 500 with the strip ending
            // at 420 is tapped at 360, not at its own middle, 400. Some of the card has to show,
            // or left would exceed right.
            double left = std::max(face.x, panel.localToGlobal({MainPanel::SIDE, 0}).x);
            double right = std::min(face.right(),
                                    panel.localToGlobal({panel.getWidth() - MainPanel::SIDE, 0}).x);
            return velora::Point{(left + right) / 2, face.y + face.height / 2};
          },
          {}};
}

// The magazine's strip: 0 all issues, 1 previous page, 2 next page.
PlayerStep magazineButton(int i) {
  return tap([i](GameDisplay& g) -> const velora::DisplayObject& {
    return g.getVorbisPanel()->getNavButton(i);
  });
}

std::vector<Page> table() {
  auto barPage = [](std::string name, int button, auto panel) {
    return Page{
        std::move(name), {barButton(button)}, {}, {barButton(0)}, 0, [panel](GameDisplay& g) {
          return panel(g)->visible();
        }};
  };
  auto market = [](std::string name, const char* state,
                   gameDisplay::other::FillButton& (MarketPanel::*tab)()) {
    return Page{std::move(name),
                {barButton(2)},
                {tap([tab](GameDisplay& g) -> const velora::DisplayObject& {
                  return (g.getMarketPanel()->*tab)();
                })},
                {barButton(0)},
                0,
                [state](GameDisplay& g) {
                  // The market entries share one panel, so being visible isn't enough: the state
                  // tells which tab is showing. The view step taps the tab whatever the current
                  // one is, so the entry doesn't depend on how the market was left.
                  return g.getMarketPanel()->visible() &&
                         g.getMarketPanel()->getCurState() == state;
                }};
  };
  auto magazine = [](std::string name, std::vector<PlayerStep> view, int shownPage) {
    return Page{std::move(name),
                {barButton(3)},
                std::move(view),
                {barButton(0)},
                0,
                [shownPage](GameDisplay& g) {
                  // Cover and ranking share a panel too, so the page index, counted from 0,
                  // decides between them.
                  return g.getVorbisPanel()->visible() &&
                         g.getVorbisPanel()->getCurPageIndex() == shownPage;
                }};
  };
  // Their cells drop in one after another over 0.6 s, each falling for 0.4 s.
  constexpr double CELLS_DROP_MS = 1000;
  return {
      barPage("bank", 1, [](GameDisplay& g) { return g.getBankPanel(); }),
      market("market_buyers", MarketPanel::BUYERS_STATE, &MarketPanel::getBuyersButton),
      market("market_managers", MarketPanel::MANAGERS_STATE, &MarketPanel::getManagersButton),
      market("market_star_shop", MarketPanel::UNICAL_STATE, &MarketPanel::getUnicalButton),
      // Back twice reaches the cover from any page; then next is the ranking.
      magazine("magazine_cover", {magazineButton(1), magazineButton(1)}, 0),
      magazine("magazine_ranking", {magazineButton(1), magazineButton(1), magazineButton(2)}, 1),
      barPage("missions", 4, [](GameDisplay& g) { return g.getMissionsPanel(); }),
      {"business_card",
       {{[](GameDisplay& g) {
           return centre(g.getBusinessPanel()->getBusinessView(0)->pictureBounds());
         },
         {}}},
       {},
       {tap([](GameDisplay& g) -> const velora::DisplayObject& {
         return g.getBusinessControlPanel()->closeButton();
       })},
       0,
       [](GameDisplay& g) { return g.getBusinessControlPanel()->visible(); }},
      // The settings button opens the panel and closes it again.
      {"settings",
       {tap([](GameDisplay& g) -> const velora::DisplayObject& {
         // Since one button does both, a missed first tap would make the second one open the panel
         // instead of closing it.
         return g.getTopPanel()->getSettingsButton();
       })},
       {},
       {tap([](GameDisplay& g) -> const velora::DisplayObject& {
         return g.getTopPanel()->getSettingsButton();
       })},
       0,
       [](GameDisplay& g) { return g.getSettingsPanel()->visible(); }},
      {"pyramid",
       {ventureCard(0)},
       {},
       {tap([](GameDisplay& g) -> const velora::DisplayObject& {
         return g.getPyramidPanel()->getCloseButton();
       })},
       CELLS_DROP_MS,
       [](GameDisplay& g) { return g.getPyramidPanel()->visible(); }},
      {"crypto_exchange",
       {ventureCard(1)},
       {},
       {tap([](GameDisplay& g) -> const velora::DisplayObject& {
         return g.getMiningPanel()->getCloseButton();
       })},
       CELLS_DROP_MS,
       [](GameDisplay& g) { return g.getMiningPanel()->visible(); }},
      // Closed by a tap on its shade, beside the studio's frame (the top bar lies over the
      // shade above it).
      {"film_studio",
       {ventureCard(2)},
       {},
       {{[](GameDisplay& g) {
           // Relies on the frame being centred in the panel. With a panel 540 wide and a frame of
           // 400, margin is 70 and the tap falls at x 35, halfway down, in the panel's own
           // coordinates until localToGlobal converts them.
           auto* films = g.getFilmsPanel();
           double margin = (films->width() - gameDisplay::filmsPanel::FilmsPanel::FRAME_W) / 2;
           return films->localToGlobal({margin / 2, films->height() / 2});
         },
         {}}},
       0,
       [](GameDisplay& g) { return g.getFilmsPanel()->visible(); }},
      // No button of this build opens it.
      {"three_gifts",
       {{{}, [](GameDisplay& g) { g.getMiniGame3cup()->show(); }}},
       {},
       {tap([](GameDisplay& g) -> const velora::DisplayObject& {
         // Only the closing is a tap here; the opening step has call and no tapAt, so
         // scriptOfPages leaves the whole page out.
         return g.getMiniGame3cup()->getExitButton();
       })},
       0,
       [](GameDisplay& g) { return g.getMiniGame3cup()->visible(); }},
  };
}

}  // namespace

// The table is built on the first call and later calls return the same one, so references to its
// pages stay valid while the program runs.
const std::vector<Page>& pages() {
  static const std::vector<Page> all = table();
  return all;
}

}  // namespace benchsupport
