// The HTTP GET + JSON service through its scripted network: address checks, JSON reading,
// time-outs, cancelling and delivery on a later turn.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/FakeHttp.h"
#include "platform/Http.h"
#include "support/GlobalsGuard.h"
#include "velora/Clock.h"

namespace {

using platform::FakeHttp;
using platform::Http;
using platform::HttpResult;
using Status = HttpResult::Status;

// The scripted network stands in for the real one and the test moves the clock, so each test
// decides exactly when an answer or a time-out falls due.
struct HttpFixture : ::testing::Test {
  HttpFixture() { clock.makeCurrent(); }

  // Sends one GET and records what comes back.
  Http::RequestId send(const std::string& url = "https://example.test/config",
                       double timeoutMs = 3000) {
    return http.get(url, timeoutMs, [this](const HttpResult& r) { results.push_back(r); });
  }

  velora::Clock clock;
  FakeHttp http;
  std::vector<HttpResult> results;
};

// The scheme is matched without regard to case, and plain http is accepted only when the whole
// host is a loopback name or address. Spaces and line breaks are refused, since a line break could
// add headers to the request.
TEST(HttpAddress, OnlyHttpsGoesOutExceptToThisMachine) {
  struct Case {
    const char* url;
    bool allowed;
  } cases[] = {
      {"https://example.test/getconfig", true},
      {"HTTPS://Example.Test/x", true},
      {"http://example.test/getconfig", false},
      {"http://127.0.0.1:8080/x", true},
      {"http://localhost/x", true},
      {"http://[::1]:9/x", true},
      // A name that merely starts like a loopback address is somebody else's machine.
      {"http://127.0.0.1.example.test/x", false},
      {"http://localhost.example.test/x", false},
      {"ftp://example.test/file", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"example.test/getconfig", false},
      {"https://", false},
      {"https://exa mple.test/", false},
      {"https://example.test/\r\nX-Injected: 1", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Http::isAllowedAddress(c.url), c.allowed) << c.url;
}

TEST_F(HttpFixture, RefusedAddressIsReportedOnALaterTurnAndNeverSent) {
  send("http://example.test/config");
  EXPECT_TRUE(results.empty());  // never inside the call
  clock.advance(0);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].status, Status::Refused);
  // The refusal happens before the network is asked, so the fake has no record of the address.
  EXPECT_TRUE(http.requests().empty());
  EXPECT_EQ(http.pendingCount(), 0u);
}

TEST_F(HttpFixture, ImmediateAnswerStillWaitsForTheNextTurn) {
  http.respond(R"({"is_request_in_eea_or_unknown": true})");
  send();
  EXPECT_TRUE(results.empty());
  // A request counts as pending until its callback has run, even if its answer is already there.
  EXPECT_EQ(http.pendingCount(), 1u);
  clock.advance(0);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].ok());
  EXPECT_EQ(results[0].httpCode, 200);
  EXPECT_EQ(results[0].json["is_request_in_eea_or_unknown"], true);
  EXPECT_EQ(http.requests(), std::vector<std::string>{"https://example.test/config"});
  EXPECT_EQ(http.pendingCount(), 0u);
}

// A status outside 2xx or an oversized body fails whatever the body says. Otherwise the whole body
// must be one JSON value within the depth limit; brackets inside strings, even after an escaped
// quote, do not add depth.
TEST_F(HttpFixture, BodyAndStatusDecideTheResult) {
  struct Case {
    const char* name;
    std::string body;
    long code;
    Status status;
  } cases[] = {
      {"object", R"({"a": 1})", 200, Status::Ok},
      {"any JSON value is JSON", "[1, 2]", 200, Status::Ok},
      {"2xx other than 200", R"({"a": 1})", 203, Status::Ok},
      {"not JSON", "<html>oops</html>", 200, Status::BadJson},
      {"cut off", R"({"a": )", 200, Status::BadJson},
      {"empty", "", 200, Status::BadJson},
      {"trailing rubbish", R"({"a": 1} x)", 200, Status::BadJson},
      {"nesting at the limit",
       std::string(Http::MAX_JSON_DEPTH, '[') + std::string(Http::MAX_JSON_DEPTH, ']'), 200,
       Status::Ok},
      {"hostile nesting", std::string(100000, '[') + std::string(100000, ']'), 200,
       Status::BadJson},
      {"brackets inside strings do not count", R"({"s": ")" + std::string(1000, '[') + R"(\"{"})",
       200, Status::Ok},
      {"error page with JSON", R"({"is_request_in_eea_or_unknown": false})", 404, Status::Failed},
      {"server error", R"({"a": 1})", 500, Status::Failed},
      {"redirect not followed", "", 302, Status::Failed},
      {"too large", std::string(Http::MAX_BODY_BYTES + 1, ' '), 200, Status::Failed},
  };
  for (const Case& c : cases) {
    results.clear();
    http.respond(c.body, c.code);
    send();
    clock.advance(0);
    ASSERT_EQ(results.size(), 1u) << c.name;
    EXPECT_EQ(results[0].status, c.status) << c.name << ": " << results[0].error;
    // The status code is reported for failures too: the oversized body is Failed, yet keeps its
    // 200.
    EXPECT_EQ(results[0].httpCode, c.code) << c.name;
    if (c.status != Status::Ok) {
      EXPECT_FALSE(results[0].error.empty()) << c.name;
    }
  }
}

