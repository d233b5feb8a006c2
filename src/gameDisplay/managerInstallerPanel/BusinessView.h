#pragma once
// One tile of the manager appointment grid: a business's picture and name, or "???" while it
// is locked.
#include <memory>
#include <string>

#include "engine/ui/AnimButton.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"
#include "velora/Texture.h"

namespace gameDisplay {
class Business;
}

namespace gameDisplay::managerInstallerPanel {

class BusinessView : public velora::Sprite {
 public:
  static inline const std::string TOUCH = "touchBusinessView2";
  static constexpr double WIDTH = 65;
  static constexpr double HEIGHT = 75;
  static constexpr double BAND_HEIGHT = 15;
  static constexpr std::uint32_t LOCKED_COLOR = 0xCCCCCC;
  static inline const std::string LOCKED_NAME = "???";

  // picture: the business's main picture (null shows a plain tile). The business must outlive
  // the tile.
  BusinessView(Business& business, std::shared_ptr<velora::Texture> picture);
  ~BusinessView() override;

  // Its look and its business's name as they stand now; the grid calls it at every opening.
  void update();
  Business& getBusiness() const { return business_; }
  const std::string& getShownName() const { return name_->text(); }
  bool showsPicture() const { return showsPicture_; }
  engine::ui::AnimButton& getButton() const { return *button_; }
  void destroy();

  // Names of more than 11 characters keep their first 10 and "..".
  static std::string shortName(const std::string& name);

 private:
  void onButtonTouch();
  void showPicture(bool on);

  Business& business_;
  std::shared_ptr<engine::ui::AnimButton> button_;
  std::shared_ptr<velora::DisplayObject> picture_;
  std::shared_ptr<velora::Quad> lockedRect_;
  std::shared_ptr<velora::TextField> name_;
  bool showsPicture_ = true;
};

}  // namespace gameDisplay::managerInstallerPanel
