#pragma once
// The device's network: libcurl's multi interface, polled from the loop while transfers run.
#include <map>
#include <memory>
#include <string>

#include "platform/Http.h"

namespace velora {
class Timer;
}

namespace platform {

class CurlHttp : public Http {
 public:
  // How often the loop looks at the transfers under way.
  static constexpr double POLL_MS = 10;

  CurlHttp();
  ~CurlHttp() override;

  // Moves the transfers on and reports those that ended; waits up to waitMs for network
  // activity first (0: never waits). The loop calls it every POLL_MS while transfers run.
  void poll(int waitMs = 0);
  std::size_t transfersUnderWay() const { return transfers_.size(); }

 protected:
  void startTransfer(RequestId id, const std::string& url, double timeoutMs) override;
  void abortTransfer(RequestId id) override;

 private:
  struct Transfer;
  void removeTransfer(RequestId id);
  void updatePolling();

  void* multi_ = nullptr;
  std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
  // Made on the clock current when transfers begin and dropped when none is left, so the
  // service never holds on to a clock it outlives.
  std::unique_ptr<velora::Timer> pollTimer_;
  bool polling_ = false;
};

}  // namespace platform
