/*
 * Holds scripts and conditions in two vectors paired by index, so each insertion and erasure
 * touches both at the same position. start subscribes to the conditions and starts them; a change
 * to true then leads to onStateChanged, which removes the pair, runs the script, records it as
 * completed, retires the condition and dispatches SCRIPT_COMPLETED last.
 */
#include "engine/scriptRunner/ScriptRunner.h"

#include <algorithm>

namespace engine::scriptRunner {

ScriptRunner::~ScriptRunner() {
  // The listeners capture this, and conditions are shared: one that outlived the runner would
  // otherwise call into a destroyed object.
  for (auto& c : conditions_) c->removeEventListener(Condition::STATE_CHANGED, listenerId());
}

void ScriptRunner::addScript(std::shared_ptr<Script> script, std::shared_ptr<Condition> condition) {
  if (!script || !condition) return;
  scripts_.push_back(std::move(script));
  conditions_.push_back(std::move(condition));
}

void ScriptRunner::removeScript(const Script* script) {
  auto it = std::find_if(scripts_.begin(), scripts_.end(),
                         [script](const auto& s) { return s.get() == script; });
  if (it == scripts_.end()) return;
  auto i = it - scripts_.begin();
  conditions_[i]->removeEventListener(Condition::STATE_CHANGED, listenerId());
  scripts_.erase(it);
  conditions_.erase(conditions_.begin() + i);
}

void ScriptRunner::start() {
  // A condition's start may already report a change, which edits the lists.
  auto conditions = conditions_;
  for (auto& c : conditions) {
    // The copy still holds pairs that an earlier condition's start caused to be removed; those
    // must not be started.
    if (std::find(conditions_.begin(), conditions_.end(), c) == conditions_.end()) continue;
    Condition* raw = c.get();
    c->addEventListener(Condition::STATE_CHANGED, listenerId(),
                        [this, raw](velora::Event&) { onStateChanged(raw); });
    c->start();
  }
}

void ScriptRunner::onStateChanged(Condition* condition) {
  auto it = std::find_if(conditions_.begin(), conditions_.end(),
                         [condition](const auto& c) { return c.get() == condition; });
  if (it == conditions_.end()) return;
  if (!condition->getState()) return;
  auto i = it - conditions_.begin();
  std::shared_ptr<Script> script = scripts_[i];
  // Erasing the pair may drop the list's last reference, and the condition is still needed for
  // stop and destroy below.
  std::shared_ptr<Condition> keep = *it;
  // Taken off before running, so a change reported from inside run cannot run it again.
  scripts_.erase(scripts_.begin() + i);
  conditions_.erase(it);
  keep->removeEventListener(Condition::STATE_CHANGED, listenerId());
  script->run();
  completed_.push_back(script);
  keep->stop();
  keep->destroy();
  dispatchEventWith(SCRIPT_COMPLETED);
}

}  // namespace engine::scriptRunner
