#pragma once
// The first entry of the business list: the strip of venture cards over the boosts row, on a
// slow-scrolling city background when the list spans the whole canvas.
#include <memory>
#include <vector>

#include "engine/storageSystem/IWithDataArray.h"
#include "engine/ui/horizontalScroll/HorizontalScroll.h"
#include "gameDisplay/businessesPanel/PanelItem.h"
#include "gameDisplay/businessesPanel/mainPanel/MiniGamePanels.h"
#include "gameDisplay/businessesPanel/mainPanel/activatorsPanel/ActivatorsPanel.h"
#include "gameDisplay/businessesPanel/mainPanel/miniGameCard/MiniGameCard.h"
#include "velora/Image.h"
#include "velora/Texture.h"
#include "velora/Timer.h"

namespace engine {
class Counter;
}
namespace engine::ui::stackScroll {
class StackScroll;
}
namespace gameDisplay {
class Activators;
}

namespace gameDisplay::businessesPanel::mainPanel {

class MainPanel : public PanelItem, public engine::storageSystem::IWithDataArray {
 public:
  static constexpr double HEIGHT = 170;
  static constexpr double ROTATION_MS = 10000;
  static constexpr double STRIP_Y = 47;
  static constexpr double BOOSTS_Y = 127;
  static constexpr double SIDE = 8;

  // The background picture for a panel `width` units wide, drawn at the screen's density for
  // that width: a bigger one would only be thinned out on the way to the screen.
  static std::shared_ptr<velora::Texture> tBack(double width);

  // The list, the stars and the boosts must outlive the panel. fullWidth: the list spans the
  // whole canvas, so the panel draws its background and follows the list's scrolling.
  MainPanel(double width, double height, MiniGamePanels panels, engine::Counter& stars,
            engine::ui::stackScroll::StackScroll& businessScroll, Activators* activators,
            miniGameCard::MiniGameCard::PlaySound playSound, bool fullWidth,
            std::shared_ptr<activatorsPanel::VideoActivator> videoActivator = nullptr);
  ~MainPanel() override;

  void onStart() override;
  void onStop() override;
  double getWidth() const override { return sizeWidth_; }
  double getHeight() const override { return sizeHeight_; }

  // One [isLock] array per card, in the order pyramid, crypto, films.
  platform::StoreValue getDataArray() const override;
  void setDataArray(const platform::StoreValue& array) override;

  // Pyramid, crypto, films.
  const std::vector<std::shared_ptr<miniGameCard::MiniGameCard>>& getCards() const {
    return aCards_;
  }
  engine::ui::horizontalScroll::HorizontalScroll& getStrip() const { return *strip_; }
  activatorsPanel::ActivatorsPanel& getActivatorsPanel() const { return *activatorsPanel_; }
  const velora::Image* background() const { return back_.get(); }

 private:
  void rotate();
  void onPositionChanged();

  double sizeWidth_, sizeHeight_;
  engine::ui::stackScroll::StackScroll* businessScroll_ = nullptr;
  std::weak_ptr<velora::DisplayObject> scrollRef_;
  bool scrollShared_ = false;
  std::shared_ptr<velora::Image> back_;
  std::shared_ptr<engine::ui::horizontalScroll::HorizontalScroll> strip_;
  std::vector<std::shared_ptr<miniGameCard::MiniGameCard>> aCards_;
  std::shared_ptr<activatorsPanel::ActivatorsPanel> activatorsPanel_;
  velora::Timer timer_{ROTATION_MS, 0};
};

}  // namespace gameDisplay::businessesPanel::mainPanel
