#pragma once
// The settings overlay: sound, music, low graphics, language, credits and thanks; Apply writes
// the app-level store.
#include <array>
#include <memory>
#include <string>

#include "engine/ui/AnimButton.h"
#include "engine/ui/CheckBox.h"
#include "gameDisplay/Bunny.h"
#include "gameDisplay/other/SimpleTextButton.h"
#include "gameDisplay/settingsPanel/SettingsItem.h"
#include "gameDisplay/settingsPanel/creditsPanel/CreditsPanel.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"

namespace engine {
class Informator;
class Settings;
}  // namespace engine

namespace gameDisplay::settingsPanel {

class SettingsPanel : public velora::Sprite {
 public:
  static constexpr double BOX_WIDTH = 240;
  static constexpr double BOX_HEIGHT = 335;
  static constexpr double TITLE_HEIGHT = 33;
  static constexpr double TOP_MARGIN = 40;
  static constexpr double ROW_WIDTH = 170;
  static constexpr double FIRST_ROW_GAP = 25;
  static constexpr double VEIL_ALPHA = 0.7;
  static constexpr double FLAG_DIM_ALPHA = 0.5;
  // The flags from the right: Russian, English, Spanish.
  static const std::array<const char*, 3> FLAG_LANGUAGES;

  // Both must outlive the panel.
  SettingsPanel(double width, double height, engine::Settings& settings,
                engine::Informator& informator);
  ~SettingsPanel() override;

  // Sets the boxes from the settings and the low-graphics mode, writing nothing.
  void onStart();
  void onStop() {}
  // Opens the panel, or closes it when it is open.
  void show();
  void hide();

  engine::ui::CheckBox& getSoundBox() { return *soundBox_; }
  engine::ui::CheckBox& getMusicBox() { return *musicBox_; }
  engine::ui::CheckBox& getGraphicsBox() { return *graphicsBox_; }
  // By language: "ru", "en" or "es"; null for any other.
  engine::ui::AnimButton* getFlag(const std::string& lang) const;
  other::SimpleTextButton& getShowCreditsButton() { return *showCredits_; }
  other::SimpleTextButton& getApplyButton() { return *applyButton_; }
  creditsPanel::CreditsPanel& getCreditsPanel() { return *credits_; }
  const velora::Quad& getVeil() const { return *veil_; }
  SettingsItem& getRow(int index) { return *aRows_[index]; }
  Bunny* getBunny() const { return bunny_.get(); }

 private:
  void lightFlag(const std::string& lang);
  void onFlagTap(int index);
  void onApply();

  engine::Settings& settings_;
  std::shared_ptr<velora::Quad> veil_;
  std::shared_ptr<Bunny> bunny_;
  std::array<std::shared_ptr<SettingsItem>, 6> aRows_;
  std::shared_ptr<engine::ui::CheckBox> soundBox_, musicBox_, graphicsBox_;
  std::array<std::shared_ptr<engine::ui::AnimButton>, 3> aFlags_;
  std::shared_ptr<other::SimpleTextButton> showCredits_;
  std::shared_ptr<other::SimpleTextButton> applyButton_;
  std::shared_ptr<creditsPanel::CreditsPanel> credits_;
};

}  // namespace gameDisplay::settingsPanel
