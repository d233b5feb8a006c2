#pragma once
// Runs each registered script once, when its condition changes to true.
#include <memory>
#include <vector>

#include "engine/scriptRunner/Condition.h"
#include "engine/scriptRunner/Script.h"
#include "velora/Event.h"

namespace engine::scriptRunner {

class ScriptRunner : public velora::EventDispatcher {
 public:
  static constexpr const char* SCRIPT_COMPLETED = "scriptCompleted_ScriptRunner";

  ScriptRunner() = default;
  ~ScriptRunner() override;

  // Pairs are added before start.
  void addScript(std::shared_ptr<Script> script, std::shared_ptr<Condition> condition);
  // A script that is not registered changes nothing.
  void removeScript(const Script* script);
  // Listens to every registered condition, in order, and starts it.
  void start();
  // Conditions stay started: a stopped runner still runs scripts.
  void stop() {}
  void destroy() {}

  // The scripts that have run, in order; the owner may read and empty it.
  std::vector<std::shared_ptr<Script>>& getCompletedScripts() { return completed_; }
  int numScripts() const { return static_cast<int>(scripts_.size()); }

 private:
  void onStateChanged(Condition* condition);
  velora::ListenerId listenerId() const { return {this, "condition"}; }

  std::vector<std::shared_ptr<Script>> scripts_;
  std::vector<std::shared_ptr<Condition>> conditions_;
  std::vector<std::shared_ptr<Script>> completed_;
};

}  // namespace engine::scriptRunner
