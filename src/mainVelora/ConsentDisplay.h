#pragma once
// The data-consent gate: asks where the device is, shows the consent form where it is needed,
// decides whether ads may be personalised, and always goes on to the loading display.
#include <memory>
#include <string>

#include "engine/displaySystem/Display.h"
#include "velora/Event.h"

namespace engine::ui {
class AnimButton;
}
namespace velora {
class Texture;
}

namespace mainVelora {

class LocationRequest;

class ConsentDisplay : public engine::displaySystem::Display {
 public:
  static constexpr double PANEL_WIDTH = 240;
  // The panel's height when the texts fit in their places; longer texts make it taller.
  static constexpr double PANEL_HEIGHT = 215;
  static constexpr double TEXT_GAP = 5;
  // The least size a text of the form takes to keep its words together.
  static constexpr double MIN_TEXT_SIZE = 9;

  explicit ConsentDisplay(std::string name);
  ~ConsentDisplay() override;

  void onCreate() override;
  void onDestroy() override;

  // Consent counts only for the version of the text in force.
  static bool consentIsGiven();
  // The ad partners' privacy page the form's first button opens.
  static std::string privacyAddress();

  // The form's buttons while it is shown (nullptr otherwise), for a look at the form.
  engine::ui::AnimButton* getPrivacyButton() const { return privacyButton_.get(); }
  engine::ui::AnimButton* getAgreeButton() const { return agreeButton_.get(); }
  const velora::Sprite* getPanel() const { return panel_.get(); }
  double getPanelHeight() const { return panelHeight_; }

 private:
  void onLocationLoaded();
  void onLocationError();
  void showForm();
  void onPrivacyTap();
  void onAgreeTap();
  void leave();
  void teardown();

  std::shared_ptr<LocationRequest> request_;
  std::shared_ptr<velora::Texture> backgroundTexture_;
  std::shared_ptr<velora::Sprite> panel_;
  std::shared_ptr<engine::ui::AnimButton> privacyButton_;
  std::shared_ptr<engine::ui::AnimButton> agreeButton_;
  double panelHeight_ = PANEL_HEIGHT;
  bool leaving_ = false;
};

}  // namespace mainVelora
