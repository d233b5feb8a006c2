/*
 * Pairs each story script with the condition that sets it off, hands the pairs to a script runner
 * and remembers which scripts have completed. The scripts, conditions and flags are parallel lists
 * tied by index, and the saved flags use the same order. Restoring has to come before the start,
 * because the flags are read only then to take finished scripts out of the runner.
 */
#include "gameDisplay/StoryDirector.h"

#include <algorithm>

#include "Main.h"
#include "engine/scriptRunner/TouchCondition.h"
#include "gameDisplay/storyDirector/conditions/NeedMoney.h"
#include "gameDisplay/storyDirector/scripts/BonusMoneyDialog.h"
#include "gameDisplay/storyDirector/scripts/BusinessControlPanelAvailable.h"
#include "gameDisplay/storyDirector/scripts/SpeechSmidt1.h"
#include "gameDisplay/storyDirector/scripts/SpeechSmidt2.h"
#include "velora/Stage.h"
#include "velora/Velora.h"

namespace gameDisplay {

using storyDirector::conditions::NeedMoney;
namespace scripts = storyDirector::scripts;

StoryDirector::StoryDirector(double width, double height,
                             engine::gameFeatures::director::Director& director,
                             engine::Counter& moneyCounter, engine::Counter& starsCounter,
                             BusinessesPanel& businessesPanel, velora::DisplayObject* tapArea)
    : aCompleteFlags_(SCRIPTS, false) {
  // The touch condition needs some display object: the given tap area first, then the
  // application's stage, and failing both an empty sprite. That sprite is held in a member because
  // the variable here is a plain pointer and owns nothing.
  velora::DisplayObject* stage = tapArea;
  if (!stage && Main::velora) stage = &Main::velora->stage();
  if (!stage) {
    noStage_ = std::make_shared<velora::Sprite>();
    stage = noStage_.get();
  }
  // A script's place here decides which condition it gets and which saved flag is its own.
  // Reordering the list would make existing saves mark the wrong scripts as done.
  aScripts_ = {std::make_shared<scripts::SpeechSmidt1>(director, width, height),
               std::make_shared<scripts::SpeechSmidt2>(director, width, height),
               std::make_shared<scripts::BonusMoneyDialog>(director, width, height, starsCounter),
               std::make_shared<scripts::BusinessControlPanelAvailable>(businessesPanel)};
  // The money conditions listen in this order, so one change crossing several amounts runs
  // the second speech, then the bonus question, then the hint.
  aConditions_ = {std::make_shared<engine::scriptRunner::TouchCondition>(stage),
                  std::make_shared<NeedMoney>(moneyCounter, SECOND_SPEECH_MONEY),
                  std::make_shared<NeedMoney>(moneyCounter, BONUS_DIALOG_MONEY),
                  std::make_shared<NeedMoney>(moneyCounter, TOUCH_HINT_MONEY)};
  for (int i = 0; i < SCRIPTS; ++i) runner_.addScript(aScripts_[i], aConditions_[i]);
  runner_.addEventListener(engine::scriptRunner::ScriptRunner::SCRIPT_COMPLETED, this,
                           &StoryDirector::onScriptCompleted);
}

// Undoes the constructor's listener first, then stops all conditions by hand, including those
// whose scripts have not run.
StoryDirector::~StoryDirector() {
  runner_.removeEventListener(engine::scriptRunner::ScriptRunner::SCRIPT_COMPLETED, this,
                              &StoryDirector::onScriptCompleted);
  for (auto& c : aConditions_) c->stop();
}

void StoryDirector::onStart() {
  // A second start would start the conditions twice.
  if (started_) return;
  started_ = true;
  // Completed scripts leave the runner before it starts, so a speech already seen is not played
  // again.
  for (int i = 0; i < SCRIPTS; ++i)
    if (aCompleteFlags_[i]) runner_.removeScript(aScripts_[i].get());
  runner_.start();
}

// The event names no script, so the runner's list of completed ones is read and each is looked up
// by pointer. The second speech is found at index 1 and sets flag 1.
void StoryDirector::onScriptCompleted() {
  auto& completed = runner_.getCompletedScripts();
  for (const auto& script : completed) {
    auto it = std::find(aScripts_.begin(), aScripts_.end(), script);
    if (it != aScripts_.end()) aCompleteFlags_[it - aScripts_.begin()] = true;
  }
  // The list is taken by reference, so this empties the runner's own list and the next event
  // brings only newly completed scripts.
  completed.clear();
}

void StoryDirector::onStore(engine::storageSystem::Data& data) {
  platform::StoreList flags;
  for (bool f : aCompleteFlags_) flags.emplace_back(f);
  data.putArray(A_COMPLETE_FLAGS, std::move(flags));
}

void StoryDirector::onRestore(const engine::storageSystem::Data& data) {
  // Cleared first, so a record without the array means that no script has completed, whatever the
  // flags were before.
  aCompleteFlags_.assign(SCRIPTS, false);
  const platform::StoreList* saved = data.getArray(A_COMPLETE_FLAGS);
  if (!saved) return;
  // An older, shorter array leaves the flags it does not hold false; only booleans count.
  const std::size_t n = std::min<std::size_t>(saved->size(), SCRIPTS);
  // An entry of another type is passed over but keeps its place: true, 5, true sets flags 0 and 2
  // and leaves flag 1 false.
  for (std::size_t i = 0; i < n; ++i)
    if (const bool* b = (*saved)[i].boolean()) aCompleteFlags_[i] = *b;
}

}  // namespace gameDisplay
