#pragma once
// The boost badges of a business row, growing leftwards from the widget's origin.
// (A plain version: the badges are flat tags, laid out without the drop animation.)
#include <memory>
#include <vector>

#include "velora/Sprite.h"

namespace gameDisplay::businessesPanel::other {

class BoostersLay : public velora::Sprite {
 public:
  BoostersLay();
  void showProfitBooster();
  void showTimeBooster();
  void hideProfitBooster();
  void hideTimeBooster();

  bool isProfitShown() const;
  bool isTimeShown() const;

 private:
  void show(const std::shared_ptr<velora::Sprite>& badge);
  void hide(const std::shared_ptr<velora::Sprite>& badge);
  void layout();
  static std::shared_ptr<velora::Sprite> makeBadge(std::uint32_t color, const char* text);
  std::shared_ptr<velora::Sprite> profit_, time_;
  std::vector<std::shared_ptr<velora::Sprite>> aCurrentBoosters_;
};

}  // namespace gameDisplay::businessesPanel::other
