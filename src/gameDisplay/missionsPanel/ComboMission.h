/*
 * Declares a mission whose targets are met and paid one after another. Texts, prizes, targets and
 * the launch condition are set first, saved data is restored next, and only then is the mission
 * started or created. From there the stage index and the completed and received flags decide what
 * the row shows and whether Ok pays.
 */
#pragma once
// A chain of stages: one target per stage, each paid on its own Ok, launched by a condition.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/appStringsSystem/AppString.h"
#include "gameDisplay/missionsPanel/Mission.h"

namespace gameDisplay {
class LevelAndXp;
namespace other {
class ProgressBar;
}
}  // namespace gameDisplay

namespace gameDisplay::missionsPanel {

class ComboMission : public Mission {
 public:
  using AppString = engine::appStringsSystem::AppString;

  // The objects passed by reference are kept as pointers and must outlive the mission. With a null
  // levelAndXp no XP is paid.
  ComboMission(std::string id, double width, engine::Counter& money, engine::Counter& stars,
               engine::Informator& board,
               engine::gameFeatures::notificationDirector::NotificationDirector& banners,
               engine::gameFeatures::animations::ExpansionAndMoving& burst,
               LevelAndXp* levelAndXp = nullptr);
  ~ComboMission() override;

  void setTexts(const AppString& title, const AppString& description,
                std::shared_ptr<velora::Texture> picture, std::uint32_t color);
  // Money and XP are indexed by stage, while the same number of stars is paid for every stage.
  void setPrize(std::vector<double> money, int stars,
                std::optional<std::vector<int>> xp = std::nullopt);
  // One value per stage, all for the same number; a second call replaces the first.
  void addTarget(const std::string& name, std::vector<double> values,
                 const std::string& comparison);
  // Without this call the mission can be created at once.
  void setLaunchCondition(const std::string& name, double threshold, const std::string& comparison);

  void onStart() override;
  void onStop() override;
  // Builds the row and enters the current stage; a second call throws std::logic_error.
  void create() override;
  bool isCanBeCreated() const override { return creatable_; }
  bool isFullyComplete() const override { return fullyComplete_; }
  bool isPrizeAwaits() const override { return completed_ && !prizeReceived_; }
  // Counted from 0; equals getStagesCount() once the chain is finished.
  int getStage() const { return stage_; }
  int getStagesCount() const { return static_cast<int>(targets_.size()); }
  bool isCompleted() const { return completed_; }
  // Null before create().
  other::ProgressBar* getProgressBar() const { return bar_.get(); }
  platform::StoreValue getDataArray() const override;
  void setDataArray(const platform::StoreValue& array) override;
  void destroy() override;

 private:
  void testLaunch();
  void stopLaunchWatch();
  void enterStage(int k);
  void testTarget();
  void stopListening();
  void stageMet();
  void onOkTouched() override;

  AppString title_, description_;
  std::shared_ptr<velora::Texture> picture_;
  std::uint32_t color_ = 0x444444;
  std::vector<double> moneyPrizes_;
  int starsPrize_ = 0;
  std::optional<std::vector<int>> xpPrizes_;
  std::string targetName_;
  std::vector<double> targets_;
  std::string comparison_ = ">=";
  std::string launchName_;
  double launchThreshold_ = 0;
  std::string launchComparison_;
  int stage_ = 0;
  // Describes the current stage, not the chain, and is cleared when the next stage begins.
  bool completed_ = false;
  bool prizeReceived_ = false;
  bool fullyComplete_ = false;
  bool creatable_ = true;
  // True while a target listener is attached, which makes stopListening harmless to repeat.
  bool listening_ = false;
  bool launchListening_ = false;
  bool created_ = false;
  std::shared_ptr<velora::Sprite> prizeLine_;
  std::shared_ptr<other::ProgressBar> bar_;
};

}  // namespace gameDisplay::missionsPanel
