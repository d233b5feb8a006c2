#pragma once
// An ad network driven by hand in tests: it records what the game asks and sends the answers
// the test scripts.
#include <optional>
#include <string>
#include <vector>

#include "platform/AdNetwork.h"

namespace platform {

class ScriptedAdNetwork : public AdNetwork {
 public:
  struct InitCall {
    std::string publisherId;
    double volume;
    bool muted;
    double scale;
    bool personalized;
  };
  struct Call {
    enum What { Load, Show } what;
    Kind kind;
    std::string adUnit;  // the unit's ad unit at the time of the call
    bool showOnLoad;
  };

  // What init answers.
  bool initAnswer = true;
  std::optional<InitCall> initCall;
  std::vector<Call> calls;

  bool init(const std::string& publisherId, double volume, bool muted, double scale,
            bool personalized) override;
  void load(Kind kind) override;
  void show(Kind kind) override;

  int count(Call::What what, Kind kind) const;
  const Call* last(Call::What what, Kind kind) const;

  // The network's answers. A load answered with show-on-load set asks itself to show, as the
  // real network does.
  void answerLoaded(Kind kind);
  void answerFailed(Kind kind) { report(FAILED_TO_LOAD, kind); }
  void answerOpened(Kind kind) { report(OPENED, kind); }
  void answerClosed(Kind kind) { report(CLOSED, kind); }
  void answerRewarded(Kind kind) { report(REWARDED, kind); }
  void answerVideoStarted(Kind kind) { report(VIDEO_STARTED, kind); }
};

}  // namespace platform
