#pragma once
// The HTTP GET + JSON service: requests go out at once, results come on a later turn of the loop.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/HttpResult.h"

namespace velora {
class Timer;
}

namespace platform {

class Http {
 public:
  using RequestId = std::uint64_t;
  using Callback = std::function<void(const HttpResult&)>;
  static constexpr double DEFAULT_TIMEOUT_MS = 10000;
  // A body past this size is an error; no JSON document the game asks for comes near it.
  static constexpr std::size_t MAX_BODY_BYTES = 1 << 20;
  // A document nested deeper than this is an error, never a crash.
  static constexpr std::size_t MAX_JSON_DEPTH = 64;

  Http();
  virtual ~Http();
  Http(const Http&) = delete;
  Http& operator=(const Http&) = delete;

  // Sends a GET of url and reads the answer as JSON. done runs exactly once, on a later turn
  // of the loop (never inside this call), unless the request is cancelled first. Only https
  // goes out, except plain http to this machine itself. A timeout of 0 or less (or NaN) takes
  // the default.
  RequestId get(const std::string& url, double timeoutMs, Callback done);
  // Drops a request: its callback never runs. Unknown or finished ids are ignored.
  void cancel(RequestId id);
  // Requests whose callback has not run yet.
  std::size_t pendingCount() const { return pending_.size(); }

  // Whether get would send to this address.
  static bool isAllowedAddress(const std::string& url);

  // The service the game uses: the one set, or the device's network.
  static Http& defaultService();
  // Swaps the default (tests give a fake); nullptr goes back to the device's network.
  // Returns the one it replaces.
  static std::shared_ptr<Http> setDefault(std::shared_ptr<Http> service);

 protected:
  // Begins the transfer of an allowed address. The transport reports with finishTransfer or
  // failTransfer, at once or later.
  virtual void startTransfer(RequestId id, const std::string& url, double timeoutMs) = 0;
  // Drops a transfer still under way (time-out or cancel); no report follows.
  virtual void abortTransfer(RequestId id) = 0;

  void finishTransfer(RequestId id, long httpCode, std::string body);
  void failTransfer(RequestId id, std::string error);

 private:
  struct Pending {
    Callback done;
    std::shared_ptr<velora::Timer> timeout;
    bool inTransfer = false;
    bool finished = false;
  };
  // Records the result and hands it over on the next turn.
  void conclude(RequestId id, HttpResult result);
  void onTimeout(RequestId id);

  RequestId nextId_ = 0;
  std::map<RequestId, Pending> pending_;
  // Next-turn deliveries check it, so a destroyed service delivers nothing.
  std::shared_ptr<bool> alive_;
};

}  // namespace platform
