#pragma once
// The fixed first row of the business card's upgrade list: what an upgrade changes.
#include <memory>

#include "engine/ui/stackScroll/StackScrollItem.h"
#include "velora/TextField.h"

namespace gameDisplay::businessControlPanel {

class DescriptionView : public engine::ui::stackScroll::StackScrollItem {
 public:
  static constexpr double HEIGHT = 35;

  explicit DescriptionView(double width);
  // Kept whole: the card takes it out of the list and puts it back.
  void destroy() override {}

  const velora::TextField& text() const { return *tfText_; }

 private:
  std::shared_ptr<velora::TextField> tfText_;
};

}  // namespace gameDisplay::businessControlPanel
