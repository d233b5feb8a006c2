#pragma once
// The base of every mission: a model and its own row of the missions list at once.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/storageSystem/IWithDataArray.h"
#include "gameDisplay/missionsPanel/PanelItem.h"

namespace velora {
class DisplayObject;
class Image;
class Quad;
class Texture;
class TextField;
}  // namespace velora
namespace engine {
class Counter;
class Informator;
namespace ui {
class PressButtonWithText;
}
namespace gameFeatures::notificationDirector {
class NotificationDirector;
}
namespace gameFeatures::animations {
class ExpansionAndMoving;
}
}  // namespace engine
namespace gameDisplay {
class LevelAndXp;
}

namespace gameDisplay::missionsPanel {

class Mission : public PanelItem, public engine::storageSystem::IWithDataArray {
 public:
  static constexpr const char* COMPLETE = "completeMission";
  static constexpr const char* RECEIVE_PRIZE = "prizeReceiveMission";
  static constexpr const char* REMOVE_FROM_PANEL = "removeFromPanelMission";
  static constexpr const char* READY_TO_CREATE = "readyToCreateMission";
  static constexpr const char* MONEY_TARGET = "moneyTarget";

  static constexpr double TITLE_SIZE = 9.5;
  static constexpr double DESCRIPTION_WIDTH = 130;
  static constexpr int OK_WIDTH = 27;
  static constexpr int OK_HEIGHT = 21;
  static constexpr std::uint32_t OK_COLOR = 0x4ACC34;

  explicit Mission(std::string id = "");
  // A mission that pays its prizes and posts its banner through these; the value board and the
  // experience only where its kind uses them.
  Mission(std::string id, double width, engine::Counter& money, engine::Counter& stars,
          engine::gameFeatures::notificationDirector::NotificationDirector& banners,
          engine::gameFeatures::animations::ExpansionAndMoving& burst,
          engine::Informator* board = nullptr, LevelAndXp* levelAndXp = nullptr);
  ~Mission() override;

  const std::string& getId() const { return id_; }
  virtual bool isCanBeCreated() const { return true; }
  virtual bool isFullyComplete() const { return false; }
  virtual bool isPrizeAwaits() const { return false; }
  virtual void create() {}
  platform::StoreValue getDataArray() const override { return {}; }
  void setDataArray(const platform::StoreValue& array) override { (void)array; }

  // The row's title and description as shown; empty before the row is built.
  std::string titleText() const;
  std::string descriptionText() const;
  // The row's picture; null before the row is built.
  std::shared_ptr<velora::Texture> pictureTexture() const;
  // The Ok button while a prize awaits, else null.
  engine::ui::PressButtonWithText* getOkButton() const;

  // The target test shared by every kind: money is always at least; a board name compares its
  // number (0 when never written) by ">=", "<=" or "=="; any other comparison never holds.
  static bool isTargetMet(const std::string& name, double target, const std::string& comparison,
                          const engine::Counter& money, const engine::Informator& board);
  // The completion banner every mission posts.
  static void postBanner(engine::gameFeatures::notificationDirector::NotificationDirector& queue,
                         const std::string& title, std::shared_ptr<velora::Texture> picture,
                         std::uint32_t color);

  // The star icon of the prize line; null before the line is made.
  const velora::DisplayObject* starIcon() const { return starIcon_.get(); }

 protected:
  void sendComplete() { dispatchEventWith(COMPLETE); }
  void sendReceivePrize() { dispatchEventWith(RECEIVE_PRIZE); }
  void sendRemoveFromPanel() { dispatchEventWith(REMOVE_FROM_PANEL); }
  void sendReadyToCreate() { dispatchEventWith(READY_TO_CREATE); }

  // The common top of a row: background with its hairline, picture, title and description.
  // Returns the bottom of the description.
  double buildRowTop(double width, std::shared_ptr<velora::Texture> picture,
                     const std::string& title, const std::string& description, std::uint32_t color);
  void changeRowTexts(const std::string& title, const std::string& description);
  // Stretches the background to end at bottom and centres the picture and the right column.
  void fitRow(double bottom);
  // Units between the money and the star icon, and between the stars and the XP.
  static constexpr double PRIZE_GAP = 15;
  // A money / star / XP line, starGap between the money and the star icon; the star icon is
  // kept for the star flight.
  std::shared_ptr<velora::Sprite> makePrizeLine(const std::string& money, int stars,
                                                const std::string& xp, double starGap = PRIZE_GAP);
  // The Ok button at the right of the row, made on first need; taps call onOkTouched.
  void showOkButton();
  void hideOkButton();
  void destroyOkButton();
  // The state mark at the right (complete or not); null removes it.
  void showMark(std::shared_ptr<velora::Texture> mark);
  // Sends stars prize stars from the row's star icon to the stars counter.
  void flyStars(engine::gameFeatures::animations::ExpansionAndMoving& burst, int stars);
  // Pays a prize: the stars fly from the row, money and stars are added, and the experience
  // where the mission has a level to raise.
  void payPrize(double money, int stars, int xp = 0);
  virtual void onOkTouched() {}
  // Places a right-column object centred in the row's height.
  void placeRight(velora::DisplayObject& object, double width);

  double rowWidth() const { return rowWidth_; }
  velora::TextField* titleField() const { return title_.get(); }
  velora::TextField* descriptionField() const { return description_.get(); }
  bool rowBuilt() const { return background_ != nullptr; }

  double width_ = 0;
  engine::Counter* money_ = nullptr;
  engine::Counter* stars_ = nullptr;
  engine::gameFeatures::notificationDirector::NotificationDirector* banners_ = nullptr;
  engine::gameFeatures::animations::ExpansionAndMoving* burst_ = nullptr;
  engine::Informator* board_ = nullptr;
  LevelAndXp* levelAndXp_ = nullptr;

 private:
  std::string id_;
  double rowWidth_ = 0;
  double rowHeight_ = 0;
  std::shared_ptr<velora::Quad> background_, hairline_;
  std::shared_ptr<velora::Image> picture_, mark_;
  std::shared_ptr<velora::TextField> title_, description_;
  std::shared_ptr<velora::DisplayObject> starIcon_;
  std::shared_ptr<engine::ui::PressButtonWithText> okButton_;
};

}  // namespace gameDisplay::missionsPanel
