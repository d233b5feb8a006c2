#pragma once
// The hiring card of one manager: locked by level, offered for money, or hired with its
// workplace and an Assign button that opens the appointment grid.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/stackScroll/StackScrollItem.h"
#include "gameDisplay/other/SimpleTextButton.h"
#include "velora/Image.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace engine {
class Counter;
}

namespace gameDisplay {
class Manager;
class ManagerInstallerPanel;
class SoundController;
}  // namespace gameDisplay

namespace gameDisplay::marketPanel::managers {

class ManagerView : public engine::ui::stackScroll::StackScrollItem {
 public:
  static constexpr double ROW_HEIGHT = 90;
  static constexpr double CARD_HEIGHT = 86;
  static constexpr double PORTRAIT_SIZE = 60;
  static constexpr double PORTRAIT_MARGIN = 4.5;
  static constexpr double BAND_HEIGHT = 18;
  // Share of the band's width a workplace name may take.
  static constexpr double WORKPLACE_WIDTH_SHARE = 0.8;
  static constexpr std::uint32_t DARK_GREY = 0x363636;
  static constexpr std::uint32_t LIGHT_GREY = 0xD2D2D2;
  static constexpr std::uint32_t PROFIT_COLOR = 0x57B32E;
  static constexpr std::uint32_t SPEED_COLOR = 0x32A1EC;

  // The collaborators must outlive the card.
  ManagerView(Manager& manager, double width, ManagerInstallerPanel& installer,
              engine::Counter& moneyCounter, SoundController& soundController);
  ~ManagerView() override;

  void onStart();
  void onStop();
  // Colours the Hire button by the money while the market page shows the card.
  void onShow();
  void onHide();
  void destroy() override;

  Manager& getManager() const { return manager_; }
  bool showsManagerLayer() const { return managerLayer_->visible(); }
  const velora::Sprite& getLockLayer() const { return *lockLayer_; }
  const velora::Sprite& getManagerLayer() const { return *managerLayer_; }
  other::SimpleTextButton& getButton() const { return *button_; }
  // The band's text: the price before the hire, the workplace after.
  const velora::TextField& getBandText() const { return hired_ ? *workplace_ : *price_; }
  const velora::TextField& getLevelText() const { return *levelNum_; }
  const velora::Rect& getBandRect() const { return bandRect_; }

  // The longest form of text that fits maxWidth by measure: whole, or cut with ".." one
  // character at a time.
  static std::string fitWithDots(const std::string& text, double maxWidth,
                                 const std::function<double(const std::string&)>& measure);

 private:
  void buildLockLayer(double width);
  void buildManagerLayer(double width);
  void updateLayers();
  void updateWorkplace();
  void updateButtonColors();
  void toHiredForm();
  void followMoney(bool on);
  void onButtonTouch();

  Manager& manager_;
  ManagerInstallerPanel& installer_;
  engine::Counter& money_;
  SoundController& sound_;
  bool hired_ = false;
  bool followingMoney_ = false;
  velora::Rect bandRect_;

  std::shared_ptr<velora::Sprite> lockLayer_;
  std::shared_ptr<velora::Sprite> managerLayer_;
  std::shared_ptr<velora::TextField> levelNum_;
  std::shared_ptr<velora::TextField> price_;
  std::shared_ptr<velora::TextField> workplace_;
  std::shared_ptr<other::SimpleTextButton> button_;
};

}  // namespace gameDisplay::marketPanel::managers
