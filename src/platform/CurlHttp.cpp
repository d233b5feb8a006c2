/*
 * Carries out HTTP transfers through one libcurl multi handle, driven by a timer on the loop.
 * startTransfer files an easy handle in transfers_ under its id, poll moves them all on and passes
 * ended ones to finishTransfer or failTransfer, and abortTransfer takes one out without a report.
 * updatePolling keeps the timer running while transfers_ has entries, so it is called after
 * entries are added or removed.
 */
#include "platform/CurlHttp.h"

#include <curl/curl.h>

#include <cstdint>

#include "platform/WebAddress.h"
#include "velora/Timer.h"

namespace platform {

struct CurlHttp::Transfer {
  CURL* easy = nullptr;
  std::string body;
  bool tooLarge = false;
  // The easy handle must have left the multi handle before this cleanup; removeTransfer and the
  // CurlHttp destructor keep that order.
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
  }
};

namespace {

size_t collectBody(char* data, size_t size, size_t count, void* user) {
  auto* body = static_cast<std::string*>(user);
  size_t n = size * count;
  // Returning less than given makes curl end the transfer with a write error.
  if (body->size() + n > Http::MAX_BODY_BYTES) return 0;
  body->append(data, n);
  return n;
}

CURLM* asMulti(void* m) { return static_cast<CURLM*>(m); }

}  // namespace

CurlHttp::CurlHttp() {
  // The global setup runs once per process; if it fails, multi_ stays null and startTransfer fails
  // its requests.
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (initialised) multi_ = curl_multi_init();
}

CurlHttp::~CurlHttp() {
  // Before the base class: its pending requests need no more transport.
  for (auto& [id, t] : transfers_) curl_multi_remove_handle(asMulti(multi_), t->easy);
  transfers_.clear();
  pollTimer_.reset();
  if (multi_) curl_multi_cleanup(asMulti(multi_));
}

void CurlHttp::startTransfer(RequestId id, const std::string& url, double timeoutMs) {
  if (!multi_) return failTransfer(id, "the network library could not start");
  auto address = WebAddress::parse(url);
  if (address && address->isReservedInvalid())
    return failTransfer(id, "the host " + address->host() + " never resolves");

  auto t = std::make_unique<Transfer>();
  t->easy = curl_easy_init();
  if (!t->easy) return failTransfer(id, "no transfer handle");
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect is not followed: a 302 is reported as the result, with its own status.
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  // The same limit in real time, in case the loop's clock is held back by a stall.
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs));
  // Refuses a body whose announced length is over the limit; collectBody stops one that passes it
  // unannounced.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MAX_BODY_BYTES));
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, collectBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t->body);
  // The id itself is stored as the pointer value, and poll casts it back to find the entry.
  curl_easy_setopt(e, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<uintptr_t>(id)));
  if (curl_multi_add_handle(asMulti(multi_), e) != CURLM_OK)
    return failTransfer(id, "the transfer could not be queued");
  transfers_[id] = std::move(t);
  updatePolling();
}

void CurlHttp::abortTransfer(RequestId id) {
  removeTransfer(id);
  updatePolling();
}

void CurlHttp::removeTransfer(RequestId id) {
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  curl_multi_remove_handle(asMulti(multi_), it->second->easy);
  transfers_.erase(it);
}

void CurlHttp::updatePolling() {
  bool wanted = !transfers_.empty();
  // Acts only when going between no transfers and some, so a second transfer doesn't restart the
  // timer.
  if (wanted == polling_) return;
  polling_ = wanted;
  if (wanted) {
    pollTimer_ = std::make_unique<velora::Timer>(POLL_MS, 0);
    pollTimer_->on(velora::Timer::TIMER, [this](velora::Event&) { poll(0); });
    pollTimer_->start();
  } else if (pollTimer_) {
    // Possibly inside the timer's own tick: stop it now, drop it when transfers begin again.
    pollTimer_->stop();
  }
}

void CurlHttp::poll(int waitMs) {
  if (!multi_ || transfers_.empty()) return;
  CURLM* m = asMulti(multi_);
  if (waitMs > 0) curl_multi_poll(m, nullptr, 0, waitMs, nullptr);
  int running = 0;
  curl_multi_perform(m, &running);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(m, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    void* priv = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
    auto id = static_cast<RequestId>(reinterpret_cast<uintptr_t>(priv));
    auto it = transfers_.find(id);
    if (it == transfers_.end()) continue;
    // The result, status and body are taken before removeTransfer, after which neither msg nor the
    // easy handle may be used.
    CURLcode code = msg->data.result;
    long status = 0;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &status);
    std::string body = std::move(it->second->body);
    // The entry goes before the report, so a callback that starts or aborts a transfer finds the
    // map up to date.
    removeTransfer(id);
    // CURLE_OK means only that the exchange completed: a 404 also goes to finishTransfer, with its
    // status.
    if (code == CURLE_OK)
      finishTransfer(id, status, std::move(body));
    else
      failTransfer(id, curl_easy_strerror(code));
  }
  // removeTransfer leaves the timer alone, so this stops it once the last entry has gone.
  updatePolling();
}

}  // namespace platform
