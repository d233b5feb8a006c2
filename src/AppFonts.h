/*
 * Ties each role of text to a registered font name, so that a view asks for the role and its font
 * can be changed in one place. The values are plain strings and must match the names in
 * AppFontFaces::faces() letter for letter; the compiler does not check this. Several roles may
 * share one font, so a font name does not lead back to a single role.
 */
#pragma once
// Font roles: each kind of text names the registered font it is drawn in.
#include <array>
#include <string_view>

class AppFonts {
 public:
  static constexpr const char* NEW_MAIN_FONT = "openSansExtraBM";
  static constexpr const char* MAIN_FONT = "openSansExtraBM";
  static constexpr const char* MONEY_AND_STARS_FONT = "bangersBM";
  // Same glyph files as MONEY_AND_STARS_FONT; the registered name differs because its face is
  // marked for trilinear smoothing.
  static constexpr const char* MONEY_AND_STARS_ECOFONT = "bangersEcoBM";
  static constexpr const char* PANEL_TITLE_FONT = "pattayaBM";
  static constexpr const char* X_FONT = "alphaSlabOneBM";
  static constexpr const char* VORBIS_COVER_FONT = "openSansExtraBM";
  static constexpr const char* SUPER_UPGRADE_TITLE_FONT = "futuraBM";
  static constexpr const char* FROM_TO_PYRAMID_FONT = "openSansExtraBM";
  static constexpr const char* MISSION_TITLE_FONT = "futuraBM";
  static constexpr const char* UNLOCK_TITLE_FONT = "openSansExtraBM";
  static constexpr const char* BUSINESS_TITLE_FONT = "futuraBM";
  static constexpr const char* PLAYER_LEVEL_FONT = "alphaSlabOneBM";
  static constexpr const char* PLUS_PERCENT_NUM_FONT = "alphaSlabOneBM";
  static constexpr const char* RESOURCES_FONT = "bangersEcoBM";
  static constexpr const char* CREDIT_TIME_FONT = "openSansExtraBM";
  static constexpr const char* MANAGER_NAME_FONT = "futuraBM";
  static constexpr const char* XP_FONT = "bangersBM";
  static constexpr const char* VORBIS_PAGE_TITLE_FONT = "pattayaBM";
  static constexpr const char* LEVEL_FONT = "openSansExtraBM";
  static constexpr const char* TIME_FONT = "futuraBM";
  static constexpr const char* TOP_PANEL_RESOURCES_FONT = "bangersEcoBM";
  static constexpr const char* LOADING_FONT = "pt_sansBM";
  static constexpr const char* X_MINING_FONT = "futuraBM";
  static constexpr const char* UPGRADE_TITLE_FONT = "futuraBM";
  static constexpr const char* CHARACTER_SPEECH_NAME_FONT = "futuraBM";
  static constexpr const char* MANAGER_INSTALLER_TITLE_FONT = "pattayaBM";
  static constexpr const char* UNICAL_TITLE_FONT = "futuraBM";
  static constexpr const char* NUM_FONT = "bangersBM";
  static constexpr const char* MARKET_COMPANY_TITLE_FONT = "futuraBM";
  static constexpr const char* BOTTOM_BUTTONS_FONT = "pattayaBM";
  static constexpr const char* VORBIS_BUSINESSMAN_FONT = "pt_sansBM";
  static constexpr const char* VORBIS_POSITION_FONT = "pt_sansBM";
  static constexpr const char* VORBIS_COMPANY_FONT = "pt_sansBM";

  // Every role with its name, for sheets and glyph checks.
  struct Role {
    // Both views own nothing, so the text they point at must outlive the row, as string literals
    // do.
    std::string_view role;
    std::string_view font;
  };
  // The size equals the number of constants above, so a new role needs it raised as well as a row
  // of its own; a row left out would be an empty Role, not a compile error.
  static const std::array<Role, 34>& roles();
};
