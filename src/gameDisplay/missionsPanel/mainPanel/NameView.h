#pragma once
// A titled name with a rename button; the name is shown in capitals and framed while edited.
#include <memory>
#include <string>

#include "velora/Sprite.h"

namespace velora {
class TextField;
}
namespace engine::ui {
class AnimButton;
}

namespace gameDisplay::missionsPanel::mainPanel {

class NameView : public velora::Sprite {
 public:
  static constexpr const char* RENAME_TOUCHED = "nameChanged";

  explicit NameView(double width);
  ~NameView() override;
  void changeTitle(const std::string& text);
  void changeName(const std::string& text);
  void showBorder();
  void hideBorder();
  bool isBorderShown() const;
  const velora::TextField& getNameField() const { return *name_; }
  engine::ui::AnimButton& getRenameButton() const { return *button_; }

 private:
  void onButton();
  double width_;
  std::shared_ptr<velora::TextField> title_, name_;
  std::shared_ptr<velora::Sprite> border_;
  void layoutBorder();
  std::shared_ptr<engine::ui::AnimButton> button_;
};

}  // namespace gameDisplay::missionsPanel::mainPanel
