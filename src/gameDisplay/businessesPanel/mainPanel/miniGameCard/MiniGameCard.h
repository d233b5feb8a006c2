#pragma once
// A venture card of the main panel: locked until bought for stars, then it opens its venture's
// panel; a plank on its face shows a short statistic of the venture.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/storageSystem/IWithDataArray.h"
#include "engine/ui/FillLayout.h"
#include "engine/ui/horizontalScroll/HorizontalScrollItem.h"
#include "gameDisplay/businessesPanel/mainPanel/miniGameCard/Plank.h"
#include "velora/Image.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"
#include "velora/Texture.h"

namespace engine {
class Counter;
}

namespace gameDisplay::businessesPanel::mainPanel::miniGameCard {

class MiniGameCard : public engine::ui::horizontalScroll::HorizontalScrollItem,
                     public engine::storageSystem::IWithDataArray {
 public:
  using PlaySound = std::function<void(const std::string& sound)>;

  static constexpr double WIDTH = 140;
  static constexpr double FACE_Y = 15;
  static constexpr double PLANK_TIME = 0.5;
  static constexpr double PLANK_SHIFT = 40;

  // height is not used: the card takes the face's own height.
  MiniGameCard(double width, double height, engine::Counter& starsCounter, int starCost,
               PlaySound playSound, std::uint32_t color1, std::uint32_t color2,
               std::shared_ptr<velora::Texture> picture, std::uint32_t boxColor,
               std::uint32_t plankTitleColor);
  ~MiniGameCard() override;

  // A restored unlocked card loses its cover here.
  virtual void onStart();
  virtual void onStop() {}
  // The next statistic on the plank; nothing for a card with a fixed plank.
  virtual void showNextInfo() {}

  double getWidth() const override { return sizeWidth_; }
  double getHeight() const override;
  int getStarCost() const { return starCost_; }
  bool isLocked() const { return isLock_; }

  // [isLock]; a missing or malformed entry leaves the card as it is.
  platform::StoreValue getDataArray() const override;
  void setDataArray(const platform::StoreValue& array) override;

  const velora::TextField& getTitleField() const { return *tfTitle_; }
  const Plank& getCurPlank() const { return *curPlank_; }
  const velora::TextField& getDescription() const { return *tfMiniDescr_; }
  // Null once the card is unlocked.
  const velora::Sprite* getLockLayout() const { return lockLayout_.get(); }
  const velora::TextField* getPriceField() const { return tfPrice_.get(); }
  const velora::DisplayObject& getFace() const { return *face_; }

 protected:
  void setTitle(const std::string& text, std::uint32_t color, double alpha);
  void setShowPanel(std::function<void()> showPanel) { showPanel_ = std::move(showPanel); }
  void changeIcon(std::shared_ptr<velora::Texture> picture, double scale = 1);
  void changeUnlockDescription(const std::string& text);
  void setPictureAlpha(double alpha);
  // Slides the shown plank out to the left and the spare one in with the new texts.
  void showPlank(const std::string& title, const std::string& value);
  virtual void onTouch();

 private:
  void buildLockLayout(std::uint32_t color1, std::uint32_t color2);
  void removeLockLayout();
  // Ends a plank change still under way at once, in its final state.
  void finishPlankChange(bool cutTweens = true);

  engine::Counter& starsCounter_;
  PlaySound playSound_;
  double sizeWidth_;
  int starCost_;
  bool isLock_ = true;
  std::function<void()> showPanel_;
  double faceHeight_ = 0;
  std::shared_ptr<velora::TextField> tfTitle_;
  std::shared_ptr<velora::Image> face_, pict_;
  std::shared_ptr<engine::ui::FillLayout> ripple_;
  std::shared_ptr<velora::Sprite> iconLayer_;
  std::shared_ptr<velora::Sprite> unlockLayout_;
  std::shared_ptr<velora::TextField> tfMiniDescr_;
  std::shared_ptr<Plank> curPlank_, sparePlank_;
  double plankX_ = 0, plankY_ = 0;
  bool plankMoving_ = false;
  std::shared_ptr<velora::Sprite> lockLayout_;
  std::shared_ptr<velora::Image> star_;
  std::shared_ptr<velora::TextField> tfPrice_;
};

}  // namespace gameDisplay::businessesPanel::mainPanel::miniGameCard
