/*
 * Declares a bar that owns its buttons, shares its pages with the caller and only refers to the
 * notification centre. Its state is one selected index plus at most one bubble on screen. The
 * centre must outlive the bar, since the destructor still removes listeners from it.
 */
#pragma once
// The bottom bar: the home button and the four page buttons, the notice bubbles, the glow of
// pages with standing notices and the hidden fan bonus.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Counter.h"
#include "engine/notificationsCenter/NotificationsCenter.h"
#include "engine/storageSystem/IStoreObject.h"
#include "gameDisplay/SoundsNames.h"
#include "gameDisplay/bottomPanel/Button.h"
#include "gameDisplay/bottomPanel/CloudNotifView.h"
#include "gameDisplay/bottomPanel/FanBonusMaster.h"
#include "gameDisplay/bottomPanel/Panel.h"
#include "velora/Sprite.h"

namespace gameDisplay {

class BottomPanel : public velora::Sprite, public engine::storageSystem::IStoreObject {
 public:
  using PanelPtr = std::shared_ptr<bottomPanel::Panel>;
  // Plays a named sound (the game's sound controller).
  using PlaySound = std::function<void(const std::string&)>;

  // Takes part in the duplicate check like the page ids, so a page given this id makes the
  // constructor throw.
  static constexpr const char* HOME_ID = "-1";
  static constexpr const char* BUTTON_SOUND = SoundsNames::BOTTOM_PANEL_BUTTON;
  static constexpr const char* FAN_BONUS_KEY = "fanBonusMaster";
  static constexpr double HEIGHT = 50;
  // One less than HEIGHT, which leaves the light line along the bar's top edge uncovered by the
  // buttons.
  static constexpr double BUTTON_HEIGHT = 49;
  // How far below the buttons' top edge the bubble starts; CLOUD_RISE is then how far it climbs
  // from there.
  static constexpr double CLOUD_DROP = 5;
  static constexpr double CLOUD_RISE = 10;
  // Bubble times in seconds, run one after another: 0.7 + 1.0 + 0.3 keeps each bubble up for 2 s.
  static constexpr double CLOUD_IN_TIME = 0.7;
  static constexpr double CLOUD_STAY_TIME = 1.0;
  static constexpr double CLOUD_OUT_TIME = 0.3;

  // Throws std::runtime_error when two buttons share an id.
  BottomPanel(double width, engine::Counter& starsCounter, PlaySound playSound,
              engine::notificationsCenter::NotificationsCenter& notificationsCenter,
              PanelPtr bankPanel, const std::string& bankId, PanelPtr marketPanel,
              const std::string& marketId, PanelPtr vorbisPanel, const std::string& vorbisId,
              PanelPtr missionsPanel, const std::string& missionsId);
  ~BottomPanel() override;

  void onStore(engine::storageSystem::Data& data) override;
  void onRestore(const engine::storageSystem::Data& data) override;

  int getCurrentSelectedButton() const { return currentSelectedButton_; }
  const std::vector<std::shared_ptr<bottomPanel::Button>>& getButtons() const { return aButtons_; }
  const std::vector<std::string>& getPanelIds() const { return aPanelIds_; }
  bool isNotifVisible() const { return notifVisible_; }
  // The bubble on screen, or null.
  const std::shared_ptr<bottomPanel::CloudNotifView>& getCloud() const { return cloud_; }
  const bottomPanel::FanBonusMaster& getFanBonus() const { return fanBonus_; }

 private:
  void addButton(std::shared_ptr<bottomPanel::Button> button, PanelPtr panel,
                 const std::string& id);
  void drawBackground(double width);
  void onButtonTouch(velora::Event& e);
  void onPanelHiding();
  // Expects a valid index into aButtons_; it does no range check.
  void select(int index);
  void onNotificationAdded();
  void updateLighting();
  void showNextNotif();
  void onCloudGone();
  void playButtonSound();

  // May be empty, in which case the bar is silent.
  PlaySound playSound_;
  engine::notificationsCenter::NotificationsCenter& centre_;
  bottomPanel::FanBonusMaster fanBonus_;
  std::vector<std::shared_ptr<bottomPanel::Button>> aButtons_;
  // Holds null for the home button, so each use has to test the pointer first.
  std::vector<PanelPtr> aPanels_;
  std::vector<std::string> aPanelIds_;
  // Starts at 0 because addButton() marks the first button as selected.
  int currentSelectedButton_ = 0;
  // True from the moment a bubble is made until its fade-out ends; it keeps two bubbles from
  // overlapping.
  bool notifVisible_ = false;
  std::shared_ptr<bottomPanel::CloudNotifView> cloud_;
  std::shared_ptr<velora::Sprite> buttonsLayer_;
  double width_;
  velora::ListenerId addedId_, removedId_;
  // Never read for its value: tween callbacks hold a weak pointer to it and learn from its expiry
  // that the bar is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace gameDisplay
