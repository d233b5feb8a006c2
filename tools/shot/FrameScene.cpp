/*
 * Sets up a still of the game's top and bottom bars over a plain quad, without starting the game
 * itself. The models the bars read belong to a World sprite placed on the stage, so they live as
 * long as the stage holds it. World also brings its own juggler, which hangs under the framework's
 * and is published through Main::animClock. The panels are built from those models and the top bar
 * is started; the notifications come last, when there is a bottom bar built on their center.
 */
#include "shot/FrameScene.h"

#include <memory>

#include "AppFontFaces.h"
#include "AppStrings.h"
#include "Main.h"
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/notificationsCenter/NotificationsCenter.h"
#include "engine/storageSystem/Storage.h"
#include "gameDisplay/BottomPanel.h"
#include "gameDisplay/CurrentResourceFocus.h"
#include "gameDisplay/GameIds.h"
#include "gameDisplay/NotificationTypes.h"
#include "gameDisplay/ResourceStorage.h"
#include "gameDisplay/ResourceTypes.h"
#include "gameDisplay/TopPanel.h"
#include "gameDisplay/bottomPanel/Panel.h"
#include "platform/MemoryStore.h"
#include "velora/Quad.h"
#include "velora/Velora.h"

namespace shot {

namespace {

// The models behind the bars; on the stage, so they go with the framework.
struct World : velora::Sprite {
  // Members are destroyed before the Sprite base, so a child list left full would keep the panels
  // alive after their counters and stock had gone. Emptying it and dropping both pointers here
  // destroys the panels while the models still exist, provided nothing else holds them.
  ~World() override {
    removeChildren();
    top.reset();
    bottom.reset();
    // A raw pointer to the juggler below, so it must not outlast this object.
    Main::animClock = nullptr;
  }
  std::shared_ptr<velora::Juggler> juggler = std::make_shared<velora::Juggler>();
  engine::Counter money{12345678};
  engine::Counter stars{150};
  engine::Informator board;
  gameDisplay::ResourceStorage stock;
  gameDisplay::CurrentResourceFocus focus;
  engine::notificationsCenter::NotificationsCenter general;
  engine::notificationsCenter::NotificationsCenter deals;
  platform::MemoryStore device;
  engine::storageSystem::Storage game{"kd9_hfaoqjymefh_6", device};
  std::shared_ptr<gameDisplay::TopPanel> top;
  std::shared_ptr<gameDisplay::BottomPanel> bottom;
};

}  // namespace

void FrameScene::build(velora::Velora& v) {
  AppFontFaces::registerAll();
  auto& stage = v.stage();
  const double w = stage.stageWidth();
  const double h = stage.stageHeight();
  auto world = std::make_shared<World>();
  v.juggler().add(world->juggler);
  Main::animClock = world->juggler.get();

  stage.addChild(std::make_shared<velora::Quad>(w, h, 0x8FD3F4));
  stage.addChild(world);

  world->stock.addResource(gameDisplay::ResourceTypes::WOOD, 1250);
  world->stock.addResource(gameDisplay::ResourceTypes::TIMBER, 312);
  world->stock.addResource(gameDisplay::ResourceTypes::METAL, 48);

  // Bare pages to satisfy the bottom bar, which takes a page and an id for its buttons. They join
  // the world before the bars and so lie beneath them.
  std::shared_ptr<gameDisplay::bottomPanel::Panel> pages[4];
  for (auto& page : pages) {
    page = std::make_shared<gameDisplay::bottomPanel::Panel>();
    world->addChild(page);
  }
  world->top = std::make_shared<gameDisplay::TopPanel>(v, world->money, world->stars, nullptr, w,
                                                       world->stock, world->game, nullptr,
                                                       world->board, world->focus, world->deals);
  world->addChild(world->top);
  world->bottom = std::make_shared<gameDisplay::BottomPanel>(
      w, world->stars, nullptr, world->general, pages[0], "id1", pages[1],
      gameDisplay::GameIds::MARKET_PANEL, pages[2], gameDisplay::GameIds::VORBIS_PANEL, pages[3],
      gameDisplay::GameIds::MISSIONS_PANEL);
  // The bar's origin sits on the stage's bottom edge, so what it draws must be at negative y of
  // its own to be seen.
  world->bottom->setY(h);
  world->addChild(world->bottom);
  world->top->start();

  using engine::notificationsCenter::Notification;
  // The last argument of both notifications repeats an id handed to the bottom bar above, which
  // ties them to pages[2] and pages[3].
  world->general.addNotification(Notification(AppStrings::vorbisUpdated.toString(), "vorbisUpdated",
                                              gameDisplay::NotificationTypes::SIMPLE,
                                              gameDisplay::GameIds::VORBIS_PANEL));
  world->general.addNotification(Notification("", "missionCompleted",
                                              gameDisplay::NotificationTypes::PERMANENT,
                                              gameDisplay::GameIds::MISSIONS_PANEL));
}

}  // namespace shot
