#pragma once
// The mentor's story: four one-shot scripts on their conditions, remembered once they ran.
#include <memory>
#include <vector>

#include "engine/Counter.h"
#include "engine/gameFeatures/director/Director.h"
#include "engine/scriptRunner/Condition.h"
#include "engine/scriptRunner/Script.h"
#include "engine/scriptRunner/ScriptRunner.h"
#include "engine/storageSystem/IStoreObject.h"
#include "velora/Sprite.h"

namespace gameDisplay {

class BusinessesPanel;

class StoryDirector : public engine::storageSystem::IStoreObject {
 public:
  static constexpr const char* A_COMPLETE_FLAGS = "aCompleteFlags";
  static constexpr int SCRIPTS = 4;
  static constexpr double SECOND_SPEECH_MONEY = 2500;
  static constexpr double BONUS_DIALOG_MONEY = 50000;
  static constexpr double TOUCH_HINT_MONEY = 10000;

  // The first tap is watched on tapArea, by default the framework's stage.
  StoryDirector(double width, double height, engine::gameFeatures::director::Director& director,
                engine::Counter& moneyCounter, engine::Counter& starsCounter,
                BusinessesPanel& businessesPanel, velora::DisplayObject* tapArea = nullptr);
  ~StoryDirector() override;

  // Leaves the scripts already done out of the runner, then starts it.
  void onStart();
  void onStop() { runner_.stop(); }

  void onStore(engine::storageSystem::Data& data) override;
  void onRestore(const engine::storageSystem::Data& data) override;

  const std::vector<bool>& getCompleteFlags() const { return aCompleteFlags_; }
  const engine::scriptRunner::ScriptRunner& getRunner() const { return runner_; }

 private:
  void onScriptCompleted();

  engine::scriptRunner::ScriptRunner runner_;
  std::vector<std::shared_ptr<engine::scriptRunner::Condition>> aConditions_;
  std::vector<std::shared_ptr<engine::scriptRunner::Script>> aScripts_;
  std::vector<bool> aCompleteFlags_;
  // Watched instead when there is no stage at all, so the first speech simply never comes.
  std::shared_ptr<velora::Sprite> noStage_;
  bool started_ = false;
};

}  // namespace gameDisplay
