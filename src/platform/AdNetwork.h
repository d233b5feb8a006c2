#pragma once
// The bridge to the outside ad network: initialisation, an interstitial and a rewarded-video
// unit with load and show, and events that name the kind of ad they concern.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "velora/Event.h"

namespace platform {

class AdNetwork : public velora::EventDispatcher {
 public:
  enum class Kind { Interstitial = 0, RewardedVideo = 1 };

  // Every event carries its Kind as data (kindOf reads it).
  static constexpr const char* LOADED = "loaded_AdNetwork";
  static constexpr const char* FAILED_TO_LOAD = "failedToLoad_AdNetwork";
  static constexpr const char* OPENED = "opened_AdNetwork";
  static constexpr const char* CLOSED = "closed_AdNetwork";
  static constexpr const char* REWARDED = "rewarded_AdNetwork";
  static constexpr const char* VIDEO_STARTED = "videoStarted_AdNetwork";

  ~AdNetwork() override = default;

  // Answers whether the network is ready; nothing loads before a true answer.
  virtual bool init(const std::string& publisherId, double volume, bool muted, double scale,
                    bool personalized) = 0;
  // Starts a load of the unit's current ad unit; a loaded ad shows itself when show-on-load
  // is set.
  virtual void load(Kind kind) = 0;
  // Shows the ad loaded for that unit; nothing happens when none is loaded.
  virtual void show(Kind kind) = 0;

  void setAdUnit(Kind kind, std::string adUnitId) { units_[index(kind)].id = std::move(adUnitId); }
  const std::string& adUnit(Kind kind) const { return units_[index(kind)].id; }
  void setShowOnLoad(Kind kind, bool value) { units_[index(kind)].showOnLoad = value; }
  bool showOnLoad(Kind kind) const { return units_[index(kind)].showOnLoad; }

  // The kind an event of this bridge names (Interstitial for an event without one).
  static Kind kindOf(const velora::Event& event);

  // Tests install their fake here; nullptr brings back the desktop's simulated network.
  // Returns the factory it replaces, so a test can put it back.
  using Factory = std::function<std::shared_ptr<AdNetwork>()>;
  static Factory setFactory(Factory factory);
  // A new bridge from the installed factory.
  static std::shared_ptr<AdNetwork> create();

 protected:
  void report(const char* type, Kind kind);
  static int index(Kind kind) { return kind == Kind::RewardedVideo ? 1 : 0; }

 private:
  struct Unit {
    std::string id;
    bool showOnLoad = false;
  };
  std::array<Unit, 2> units_;
};

}  // namespace platform
