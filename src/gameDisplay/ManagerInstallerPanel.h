#pragma once
// The modal grid in which a hired manager is appointed to one of the businesses.
#include <memory>
#include <vector>

#include "gameDisplay/managerInstallerPanel/BusinessView.h"
#include "gameDisplay/other/SimpleTextButton.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay {

class BusinessesPanel;
class Manager;

class ManagerInstallerPanel : public velora::Sprite {
 public:
  static constexpr double BOX_WIDTH = 260;
  static constexpr double BOX_HEIGHT = 390;
  static constexpr double TILES_TOP = 48;
  static constexpr double TILE_GAP = 5;
  static constexpr int COLUMNS = 3;

  // The size of the screen it covers.
  ManagerInstallerPanel(double width, double height);
  ~ManagerInstallerPanel() override;

  // Builds one tile per business and places the Cancel button. The roster must outlive the grid.
  void setAdditionalValues(BusinessesPanel& businessesPanel);
  // The manager the next tap on a tile appoints.
  void setManager(Manager* manager) { manager_ = manager; }
  Manager* getManager() const { return manager_; }

  // Shows the grid with every tile brought up to its business's lock state.
  void show();
  void hide();

  const std::vector<std::shared_ptr<managerInstallerPanel::BusinessView>>& getBusinessViews()
      const {
    return aBusinessViews_;
  }
  other::SimpleTextButton& getCancelButton() const { return *cancel_; }
  const velora::Quad& getBox() const { return *box_; }
  const velora::TextField& getTitle() const { return *title_; }

 private:
  void onTileTouch(velora::Event& e);
  void onCancel();

  double width_, height_;
  BusinessesPanel* businessesPanel_ = nullptr;
  Manager* manager_ = nullptr;
  std::shared_ptr<velora::Quad> veil_;
  std::shared_ptr<velora::Quad> box_;
  std::shared_ptr<velora::TextField> title_;
  std::shared_ptr<other::SimpleTextButton> cancel_;
  std::vector<std::shared_ptr<managerInstallerPanel::BusinessView>> aBusinessViews_;
};

}  // namespace gameDisplay
