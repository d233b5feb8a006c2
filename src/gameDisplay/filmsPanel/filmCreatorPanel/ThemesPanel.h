#pragma once
// The offered theme words; touching one selects it, at most three at a time.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/TouchDispetcher.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::filmsPanel::filmCreatorPanel {

class ThemesPanel : public velora::Sprite {
 public:
  static constexpr const char* CHANGED = "changedThemesPanel";
  static constexpr int WORDS = 20;
  static constexpr std::uint32_t SELECTED = 0x79D456;
  static constexpr std::uint32_t UNSELECTED = 0x27479A;
  explicit ThemesPanel(double width);
  ~ThemesPanel() override;
  // Clears the selection and shows the names.
  void setThemes(const std::vector<std::string>& names);
  // The list positions of the selected words, oldest selection first.
  std::vector<int> getThemesIndexes() const;
  // Toggles the word at a position, as a touch on it does.
  void toggle(int index);
  const velora::TextField& word(int i) const { return *aTextFields_[static_cast<std::size_t>(i)]; }

 private:
  void layout();
  double width_;
  std::vector<std::shared_ptr<velora::TextField>> aTextFields_;
  std::vector<std::shared_ptr<engine::ui::TouchDispetcher>> touches_;
  std::vector<int> aSelectedTfs_;
};

}  // namespace gameDisplay::filmsPanel::filmCreatorPanel