TEST_F(HttpFixture, NetworkFailureIsAFailedResult) {
  http.fail("could not resolve host");
  send();
  clock.advance(0);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].status, Status::Failed);
  // No answer arrived, so there is no status code, and the network's own message is passed on as
  // the error.
  EXPECT_EQ(results[0].httpCode, 0);
  EXPECT_EQ(results[0].error, "could not resolve host");
}

TEST_F(HttpFixture, SilenceTimesOutAtTheGivenTimeAndDropsTheTransfer) {
  http.stayUnanswered();
  send("https://example.test/config", 3000);
  clock.advance(2999);
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(http.transfersUnderWay(), 1u);
  clock.advance(1);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].status, Status::TimedOut);
  EXPECT_EQ(http.transfersUnderWay(), 0u);
  // Timing out also aborts the transfer, so it cannot deliver later; the long advance below
  // confirms that there is still just one result.
  EXPECT_EQ(http.abortedCount(), 1u);
  clock.advance(60000);
  EXPECT_EQ(results.size(), 1u);
}

// A tie goes to the time-out: with a limit of 3000 ms, an answer at 2999 is Ok and one at exactly
// 3000 is TimedOut.
TEST_F(HttpFixture, AnswerRacingTheTimeOut) {
  struct Case {
    double answerAfterMs;
    Status status;
  } cases[] = {{2999, Status::Ok}, {3000, Status::TimedOut}, {5000, Status::TimedOut}};
  for (const Case& c : cases) {
    results.clear();
    http.respond("{}", 200, c.answerAfterMs);
    send("https://example.test/config", 3000);
    clock.advance(10000);
    // Exactly one result, whichever came first.
    ASSERT_EQ(results.size(), 1u) << c.answerAfterMs;
    EXPECT_EQ(results[0].status, c.status) << c.answerAfterMs;
  }
  EXPECT_EQ(http.transfersUnderWay(), 0u);
}

TEST_F(HttpFixture, TimeOutThatIsNotPositiveTakesTheDefault) {
  // NaN is listed because every ordered comparison with it is false: a test such as t <= 0 would
  // let it through as a valid time-out.
  for (double t : {0.0, -5.0, std::nan("")}) {
    results.clear();
    http.stayUnanswered();
    send("https://example.test/config", t);
    clock.advance(Http::DEFAULT_TIMEOUT_MS - 1);
    EXPECT_TRUE(results.empty()) << t;
    clock.advance(1);
    ASSERT_EQ(results.size(), 1u) << t;
    EXPECT_EQ(results[0].status, Status::TimedOut);
  }
}

TEST_F(HttpFixture, CancelledRequestNeverCallsBack) {
  // Under way, and already answered but not yet handed over.
  http.respond("{}", 200, 500);
  auto underWay = send();
  http.respond("{}");
  auto answered = send();
  http.cancel(underWay);
  http.cancel(answered);
  http.cancel(12345);  // unknown ids are ignored
  // Only the first request still had a transfer to abort; the second was already answered and
  // merely lost its delivery.
  EXPECT_EQ(http.abortedCount(), 1u);
  clock.advance(10000);
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(http.pendingCount(), 0u);
}

// The callback runs while the service is delivering, so the service has to accept a new request at
// that point. Scripted answers are used up in order.
TEST_F(HttpFixture, CallbackMaySendTheNextRequest) {
  http.respond(R"({"n": 1})");
  http.respond(R"({"n": 2})");
  http.get("https://example.test/1", 3000, [this](const HttpResult& r) {
    results.push_back(r);
    send("https://example.test/2");
  });
  clock.advance(0);
  // The second request was sent during this turn, and its answer waits for the next one although
  // it is ready at once.
  ASSERT_EQ(results.size(), 1u);
  clock.advance(0);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[1].json["n"], 2);
}

// Leaves one request answered but not delivered and one without an answer when the service is
// destroyed. Neither may call back, even though the clock outlives the service and runs past both
// time-outs.
TEST(HttpLifetime, DestroyedServiceDeliversNothing) {
  velora::Clock clock;
  clock.makeCurrent();
  int calls = 0;
  {
    FakeHttp http;
    http.respond("{}");
    http.get("https://example.test/", 3000, [&](const HttpResult&) { ++calls; });
    http.stayUnanswered();
    http.get("https://example.test/", 3000, [&](const HttpResult&) { ++calls; });
  }
  clock.advance(10000);
  EXPECT_EQ(calls, 0);
}

TEST(HttpDefault, SwapsAndGoesBack) {
  // Puts the global default service back at the end, so that other tests are not affected.
  testsupport::GlobalsGuard globals;
  auto fake = std::make_shared<FakeHttp>();
  Http::setDefault(fake);
  EXPECT_EQ(&Http::defaultService(), fake.get());
  // setDefault() returns the service it replaces, and null brings back a default that is not the
  // fake.
  EXPECT_EQ(Http::setDefault(nullptr), fake);
  EXPECT_NE(&Http::defaultService(), fake.get());
}

}  // namespace
