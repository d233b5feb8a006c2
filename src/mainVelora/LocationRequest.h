#pragma once
// Asks the ad service's location endpoint whether the device is in the EEA (or can't be told).
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/Http.h"
#include "velora/Event.h"

namespace mainVelora {

class LocationRequest : public velora::EventDispatcher,
                        public std::enable_shared_from_this<LocationRequest> {
 public:
  static constexpr const char* LOADED = "loadedLocationRequest";
  static constexpr const char* ERROR = "errorLocationRequest";
  static constexpr const char* PATH = "/getconfig/pubvendors";
  static constexpr const char* EEA_MEMBER = "is_request_in_eea_or_unknown";
  // The player waits on a blank screen meanwhile; past this the ads are not personalised.
  static constexpr double TIMEOUT_MS = 5000;

  // Asks through the given service, or the default one.
  explicit LocationRequest(platform::Http* http = nullptr);
  ~LocationRequest() override;

  // Sends the one GET; a second call while one is under way does nothing. Exactly one of
  // LOADED and ERROR follows, on a later turn.
  void load();
  // Drops the request under way: no event follows.
  void cancel();
  // True means in the EEA or location unknown; true until an answer says otherwise.
  bool isEea() const { return eea_; }

  static std::string endpointAddress();
  // The flag an answer gives: nothing when the answer is not an object, or its member is
  // missing or null; otherwise the member taken by truthiness.
  static std::optional<bool> readAnswer(const nlohmann::json& answer);

 protected:
  std::shared_ptr<void> keepAliveHandle() override;

 private:
  void onResult(const platform::HttpResult& result);

  platform::Http* http_;
  std::optional<platform::Http::RequestId> request_;
  bool eea_ = true;
};

}  // namespace mainVelora
