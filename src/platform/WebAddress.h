#pragma once
// A web address taken apart: its scheme and host, for the checks before anything is sent.
#include <optional>
#include <string>

namespace platform {

class WebAddress {
 public:
  // Nothing when the text is not an absolute address with a scheme and a host.
  static std::optional<WebAddress> parse(const std::string& text);

  // Lower case, as the parser gives them.
  const std::string& scheme() const { return scheme_; }
  const std::string& host() const { return host_; }

  bool isWeb() const { return scheme_ == "http" || scheme_ == "https"; }
  // This machine itself: localhost, 127.0.0.0/8 or [::1].
  bool isLoopback() const;
  // Under the reserved ".invalid" domain, which never resolves.
  bool isReservedInvalid() const;

 private:
  WebAddress(std::string scheme, std::string host)
      : scheme_(std::move(scheme)), host_(std::move(host)) {}
  std::string scheme_, host_;
};

}  // namespace platform
