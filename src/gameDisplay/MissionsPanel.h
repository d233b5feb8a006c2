/*
 * Declares a page of the bottom bar that is also a store object, so one class both shows the
 * missions and takes part in saving through onStore and onRestore. It works on counters, a value
 * board, banners and sounds that belong to others, and it holds its list, its player card and its
 * missions through shared pointers. Main chains and additional missions are kept in separate
 * vectors of different types. Outside code reaches them through read-only getters and through a
 * lookup by id.
 */
#pragma once
// The missions page: the player card, the main chains and the additional missions, their record
// "n2", the mission sounds and the notice that lights the missions button.
#include <memory>
#include <string>
#include <vector>

#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/notificationsCenter/NotificationsCenter.h"
#include "engine/storageSystem/IStoreObject.h"
#include "gameDisplay/bottomPanel/Panel.h"

namespace engine {
namespace gameFeatures::notificationDirector {
// Forward declarations are enough for these types, since the header names them just in references,
// pointers and shared pointers.
class NotificationDirector;
}
namespace gameFeatures::animations {
class ExpansionAndMoving;
}
namespace ui {
class TouchDispetcher;
namespace stackScroll {
class StackScroll;
}
}  // namespace ui
}  // namespace engine

namespace gameDisplay {

class LevelAndXp;
class PlayerInfo;
class SoundController;
namespace missionsPanel {
class Mission;
class ComboMission;
class PanelItem;
class TitlePanelItem;
namespace mainPanel {
class MainPanelItem;
}
}  // namespace missionsPanel

class MissionsPanel : public bottomPanel::Panel, public engine::storageSystem::IStoreObject {
 public:
  static constexpr double LIST_WIDTH = 255;
  static constexpr double TITLE_HEIGHT = 42;
  static constexpr double TITLE_TOP = 100;

  MissionsPanel(double width, double height, engine::Counter& money, engine::Counter& stars,
                engine::Informator& board,
                engine::gameFeatures::notificationDirector::NotificationDirector& banners,
                engine::gameFeatures::animations::ExpansionAndMoving& burst, LevelAndXp& levelAndXp,
                engine::notificationsCenter::NotificationsCenter& notifications,
                SoundController& sounds, PlayerInfo& playerInfo);
  ~MissionsPanel() override;

  void start();
  // Empty on purpose of the interface pair: calling it undoes nothing that start() has set up.
  void stop() {}
  void show() override;
  void hide() override;
  void onStore(engine::storageSystem::Data& data) override;
  void onRestore(const engine::storageSystem::Data& data) override;

  // Hands out the panel's own vector, not a copy: the reference ends with the panel, and a loop
  // over it must not change the vector.
  const std::vector<std::shared_ptr<missionsPanel::ComboMission>>& getMainMissions() const {
    return mainMissions_;
  }
  const std::vector<std::shared_ptr<missionsPanel::Mission>>& getAdditionalMissions() const {
    return additionalMissions_;
  }
  // The raw pointer gives the caller no share in ownership, so it must not be deleted or kept
  // beyond the mission's life.
  missionsPanel::Mission* findMission(const std::string& id) const;
  // Dereferences list_, so it may be called only once the list has been created.
  engine::ui::stackScroll::StackScroll& getList() const { return *list_; }
  missionsPanel::mainPanel::MainPanelItem& getPlayerCard() const { return *playerCard_; }

  // Equal ids in one list, or an empty id, throw std::logic_error.
  static void checkIds(const std::vector<std::string>& ids);

 private:
  void build(double width, double height);
  void buildCatalogue();
  void listen(missionsPanel::Mission& mission, bool withRemove);
  void unlisten(missionsPanel::Mission& mission);
  void onReadyToCreate(velora::Event& e);
  void onComplete();
  void onPrizeReceived();
  void onRemove(velora::Event& e);
  void updateNotice();

  // The panel stores references, so the objects behind them must outlive it.
  engine::Counter& money_;
  engine::Counter& stars_;
  engine::Informator& board_;
  engine::gameFeatures::notificationDirector::NotificationDirector& banners_;
  engine::gameFeatures::animations::ExpansionAndMoving& burst_;
  LevelAndXp& levelAndXp_;
  engine::notificationsCenter::NotificationsCenter& notifications_;
  SoundController& sounds_;
  std::shared_ptr<engine::ui::stackScroll::StackScroll> list_;
  std::shared_ptr<missionsPanel::mainPanel::MainPanelItem> playerCard_;
  std::vector<std::shared_ptr<missionsPanel::PanelItem>> hookedItems_;
  std::vector<std::shared_ptr<missionsPanel::ComboMission>> mainMissions_;
  std::vector<std::shared_ptr<missionsPanel::Mission>> additionalMissions_;
  std::shared_ptr<missionsPanel::TitlePanelItem> additionalTitle_;
  int curMainMission_ = 0;
  bool started_ = false;
};

}  // namespace gameDisplay
