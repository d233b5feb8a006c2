#pragma once
// The pyramid panel on a stage with money, the value board, silent sounds and a scripted random
// source, with helpers that deal chosen cells and tap the panel's controls.
#include <algorithm>
#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "../other/WidgetFixture.h"
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/Settings.h"
#include "engine/SoundPlayer.h"
#include "engine/ui/AnimButton.h"
#include "gameDisplay/InformatorNames.h"
#include "gameDisplay/PyramidPanel.h"
#include "gameDisplay/SettingsKeys.h"
#include "gameDisplay/SoundController.h"
#include "gameDisplay/SoundsNames.h"
#include "gameDisplay/other/BidPercentsPanel.h"
#include "gameDisplay/other/SimpleTextButton.h"
#include "gameDisplay/pyramidPanel/PyramidItem.h"
#include "platform/SilentAudio.h"
#include "velora/Random.h"

namespace pyramidtest {

using gameDisplay::PyramidPanel;
using gameDisplay::other::BidPercentsPanel;
using gameDisplay::pyramidPanel::PyramidItem;

// Bid picker cells.
enum Percent { P10 = 0, P25 = 1, P40 = 2, P90 = 3 };

class PyramidWorld : public widgettest::WidgetFixture {
 protected:
  PyramidWorld() {
    settings.setValue(gameDisplay::SettingsKeys::MUSIC_ENABLED, 1);
    settings.setValue(gameDisplay::SettingsKeys::SOUND_ENABLED, 1);
    for (const auto& s : gameDisplay::SoundsNames::ALL) player.add(s.file, s.id);
    velora::Random::seed(29);
    panel = std::make_shared<PyramidPanel>(money, W, H, sounds, board);
    panel->hide();
    stage().addChild(panel);
  }
  ~PyramidWorld() override {
    velora::Random::setSource(nullptr);
    panel->removeFromParent();
    panel.reset();
  }

  // A new run: a fresh panel in place of the old one.
  void freshPanel() {
    panel->removeFromParent();
    panel = std::make_shared<PyramidPanel>(money, W, H, sounds, board);
    stage().addChild(panel);
  }
  void showPanel() {
    panel->show();
    seconds(1.2);  // the cells have fallen in
  }

  // The next Play deals these cells: the index of each row's zero (counted inside the row) and
  // the values of the other six cells, in index order.
  void dealNext(std::array<int, 3> zeros, std::array<double, 6> values) {
    static constexpr int kLength[3] = {2, 3, 4};
    static constexpr double kMin[3] = {2, 1.5, 1}, kMax[3] = {5, 2.5, 1.5};
    static constexpr int kRowStart[3] = {0, 2, 5};
    auto draws = std::make_shared<std::deque<double>>();
    for (int r = 0; r < 3; ++r) draws->push_back((zeros[r] + 0.5) / kLength[r]);
    int v = 0;
    for (int i = 0; i < PyramidPanel::NUM_ITEMS; ++i) {
      const int r = i < 2 ? 0 : i < 5 ? 1 : 2;
      if (i == kRowStart[r] + zeros[r]) continue;
      draws->push_back((values[v++] - kMin[r]) / (kMax[r] - kMin[r]));
    }
    velora::Random::setSource([draws] {
      if (draws->empty()) return 0.5;
      const double u = draws->front();
      draws->pop_front();
      return u;
    });
  }

  void tapAt(const velora::DisplayObject& o, double x, double y) {
    const velora::Point p = o.localToGlobal({x, y});
    tap(p.x, p.y);
  }
  void pickBid(Percent cell) {
    auto& picker = panel->getBidPicker();
    tapAt(picker, BidPercentsPanel::CELL_WIDTH * (static_cast<int>(cell) + 0.5),
          BidPercentsPanel::BAR_Y + BidPercentsPanel::BAR_HEIGHT / 2);
  }
  void tapButton(gameDisplay::other::SimpleButton& b) {
    tapAt(b, b.getWidth() / 2, b.getHeight() / 2);
  }
  void play() { tapButton(panel->getPlayButton()); }
  void getPrize() { tapButton(panel->getPrizeButton()); }
  void tapCell(int i) { tapAt(panel->getItem(i), PyramidItem::SIZE / 2, PyramidItem::SIZE / 2); }

  // How many times the effect of that sound id was played.
  int plays(const char* id) const {
    std::string file;
    for (const auto& s : gameDisplay::SoundsNames::ALL)
      if (std::string(s.id) == id) file = s.file;
    return static_cast<int>(
        std::count_if(audio->effectPlays().begin(), audio->effectPlays().end(), [&](const auto& p) {
          const std::string& path = audio->effectPath(p.effect);
          return path.size() >= file.size() &&
                 path.compare(path.size() - file.size(), file.size(), file) == 0;
        }));
  }
  double streak() const {
    return board.getNumber(gameDisplay::InformatorNames::PYRAMID_WINNING_STREAK);
  }

  engine::Counter money{0};
  engine::Informator board;
  std::shared_ptr<platform::SilentAudio> audio = std::make_shared<platform::SilentAudio>();
  engine::Settings settings;
  engine::SoundPlayer player{audio};
  gameDisplay::SoundController sounds{player, settings};
  std::shared_ptr<PyramidPanel> panel;
};

}  // namespace pyramidtest
