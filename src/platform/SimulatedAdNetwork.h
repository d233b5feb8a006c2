#pragma once
// The desktop's ad network: answers loads after a latency (failing at a set rate) and shows a
// full-screen test advertisement on top of the stage, all on the virtual clock.
#include <array>
#include <memory>
#include <string>

#include "platform/AdNetwork.h"
#include "velora/Timer.h"

namespace platform {

class TestAdvertisement;

class SimulatedAdNetwork : public AdNetwork {
 public:
  struct Config {
    double latencyMs = 1500;
    // Share of loads that fail, 0 to 1, drawn from velora::Random.
    double failRate = 0.1;
    // How long a rewarded video plays before it rewards and may be closed.
    int rewardSeconds = 5;
    bool initSucceeds = true;
    // "" draws with the framework's default font.
    std::string fontName;
  };

  SimulatedAdNetwork() : SimulatedAdNetwork(Config{}) {}
  explicit SimulatedAdNetwork(Config config);
  ~SimulatedAdNetwork() override;

  bool init(const std::string& publisherId, double volume, bool muted, double scale,
            bool personalized) override;
  // A load while one of the same kind runs starts it again.
  void load(Kind kind) override;
  // One ad at a time: a show while an ad is on screen is ignored.
  void show(Kind kind) override;

  bool isLoaded(Kind kind) const { return slots_[index(kind)].loaded; }
  // The ad on screen, or null.
  TestAdvertisement* showing() const { return view_.get(); }

 private:
  struct Slot {
    // One timer per unit for the network's life, so a load may start inside a load's answer.
    std::unique_ptr<velora::Timer> loading;
    bool loaded = false;
  };
  void finishLoad(Kind kind);
  void closeView();

  Config config_;
  bool initialized_ = false;
  std::array<Slot, 2> slots_;
  std::shared_ptr<TestAdvertisement> view_;
  Kind showingKind_ = Kind::Interstitial;
};

}  // namespace platform
