/*
 * Takes each GET from an address check to at most one callback. get records a Pending entry, then
 * starts the time-out and the transfer; the first of finishTransfer, failTransfer and onTimeout to
 * arrive goes to conclude, which marks the entry finished and posts the delivery. The entry stays
 * in pending_ until that delivery, so later reports are ignored and cancel can still silence the
 * callback.
 */
#include "platform/Http.h"

#include <cmath>
#include <utility>

#include "platform/CurlHttp.h"
#include "platform/WebAddress.h"
#include "velora/Clock.h"
#include "velora/Timer.h"

namespace platform {

namespace {
std::shared_ptr<Http>& defaultSlot() {
  static std::shared_ptr<Http> slot;
  return slot;
}

// The deepest nesting of arrays and objects in a JSON text, strings skipped. Copying a parsed
// document recurses once per level, so a deep one could take the whole stack.
std::size_t nestingDepth(const std::string& text) {
  std::size_t depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // The text {"a":[1,"["]} gives 2: the brace and the first bracket count, the bracket inside
      // the string does not.
      if (++depth > deepest) deepest = depth;
    } else if ((c == ']' || c == '}') && depth > 0) {
      // The depth test above keeps a stray closing bracket from wrapping the unsigned count below
      // zero.
      --depth;
    }
  }
  return deepest;
}
}  // namespace

Http::Http() : alive_(std::make_shared<bool>(true)) {}

Http::~Http() {
  // Deliveries already posted hold a weak pointer to this flag, so they see it expire and leave
  // the dead object alone. The timers are stopped because their handlers capture this.
  alive_.reset();
  for (auto& [id, p] : pending_)
    if (p.timeout) p.timeout->stop();
}

bool Http::isAllowedAddress(const std::string& url) {
  auto address = WebAddress::parse(url);
  if (!address) return false;
  if (address->scheme() == "https") return true;
  // Plain http passes for a loopback host only; any other scheme is refused, as is text that does
  // not parse.
  return address->scheme() == "http" && address->isLoopback();
}

Http::RequestId Http::get(const std::string& url, double timeoutMs, Callback done) {
  RequestId id = ++nextId_;
  Pending& p = pending_[id];
  p.done = std::move(done);
  // A refusal goes through conclude as well, so the caller has the id in hand before its callback
  // runs.
  if (!isAllowedAddress(url)) {
    HttpResult refused;
    refused.status = HttpResult::Status::Refused;
    refused.error = "not an https address: " + url;
    conclude(id, std::move(refused));
    return id;
  }
  // The negated comparison catches NaN along with 0 and negatives; isfinite catches infinity.
  if (!(timeoutMs > 0) || !std::isfinite(timeoutMs)) timeoutMs = DEFAULT_TIMEOUT_MS;
  p.timeout = std::make_shared<velora::Timer>(timeoutMs, 1);
  p.timeout->on(velora::Timer::TIMER_COMPLETE, [this, id](velora::Event&) { onTimeout(id); });
  p.timeout->start();
  // Set before the call because a transport may report from inside startTransfer. Set afterwards,
  // it would mark an answered request as still in transfer, and a cancel would then abort a
  // transfer that is over.
  p.inTransfer = true;
  startTransfer(id, url, timeoutMs);
  return id;
}

void Http::cancel(RequestId id) {
  auto it = pending_.find(id);
  if (it == pending_.end()) return;
  if (it->second.inTransfer) {
    it->second.inTransfer = false;
    abortTransfer(id);
  }
  if (it->second.timeout) it->second.timeout->stop();
  // This also works between conclude and delivery: the posted closure then finds no entry and
  // returns.
  pending_.erase(it);
}

void Http::finishTransfer(RequestId id, long httpCode, std::string body) {
  auto it = pending_.find(id);
  if (it == pending_.end() || it->second.finished) return;
  it->second.inTransfer = false;
  HttpResult r;
  r.httpCode = httpCode;
  // A body of exactly 1048576 bytes still passes. One byte more fails, and the body is not kept in
  // the result.
  if (body.size() > MAX_BODY_BYTES) {
    r.status = HttpResult::Status::Failed;
    r.error = "answer too large";
  } else if (httpCode < 200 || httpCode > 299) {
    // An error page is not the document asked for, whatever it holds.
    r.status = HttpResult::Status::Failed;
    r.error = "status " + std::to_string(httpCode);
    r.body = std::move(body);
  } else if (nestingDepth(body) > MAX_JSON_DEPTH) {
    // Depth 64 passes and 65 stops here, before the parser builds a document that would be costly
    // to copy.
    r.status = HttpResult::Status::BadJson;
    r.error = "the answer nests too deep";
    r.body = std::move(body);
  } else {
    // With exceptions off, bad text comes back as a discarded value, which is swapped for a plain
    // null below.
    r.json = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
    if (r.json.is_discarded()) {
      r.status = HttpResult::Status::BadJson;
      r.json = nullptr;
      r.error = "the answer is not JSON";
    } else {
      r.status = HttpResult::Status::Ok;
    }
    r.body = std::move(body);
  }
  conclude(id, std::move(r));
}

void Http::failTransfer(RequestId id, std::string error) {
  auto it = pending_.find(id);
  if (it == pending_.end() || it->second.finished) return;
  it->second.inTransfer = false;
  HttpResult r;
  r.status = HttpResult::Status::Failed;
  r.error = std::move(error);
  conclude(id, std::move(r));
}

void Http::onTimeout(RequestId id) {
  auto it = pending_.find(id);
  if (it == pending_.end() || it->second.finished) return;
  if (it->second.inTransfer) {
    // Cleared before the abort, so the entry no longer claims a transfer by the time conclude
    // runs.
    it->second.inTransfer = false;
    abortTransfer(id);
  }
  HttpResult r;
  r.status = HttpResult::Status::TimedOut;
  r.error = "no answer in time";
  conclude(id, std::move(r));
}

void Http::conclude(RequestId id, HttpResult result) {
  auto it = pending_.find(id);
  if (it == pending_.end() || it->second.finished) return;
  // Set now rather than at delivery, so a second report arriving in between cannot post another
  // callback.
  it->second.finished = true;
  // The timer may be the one firing now: it is released on the next turn, not here.
  std::shared_ptr<velora::Timer> timer = std::move(it->second.timeout);
  if (timer) timer->stop();
  std::weak_ptr<bool> alive = alive_;
  velora::Clock::current().callLater(
      [this, alive, id, result = std::move(result), timer = std::move(timer)]() mutable {
        // Released first, so the timer goes even when the service is gone or the request was
        // cancelled.
        timer.reset();
        if (alive.expired()) return;
        auto found = pending_.find(id);
        if (found == pending_.end() || !found->second.finished) return;
        Callback done = std::move(found->second.done);
        // The callback was moved out and the entry erased before the call, so the callback may
        // start or cancel requests freely, and pendingCount no longer includes this one. Nothing
        // touches the service after it returns.
        pending_.erase(found);
        if (done) done(result);
      });
}

Http& Http::defaultService() {
  auto& slot = defaultSlot();
  // Built on first use, and again on the next call after setDefault(nullptr) has emptied the slot.
  if (!slot) slot = std::make_shared<CurlHttp>();
  return *slot;
}

std::shared_ptr<Http> Http::setDefault(std::shared_ptr<Http> service) {
  return std::exchange(defaultSlot(), std::move(service));
}

}  // namespace platform
