/*
 * Stacks three copies of the main panel, 180 units apart, to show its states in one picture. A
 * World sprite owns the boosts, lists and panels, and its juggler serves as the animation clock.
 * After the panels are started, the boosts are unlocked and activated between jumps of the clock,
 * so the order of those steps decides which boost is acting and which is cooling down when the
 * build ends.
 */
#include "shot/MainPanelScene.h"

#include <memory>
#include <vector>

#include "AppFontFaces.h"
#include "Main.h"
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/ui/stackScroll/StackScroll.h"
#include "gameDisplay/ActivatorIds.h"
#include "gameDisplay/Activators.h"
#include "gameDisplay/AdsDirector.h"
#include "gameDisplay/businessesPanel/mainPanel/MainPanel.h"
#include "platform/StoreValue.h"
#include "velora/Clock.h"
#include "velora/Quad.h"
#include "velora/Velora.h"

namespace shot {

namespace {

using gameDisplay::businessesPanel::mainPanel::MainPanel;
using gameDisplay::businessesPanel::mainPanel::MiniGamePanels;
using gameDisplay::businessesPanel::mainPanel::activatorsPanel::VideoActivator;

struct World : velora::Sprite {
  // The panels use the lists, boosts and counters, so they are let go first: from the child list,
  // which the Sprite base would otherwise free last, and then from the vector.
  ~World() override {
    removeChildren();
    panels.clear();
    lists.clear();
    Main::animClock = nullptr;
  }
  std::shared_ptr<velora::Juggler> juggler = std::make_shared<velora::Juggler>();
  engine::Counter stars{0};
  engine::Informator board;
  gameDisplay::AdsDirector ads{false};
  std::vector<std::unique_ptr<gameDisplay::Activators>> boosts;
  std::vector<std::shared_ptr<engine::ui::stackScroll::StackScroll>> lists;
  std::vector<std::shared_ptr<MainPanel>> panels;
};

}  // namespace

void MainPanelScene::build(velora::Velora& v) {
  AppFontFaces::registerAll();
  auto w = std::make_shared<World>();
  v.juggler().add(w->juggler);
  Main::animClock = w->juggler.get();
  auto& stage = v.stage();
  const double width = stage.stageWidth();
  stage.addChild(std::make_shared<velora::Quad>(width, stage.stageHeight(), 0x161A1E));
  stage.addChild(w);

  MiniGamePanels ventures;
  ventures.pyramidWinsPercent = [] { return 62.4; };
  ventures.bytecoinProfit = [] { return 12'345'678; };
  std::shared_ptr<VideoActivator> boosting;
  // A new game above; everything bought below, one boost acting, one cooling down.
  for (int i = 0; i < 3; ++i) {
    w->boosts.push_back(std::make_unique<gameDisplay::Activators>(w->board, w->stars));
    auto list = std::make_shared<engine::ui::stackScroll::StackScroll>(*w->juggler, width, 170);
    w->lists.push_back(list);
    std::shared_ptr<VideoActivator> video;
    if (i == 1) {
      // The link holds a bare pointer to the World's ads, valid because the World lets go of its
      // panels before its members are destroyed.
      video = std::make_shared<VideoActivator>([ads = &w->ads] {
        return VideoActivator::Links{ads, nullptr, {}};
      });
      boosting = video;
    }
    auto panel = std::make_shared<MainPanel>(
        width, MainPanel::HEIGHT, ventures, w->stars, *list, w->boosts.back().get(),
        [](const std::string&) {}, i != 2, video);
    // The first panel is given no data and keeps its starting state. The others get three entries,
    // each a list holding just false.
    if (i > 0)
      panel->setDataArray(platform::StoreList{
          platform::StoreList{false}, platform::StoreList{false}, platform::StoreList{false}});
    panel->setY(i * 180);
    w->panels.push_back(panel);
    w->addChild(panel);
    panel->onStart();
  }
  auto& a = *w->boosts[1];
  // Enough stars to pay for the four unlocks below; the sum to be shown, 120, is set once they are
  // done.
  w->stars.setNumber(1000);
  for (auto* id : {&gameDisplay::ActivatorIds::PROFIT_ACTIVATOR,
                   &gameDisplay::ActivatorIds::SPEED_ACTIVATOR}) {
    a.getActivator(*id)->tryUnlock();
    w->boosts[2]->getActivator(*id)->tryUnlock();
  }
  a.getActivator(gameDisplay::ActivatorIds::PROFIT_ACTIVATOR)->activate();
  a.getActivator(gameDisplay::ActivatorIds::SPEED_ACTIVATOR)->activate();
  w->stars.setNumber(120);
  // The clock moves 9 s here and 12 s at the end. The second panel's boosts are thus 21 s old in
  // the picture, while the third panel's, activated in between, is 12 s old.
  velora::Clock::current().advance(9000);
  // The speed boost cools down by now; the video boost runs its minute.
  w->boosts[2]->getActivator(gameDisplay::ActivatorIds::PROFIT_ACTIVATOR)->activate();
  w->panels[1]->getStrip().setPosition(0);
  w->panels[2]->getStrip().setPosition(1);
  // A video watched to the end, 12 s ago.
  const velora::Rect r = boosting->getBounds(&stage);
  // The bounds are in stage coordinates, and the point lies 10 units inside the button's top left
  // corner. Down and up at the same point make a tap, which has to come before the event reporting
  // that the video is complete.
  v.touchDownAt(r.x + 10, r.y + 10);
  v.touchUpAt(r.x + 10, r.y + 10);
  w->ads.dispatchEventWith(gameDisplay::AdsDirector::REWARDED_VIDEO_COMPLETE);
  velora::Clock::current().advance(12000);
}

}  // namespace shot
