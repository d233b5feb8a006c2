/*
 * Runs one GET at a time and turns its reply into a LOADED or ERROR event. request_ holds the id
 * while a reply is awaited, and load and cancel both go by it. onResult stores the flag before
 * sending LOADED, so a listener can call isEea at once.
 */
#include "mainVelora/LocationRequest.h"

#include "BuildSettings.h"

namespace mainVelora {

LocationRequest::LocationRequest(platform::Http* http)
    : http_(http ? http : &platform::Http::defaultService()) {}

// The reply callback captures a bare this, so a pending request must be dropped before the object
// goes.
LocationRequest::~LocationRequest() { cancel(); }

std::string LocationRequest::endpointAddress() {
  return std::string("https://") + BuildSettings::AD_CONFIG_HOST + PATH;
}

void LocationRequest::load() {
  if (request_) return;
  request_ = http_->get(endpointAddress(), TIMEOUT_MS,
                        [this](const platform::HttpResult& r) { onResult(r); });
}

void LocationRequest::cancel() {
  if (!request_) return;
  http_->cancel(*request_);
  request_.reset();
}

std::optional<bool> LocationRequest::readAnswer(const nlohmann::json& answer) {
  if (!answer.is_object()) return std::nullopt;
  auto it = answer.find(EEA_MEMBER);
  if (it == answer.end() || it->is_null()) return std::nullopt;
  const nlohmann::json& v = *it;
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_number()) return v.get<double>() != 0;
  // Text counts by length alone: "false" and "0" both give true.
  if (v.is_string()) return !v.get_ref<const std::string&>().empty();
  // Arrays and objects, even empty ones, count as true.
  return true;
}

void LocationRequest::onResult(const platform::HttpResult& result) {
  // Cleared first, so a listener may call load again from within the event.
  request_.reset();
  std::optional<bool> flag;
  if (result.ok()) flag = readAnswer(result.json);
  if (!flag) {
    dispatchEventWith(ERROR);
    return;
  }
  eea_ = *flag;
  dispatchEventWith(LOADED);
}

std::shared_ptr<void> LocationRequest::keepAliveHandle() {
  // A listener may drop its last hold on the request while the event is delivered.
  return weak_from_this().lock();
}

}  // namespace mainVelora
