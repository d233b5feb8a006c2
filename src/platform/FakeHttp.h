#pragma once
// A scripted network for tests and shots: answers are given in request order, after a delay.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Http.h"

namespace velora {
class Timer;
}

namespace platform {

class FakeHttp : public Http {
 public:
  struct Answer {
    enum class Kind { Body, Failure, Silence } kind = Kind::Body;
    long httpCode = 200;
    std::string body;
    std::string error;
    // Virtual time before the answer comes; 0 answers on the next turn.
    double delayMs = 0;
  };

  FakeHttp();
  ~FakeHttp() override;

  // Queues the answer of the next request that has none yet.
  void respond(std::string body, long httpCode = 200, double delayMs = 0);
  void fail(std::string error = "no network", double delayMs = 0);
  // The next request never hears back (until its time-out).
  void stayUnanswered();

  // Every address asked for, allowed or not, in order.
  const std::vector<std::string>& requests() const { return requests_; }
  // Transfers begun and not yet answered, aborted or timed out.
  std::size_t transfersUnderWay() const { return underWay_.size(); }
  std::size_t abortedCount() const { return aborted_; }

 protected:
  void startTransfer(RequestId id, const std::string& url, double timeoutMs) override;
  void abortTransfer(RequestId id) override;

 private:
  void deliver(RequestId id, const Answer& answer);

  std::deque<Answer> script_;
  std::vector<std::string> requests_;
  std::map<RequestId, std::unique_ptr<velora::Timer>> underWay_;
  std::size_t aborted_ = 0;
};

}  // namespace platform
