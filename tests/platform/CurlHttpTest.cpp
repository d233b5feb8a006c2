// The device's network against sockets opened on this machine by the test itself.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/CurlHttp.h"
#include "velora/Clock.h"

namespace {

using platform::CurlHttp;
using platform::HttpResult;
using Status = HttpResult::Status;

// A listening socket on 127.0.0.1 with a port of the system's choice.
class LoopbackSocket {
 public:
  // The chain stops at the first step that fails, and the socket is then closed so that ok() is
  // false. getsockname() writes the chosen port back into the address, in network byte order,
  // hence ntohs().
  LoopbackSocket() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t len = sizeof a;
    if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        listen(fd_, 4) != 0 || getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
      close();
      return;
    }
    port_ = ntohs(a.sin_port);
  }
  ~LoopbackSocket() {
    // The thread uses the descriptor, so it is joined before the close; destroying a joinable
    // std::thread would also end the program. The join waits until a client has connected, so a
    // test that calls answerOnce() has to send a request.
    if (server_.joinable()) server_.join();
    close();
  }
  bool ok() const { return fd_ >= 0; }
  std::string url(const std::string& path = "/getconfig") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  // Answers one request with this raw response, on a thread, then hangs up.
  void answerOnce(std::string response) {
    server_ = std::thread([this, response = std::move(response)] {
      int c = accept(fd_, nullptr, nullptr);
      if (c < 0) return;
      std::string request;
      char buf[1024];
      // The blank line ends the request's headers. TCP may deliver them in several pieces, so
      // reading goes on until it is found, the client hangs up or an error occurs.
      while (request.find("\r\n\r\n") == std::string::npos) {
        ssize_t n = recv(c, buf, sizeof buf, 0);
        if (n <= 0) break;
        request.append(buf, static_cast<size_t>(n));
      }
      // Without MSG_NOSIGNAL, a client that has already hung up would raise SIGPIPE and kill the
      // test process.
      send(c, response.data(), response.size(), MSG_NOSIGNAL);
      ::close(c);
    });
  }
  void close() {
    if (fd_ >= 0) ::close(fd_);
    // The -1 makes a second close() harmless, as when the constructor has failed and the
    // destructor runs later.
    fd_ = -1;
  }

 private:
  int fd_ = -1;
  int port_ = 0;
  std::thread server_;
};

// Builds a complete raw answer; Content-Length is taken from the body, so the client knows where
// it ends.
std::string response(const std::string& status, const std::string& body) {
  return "HTTP/1.1 " + status +
         "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

struct CurlHttpFixture : ::testing::Test {
  CurlHttpFixture() { clock.makeCurrent(); }

  void send(const std::string& url, double timeoutMs = 5000) {
    // The result is only recorded here; it arrives once the network has been polled and the clock
    // given a turn.
    http.get(url, timeoutMs, [this](const HttpResult& r) { results.push_back(r); });
  }
  // Waits on the network (not on time) until the result is handed over; bounded.
  void pumpUntilAnswered() {
    // At 25 ms a poll, 400 rounds give up after about ten seconds. Advancing by 0 hands over
    // finished results without moving the loop's time, so a slow machine cannot set off the
    // time-out.
    for (int i = 0; i < 400 && results.empty(); ++i) {
      http.poll(25);
      clock.advance(0);
    }
  }

  velora::Clock clock;
  CurlHttp http;
  std::vector<HttpResult> results;
};

TEST_F(CurlHttpFixture, ReadsTheJsonOfAnAnswer) {
  LoopbackSocket server;
  ASSERT_TRUE(server.ok());
  server.answerOnce(response("200 OK", R"({"is_request_in_eea_or_unknown": false})"));
  send(server.url());
  EXPECT_EQ(http.transfersUnderWay(), 1u);
  pumpUntilAnswered();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].status, Status::Ok) << results[0].error;
  EXPECT_EQ(results[0].json["is_request_in_eea_or_unknown"], false);
  EXPECT_EQ(http.transfersUnderWay(), 0u);
}

// The 503 answer carries valid JSON, so the case shows that the status decides before the body
// does.
TEST_F(CurlHttpFixture, ErrorStatusAndBadBodyAreErrors) {
  struct Case {
    std::string response;
    Status status;
    long code;
  } cases[] = {
      {response("503 Service Unavailable", R"({"is_request_in_eea_or_unknown": false})"),
       Status::Failed, 503},
      {response("200 OK", "not json"), Status::BadJson, 200},
  };
  for (const Case& c : cases) {
    results.clear();
    LoopbackSocket server;
    ASSERT_TRUE(server.ok());
    server.answerOnce(c.response);
    send(server.url());
    pumpUntilAnswered();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].status, c.status);
    EXPECT_EQ(results[0].httpCode, c.code);
  }
}

TEST_F(CurlHttpFixture, ServerThatNeverAnswersTimesOutOnTheLoopClock) {
  // The kernel completes the connection; nobody ever reads or writes.
  LoopbackSocket server;
  ASSERT_TRUE(server.ok());
  send(server.url(), 5000);
  // Gives the transfer a turn without waiting for the network.
  http.poll(0);
  // The time-out follows the loop's clock and not real time, so the five seconds pass at once:
  // nothing at 4999, the result at 5000.
  clock.advance(4999);
  EXPECT_TRUE(results.empty());
  clock.advance(1);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].status, Status::TimedOut);
  EXPECT_EQ(http.transfersUnderWay(), 0u);
}

TEST_F(CurlHttpFixture, ClosedPortFails) {
  std::string url;
  {
    // Binding and then closing yields a port that was free a moment ago and has no listener. Only
    // the address outlives this block.
    LoopbackSocket server;
    ASSERT_TRUE(server.ok());
    url = server.url();
  }
  send(url);
  pumpUntilAnswered();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].status, Status::Failed);
}

TEST_F(CurlHttpFixture, ReservedInvalidHostFailsOnTheNextTurnWithoutNetwork) {
  // The .invalid domain is reserved and never resolves, so no transfer is started. The failure
  // still waits for the next turn and is not reported inside get().
  send("https://ads-config.invalid/getconfig/pubvendors");
  EXPECT_EQ(http.transfersUnderWay(), 0u);
  EXPECT_TRUE(results.empty());
  clock.advance(0);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].status, Status::Failed);
}

}  // namespace
