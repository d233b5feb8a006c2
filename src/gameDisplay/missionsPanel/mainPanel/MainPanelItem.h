/*
 * Declares a panel item that combines two name views, a level line and an on-screen keyboard. It
 * keeps references to the level and player data, while the views and the keyboard belong to it.
 * Two flags tell callers whether the keyboard is up and whether the company name is the one being
 * typed.
 */
#pragma once
// The player card: what the missions are for, the player's names with renaming, and the level.
#include <memory>

#include "gameDisplay/missionsPanel/PanelItem.h"

namespace velora {
class Event;
class Quad;
class TextField;
}  // namespace velora
namespace engine::utils::virtualKeyboard {
class VirtualKeyboard;
}
namespace gameDisplay {
class LevelAndXp;
class PlayerInfo;
}  // namespace gameDisplay

namespace gameDisplay::missionsPanel::mainPanel {

class NameView;
class LevelProgressLine;

class MainPanelItem : public PanelItem {
 public:
  MainPanelItem(double width, LevelAndXp& levelAndXp, PlayerInfo& playerInfo);
  // Defined out of line because keyboard_ is a unique_ptr to a type only forward-declared here;
  // deleting it needs the full type.
  ~MainPanelItem() override;

  void onStart() override;
  void onHide() override;

  // These getters dereference without a check, so the view must exist before the call.
  NameView& getPlayerNameView() const { return *playerNameView_; }
  NameView& getCompanyNameView() const { return *companyNameView_; }
  LevelProgressLine& getLevelProgress() const { return *pLevelProgress_; }
  // The item keeps ownership, and the pointer is null while there is no keyboard.
  engine::utils::virtualKeyboard::VirtualKeyboard* getKeyboard() const { return keyboard_.get(); }
  bool isKeyboardVisible() const { return isKeyboardVisible_; }
  bool isCompanyInput() const { return isCompanyInput_; }
  void destroy() override;

 private:
  void onNameButton();
  void onCompanyButton();
  void startKeys();
  void stopKeys();
  void onKey(velora::Event& e);
  void fillLevel();

  // Held by reference, so both objects must outlive this item.
  LevelAndXp& levelAndXp_;
  PlayerInfo& playerInfo_;
  std::unique_ptr<engine::utils::virtualKeyboard::VirtualKeyboard> keyboard_;
  std::shared_ptr<velora::Quad> background_;
  std::shared_ptr<NameView> playerNameView_, companyNameView_;
  std::shared_ptr<LevelProgressLine> pLevelProgress_;
  bool isKeyboardVisible_ = false;
  bool isCompanyInput_ = false;
  bool started_ = false;
};

}  // namespace gameDisplay::missionsPanel::mainPanel
