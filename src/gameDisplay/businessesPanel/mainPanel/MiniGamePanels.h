#pragma once
// What the venture cards use of the three side-venture panels, given as calls so the cards work
// before and without each panel: their show() and the statistics the cards rotate.
#include <functional>

namespace gameDisplay::businessesPanel::mainPanel {

struct MiniGamePanels {
  std::function<void()> showPyramid, showMining, showFilms;
  // The pyramid game: wins and average bid in percent, average multiplier of the won games.
  std::function<double()> pyramidWinsPercent, pyramidAveragePercent, pyramidAverageMultiplier;
  // Potential profit of each coin's contract: coins held x price - money paid, 0 when empty.
  std::function<double()> bytecoinProfit, gigacoinProfit, teracoinProfit;

  static double read(const std::function<double()>& f) { return f ? f() : 0; }
  static void call(const std::function<void()>& f) {
    if (f) f();
  }
};

}  // namespace gameDisplay::businessesPanel::mainPanel
