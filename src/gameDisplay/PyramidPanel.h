#pragma once
// The pyramid gambling game: a bid as a share of the money, multiplied by the cells opened until
// a zero or a collect; keeps its statistics in the game store and publishes the winning streak.
#include <array>
#include <memory>

#include "engine/storageSystem/IStoreObject.h"
#include "engine/ui/TouchDispetcher.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace engine {
class Counter;
class Informator;
}  // namespace engine
namespace engine::gameFeatures::animations {
class FallAnim;
}
namespace engine::ui {
class AnimButton;
}
namespace velora {
class Juggler;
}

namespace gameDisplay {

class Bunny;
class SoundController;
namespace other {
class BidPercentsPanel;
class SimpleTextButton;
}  // namespace other
namespace pyramidPanel {
class PyramidItem;
}

class PyramidPanel : public velora::Sprite, public engine::storageSystem::IStoreObject {
 public:
  static constexpr int NUM_ITEMS = 9;
  static constexpr double BOX_WIDTH = 255;
  static constexpr double CELL_STEP = 27;
  static constexpr double TOP_ROW_PERCENT = 40;
  static constexpr std::uint32_t ACTIVE_COLOR = 0x32A719;
  static constexpr std::uint32_t IDLE_COLOR = 0x3D3D3D;

  PyramidPanel(engine::Counter& money, double width, double height,
               SoundController& soundController, engine::Informator& informator);
  ~PyramidPanel() override;

  void show();
  // A running game stays running behind the hidden panel.
  void hide();

  double getWinsPercent() const;
  double getAveragePercent() const { return averagePercent_; }
  double getAverageMultiplier() const { return averageMultiplier_; }
  double getNumGames() const { return numGames_; }

  // The record's key for the bid of a game still running when it was saved.
  static constexpr const char* BID_IN_PLAY = "bidInPlay";
  void onStore(engine::storageSystem::Data& data) override;
  void onRestore(const engine::storageSystem::Data& data) override;

  // State and views, for the tests and the screenshot tool.
  bool isGameStarted() const { return isGameStarted_; }
  double getBid() const { return bid_; }
  double getBidPercent() const { return bidPercent_; }
  double getMultiplier() const { return multiplier_; }
  double getPrize() const { return prize_; }
  double getNumWins() const { return numWins_; }
  int getWinStreak() const { return winStreak_; }
  pyramidPanel::PyramidItem& getItem(int i) { return *aPyramidItems_[i]; }
  other::BidPercentsPanel& getBidPicker() { return *pRatePercent_; }
  other::SimpleTextButton& getPlayButton() { return *bPlay_; }
  other::SimpleTextButton& getPrizeButton() { return *bGetPrize_; }
  engine::ui::AnimButton& getCloseButton() { return *bClose_; }
  const velora::TextField& getBidText() const { return *tfBid_; }
  const velora::TextField& getMultiplierText() const { return *tfMultiplier_; }
  const velora::TextField& getPrizeText() const { return *tfPrize_; }
  const velora::Sprite& getHint() const { return *bidFrom_; }
  const velora::Quad& getBackdrop() const { return *backdrop_; }
  velora::Sprite& getBox() { return *box_; }

 private:
  void build();
  double buildHeader(double y);
  double buildFigures(double y);
  double buildPyramid(double y);
  double buildControls(double y);
  void onBidPicked();
  void onPlayTap();
  void onGetPrizeTap();
  void onItemTap(int index);
  void endGame();
  void showPrize();
  void countMultiplierTo(double value);
  void showHint();
  void paintButtons();

  engine::Counter& money_;
  double width_, height_;
  SoundController& soundController_;
  engine::Informator& informator_;
  velora::Juggler& clock_;

  std::array<std::shared_ptr<pyramidPanel::PyramidItem>, NUM_ITEMS> aPyramidItems_;
  const std::array<double, 3> aMinMultipliers_{2, 1.5, 1};
  const std::array<double, 3> aMaxMultipliers_{5, 2.5, 1.5};

  bool isFirstGame_ = true;
  bool isGameStarted_ = false;
  double bid_ = 0, bidPercent_ = 0, multiplier_ = 1, prize_ = 0;
  int moves_ = 0;
  double averagePercent_ = 0, numGames_ = 0, numWins_ = 0, averageMultiplier_ = 0;
  int winStreak_ = 0;
  // Where the multiplier text last counted to, and the key of its counting.
  double shownMultiplier_ = 0;

  std::shared_ptr<velora::Quad> backdrop_;
  std::shared_ptr<engine::ui::TouchDispetcher> backdropRouter_;
  std::shared_ptr<velora::Sprite> box_;
  std::shared_ptr<velora::TextField> tfDescription_, tfBid_, tfMultiplier_, tfPrize_;
  std::shared_ptr<velora::Sprite> cells_, bidFrom_;
  std::shared_ptr<other::BidPercentsPanel> pRatePercent_;
  std::shared_ptr<other::SimpleTextButton> bPlay_, bGetPrize_;
  std::shared_ptr<engine::ui::AnimButton> bClose_;
  std::shared_ptr<Bunny> bunny_;
  std::unique_ptr<engine::gameFeatures::animations::FallAnim> fallAnim_;
};

}  // namespace gameDisplay
