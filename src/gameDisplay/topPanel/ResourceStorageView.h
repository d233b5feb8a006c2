#pragma once
// The top bar's stock strip: one cell per resource kind in the order the kinds first came,
// the cell of the good in focus lit.
#include <memory>
#include <string>
#include <vector>

#include "gameDisplay/CurrentResourceFocus.h"
#include "gameDisplay/ResourceStorage.h"
#include "gameDisplay/other/VerticalResourceView.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::topPanel {

class ResourceStorageView : public velora::Sprite {
 public:
  static constexpr double HEIGHT = 40;
  static constexpr double CELL_STEP = 35;
  static constexpr double MARGIN = 13;
  static constexpr double DESCRIPTION_ALPHA = 0.7;
  // More cells than this and the description makes way for them.
  static constexpr std::size_t DESCRIPTION_CELLS = 4;

  ResourceStorageView(double width, ResourceStorage& resourceStorage,
                      CurrentResourceFocus& resourceFocus);
  ~ResourceStorageView() override;

  void onStart();
  void onStop();

  const std::vector<std::shared_ptr<other::VerticalResourceView>>& getResourceViews() const {
    return aResourceViews_;
  }
  // The description text, or null once it is gone.
  const velora::TextField* getDescription() const { return description_.get(); }
  const velora::Sprite& getCells() const { return *cells_; }

 private:
  void addMissingCells();
  void updateNumbers();
  void checkDescription();
  void layout();
  void onNewResource();
  void onFocusChanged();

  double width_;
  ResourceStorage& storage_;
  CurrentResourceFocus& focus_;
  std::shared_ptr<velora::TextField> description_;
  std::shared_ptr<velora::Sprite> cells_;
  std::vector<std::shared_ptr<other::VerticalResourceView>> aResourceViews_;
};

}  // namespace gameDisplay::topPanel
