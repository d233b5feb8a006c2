// The location request: reading the endpoint's answer and the one event that follows.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mainVelora/LocationRequest.h"
#include "platform/FakeHttp.h"
#include "velora/Clock.h"

namespace {

using mainVelora::LocationRequest;

// Numbers other than zero, non-empty strings and all arrays and objects count as true, so the
// string "false" is true and [] is too. A null or missing member, or a root that is not an object,
// gives no value at all, which is different from false.
TEST(LocationAnswer, MemberIsReadByTruthiness) {
  struct Case {
    const char* json;
    std::optional<bool> flag;
  } cases[] = {
      {R"({"is_request_in_eea_or_unknown": true})", true},
      {R"({"is_request_in_eea_or_unknown": false})", false},
      {R"({"is_request_in_eea_or_unknown": 1})", true},
      {R"({"is_request_in_eea_or_unknown": 0})", false},
      {R"({"is_request_in_eea_or_unknown": 0.0})", false},
      {R"({"is_request_in_eea_or_unknown": -0.5})", true},
      {R"({"is_request_in_eea_or_unknown": "false"})", true},
      {R"({"is_request_in_eea_or_unknown": ""})", false},
      {R"({"is_request_in_eea_or_unknown": []})", true},
      {R"({"is_request_in_eea_or_unknown": {}})", true},
      {R"({"other": 1, "is_request_in_eea_or_unknown": false})", false},
      {R"({"is_request_in_eea_or_unknown": null})", std::nullopt},
      {R"({"is_request_in_eea_or_unknown_": true})", std::nullopt},
      {R"({})", std::nullopt},
      {R"(true)", std::nullopt},
      {R"([{"is_request_in_eea_or_unknown": true}])", std::nullopt},
      {R"("is_request_in_eea_or_unknown")", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LocationRequest::readAnswer(nlohmann::json::parse(c.json)), c.flag) << c.json;
}

TEST(LocationAnswer, EndpointIsHttpsAtTheVendorConfigurationPath) {
  std::string a = LocationRequest::endpointAddress();
  EXPECT_EQ(a.rfind("https://", 0), 0u) << a;
  EXPECT_EQ(a.substr(a.size() - std::string("/getconfig/pubvendors").size()),
            "/getconfig/pubvendors");
  // The service would refuse an address that fails this check and never send the request.
  EXPECT_TRUE(platform::Http::isAllowedAddress(a));
}

// Records both event types in one list, in order of arrival, so a wrong, second or late event
// makes the comparison fail.
struct LocationFixture : ::testing::Test {
  LocationFixture() {
    clock.makeCurrent();
    request = std::make_shared<LocationRequest>(&http);
    for (const char* type : {LocationRequest::LOADED, LocationRequest::ERROR})
      request->on(type, [this](velora::Event& e) { events.push_back(e.type()); });
  }
  velora::Clock clock;
  platform::FakeHttp http;
  std::shared_ptr<LocationRequest> request;
  std::vector<std::string> events;
};

TEST_F(LocationFixture, AnswerSetsTheFlagAndSendsLoadedOnce) {
  http.respond(R"({"is_request_in_eea_or_unknown": false})");
  EXPECT_TRUE(request->isEea());  // until told otherwise
  request->load();
  request->load();  // one request at a time
  EXPECT_TRUE(events.empty());
  // Runs well past the time-out, to show that no ERROR follows once the answer has come.
  clock.advance(LocationRequest::TIMEOUT_MS * 2);
  EXPECT_EQ(events, std::vector<std::string>{LocationRequest::LOADED});
  EXPECT_FALSE(request->isEea());
  // A single entry proves that the second load() sent nothing.
  EXPECT_EQ(http.requests(), std::vector<std::string>{LocationRequest::endpointAddress()});
}

TEST_F(LocationFixture, EveryFailureSendsErrorOnceAndKeepsTheFlag) {
  struct Case {
    const char* name;
    // The lambdas capture nothing, so they convert to plain function pointers.
    void (*script)(platform::FakeHttp&);
  } cases[] = {
      {"no network", [](platform::FakeHttp& h) { h.fail("no network"); }},
      {"not JSON", [](platform::FakeHttp& h) { h.respond("<html></html>"); }},
      {"not an object", [](platform::FakeHttp& h) { h.respond("[true]"); }},
      {"member missing", [](platform::FakeHttp& h) { h.respond(R"({"x": false})"); }},
      {"member null",
       [](platform::FakeHttp& h) { h.respond(R"({"is_request_in_eea_or_unknown": null})"); }},
      {"error status",
       [](platform::FakeHttp& h) { h.respond(R"({"is_request_in_eea_or_unknown": false})", 500); }},
      {"no answer", [](platform::FakeHttp& h) { h.stayUnanswered(); }},
  };
  for (const Case& c : cases) {
    // All cases share one request object, so this also checks that load() works again after an
    // error.
    events.clear();
    c.script(http);
    request->load();
    // The two steps add up to exactly TIMEOUT_MS, which is when the unanswered case must report
    // its error.
    clock.advance(LocationRequest::TIMEOUT_MS - 1);
    clock.advance(1);
    EXPECT_EQ(events, std::vector<std::string>{LocationRequest::ERROR}) << c.name;
    // The flag keeps its initial true. The "error status" case carries a false in its body, which
    // must not be read when the status is 500.
    EXPECT_TRUE(request->isEea()) << c.name;
  }
}

TEST_F(LocationFixture, ListenerMayDropTheRequestDuringItsEvent) {
  http.respond(R"({"is_request_in_eea_or_unknown": true})");
  // Registered after the fixture's recording listener, which is why the event is still counted.
  // The reset drops the fixture's pointer while the request is sending the event, so the request
  // must not depend on that pointer to finish.
  request->on(LocationRequest::LOADED, [this](velora::Event&) { request.reset(); });
  request->load();
  clock.advance(1);
  EXPECT_EQ(request, nullptr);
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(LocationFixture, RequestDestroyedBeforeTheAnswerHearsNothing) {
  // The answer is due after 100 ms but the request goes away at once. Its destruction has to
  // cancel the transfer, or the answer would reach a dead object; the abort count below shows that
  // it does.
  http.respond(R"({"is_request_in_eea_or_unknown": true})", 200, 100);
  request->load();
  request.reset();
  clock.advance(1000);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(http.pendingCount(), 0u);
  EXPECT_EQ(http.abortedCount(), 1u);
}

}  // namespace
