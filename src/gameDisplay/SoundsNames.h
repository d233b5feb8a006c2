/*
 * Gives the sound effects in two layers: ids, each paired with a file in one table, and roles that
 * are further names for those ids. Code that plays a sound can name the event, and the effect
 * behind it is changed in one place.
 */
#pragma once
// Ids of the ten sound effects, their files, and the role names that map game events on them.
#include <array>

namespace gameDisplay {

class SoundsNames {
 public:
  // The ids stand above the roles because the initializer of a static member can use only members
  // declared before it. This one has no role below.
  static constexpr const char* REST = "restSoundsNames";
  static constexpr const char* BOOSTER = "boosterSoundsNames";
  static constexpr const char* SMEH = "smehSoundsNames";
  static constexpr const char* PAPER = "paperSoundsNames";
  static constexpr const char* CLICK_1 = "click1SoundsNames";
  static constexpr const char* CLICK_2 = "click2SoundsNames";
  static constexpr const char* LEVEL_UP_MINI_1 = "levelUpMini1SoundsNames";
  static constexpr const char* LEVEL_UP_MINI_2 = "levelUpMini2SoundsNames";
  static constexpr const char* CASH_REGISTER = "cashRegister1SoundsNames";
  static constexpr const char* LEVEL_UP = "levelUpSoundsNames";

  // A role holds the same pointer as its id, so roles sharing an id cannot be told apart by value.
  // Pointing one role at another id leaves the others as they are.
  static constexpr const char* MAIN_CLICK_SOUND = CLICK_1;
  static constexpr const char* MANAGER_APPOINT_BUTTON = CLICK_1;
  static constexpr const char* MARKET_TITLE_BUTTON = CLICK_1;
  static constexpr const char* BOTTOM_PANEL_BUTTON = CLICK_1;
  static constexpr const char* TOP_PANEL_BUTTON = CLICK_1;
  static constexpr const char* PYRAMID_ITEM_TOUCH = CLICK_2;
  static constexpr const char* MISSION_OK_BUTTON = CLICK_2;
  // Four roles share the cash register effect: two unlocks, a contract deal and a bought upgrade.
  static constexpr const char* BOOSTER_UNLOCK = CASH_REGISTER;
  static constexpr const char* MINIGAME_UNLOCK = CASH_REGISTER;
  static constexpr const char* CRYPTOCONTRACT_DEAL = CASH_REGISTER;
  static constexpr const char* UPGRADE_BOUGHT = CASH_REGISTER;
  static constexpr const char* MISSION_COMPLETE = LEVEL_UP;
  // The super upgrade and the mega upgrade sound different, while a ready bonus shares the effect
  // of the super one.
  static constexpr const char* BUSINESS_SUPER_UPGRADE = LEVEL_UP_MINI_1;
  static constexpr const char* BONUS_READY = LEVEL_UP_MINI_1;
  static constexpr const char* BUSINESS_MEGA_UPGRADE = LEVEL_UP_MINI_2;
  // The only role whose calls cut the effect before.
  static constexpr const char* VORBIS_NAVIGATION_BUTTON = PAPER;
  static constexpr const char* PYRAMID_FAIL_TOUCH = SMEH;
  static constexpr const char* BOOSTER_ACTIVATE = BOOSTER;

  // One row of the table below. The table's size is fixed at 10: an extra row does not compile,
  // but a missing one does and leaves null pointers in the last place.
  struct Sound {
    const char* id;
    const char* file;
  };
  // In the order the game screen registers them.
  static constexpr std::array<Sound, 10> ALL{{
      {REST, "rest.wav"},
      {BOOSTER, "booster.wav"},
      {SMEH, "smeh.wav"},
      {PAPER, "paper.wav"},
      {CLICK_1, "click1.wav"},
      {CLICK_2, "click2.wav"},
      {LEVEL_UP_MINI_1, "levelUpMini1.wav"},
      {LEVEL_UP_MINI_2, "levelUpMini2.wav"},
      {CASH_REGISTER, "cashRegister1.wav"},
      {LEVEL_UP, "levelUp.wav"},
  }};
};

}  // namespace gameDisplay
