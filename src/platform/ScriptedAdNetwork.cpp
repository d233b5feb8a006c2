/*
 * Logs the game's ad requests and lets a test play the network's side. load and show append to
 * calls with the settings of that moment, count and last search that list, and answers go out
 * through the base class's report.
 */
#include "platform/ScriptedAdNetwork.h"

namespace platform {

bool ScriptedAdNetwork::init(const std::string& publisherId, double volume, bool muted,
                             double scale, bool personalized) {
  initCall = InitCall{publisherId, volume, muted, scale, personalized};
  return initAnswer;
}

void ScriptedAdNetwork::load(Kind kind) {
  calls.push_back({Call::Load, kind, adUnit(kind), showOnLoad(kind)});
}

void ScriptedAdNetwork::show(Kind kind) {
  calls.push_back({Call::Show, kind, adUnit(kind), showOnLoad(kind)});
}

int ScriptedAdNetwork::count(Call::What what, Kind kind) const {
  int n = 0;
  for (const Call& c : calls) n += c.what == what && c.kind == kind;
  return n;
}

const ScriptedAdNetwork::Call* ScriptedAdNetwork::last(Call::What what, Kind kind) const {
  // Searched from the back for the newest match. The pointer leads into calls, so a later load or
  // show may invalidate it.
  for (auto it = calls.rbegin(); it != calls.rend(); ++it)
    if (it->what == what && it->kind == kind) return &*it;
  return nullptr;
}

void ScriptedAdNetwork::answerLoaded(Kind kind) {
  report(LOADED, kind);
  // Going through show puts the automatic showing in calls too.
  if (showOnLoad(kind)) show(kind);
}

}  // namespace platform
