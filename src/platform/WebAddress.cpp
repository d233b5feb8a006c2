/*
 * Takes an address apart with libcurl's URL parser, keeps the lower-cased scheme and host, and
 * classifies the host by its text alone, with no name lookup.
 */
#include "platform/WebAddress.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace platform {

namespace {

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The size check comes first because the subtraction would wrap around for a shorter s.
bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// libcurl allocates the text, so it is copied and then released with curl_free.
std::optional<std::string> part(CURLU* url, CURLUPart which) {
  char* text = nullptr;
  if (curl_url_get(url, which, &text, 0) != CURLUE_OK || !text) return std::nullopt;
  std::string out(text);
  curl_free(text);
  return out;
}

}  // namespace

std::optional<WebAddress> WebAddress::parse(const std::string& text) {
  // Control characters and spaces never belong in an address we send or open.
  for (unsigned char c : text)
    if (c <= 0x20 || c == 0x7f) return std::nullopt;
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
  if (!url) return std::nullopt;
  // Only absolute addresses: no guessed scheme.
  if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
    return std::nullopt;
  // The flag above also admits schemes libcurl doesn't support; isWeb() is what narrows them to
  // http and https.
  auto scheme = part(url.get(), CURLUPART_SCHEME);
  auto host = part(url.get(), CURLUPART_HOST);
  if (!scheme || !host || host->empty()) return std::nullopt;
  return WebAddress(lower(*scheme), lower(*host));
}

bool WebAddress::isLoopback() const {
  if (host_ == "localhost" || host_ == "[::1]") return true;
  // 127.x.y.z written as four decimal parts.
  if (host_.rfind("127.", 0) != 0) return false;
  int dots = 0;
  for (char c : host_) {
    if (c == '.')
      ++dots;
    else if (!std::isdigit(static_cast<unsigned char>(c)))
      return false;
  }
  return dots == 3;
}

bool WebAddress::isReservedInvalid() const {
  // One trailing dot is dropped, so "shop.invalid." matches like "shop.invalid", while
  // "notinvalid" lacks the dot and doesn't.
  std::string h = endsWith(host_, ".") ? host_.substr(0, host_.size() - 1) : host_;
  return h == "invalid" || endsWith(h, ".invalid");
}

}  // namespace platform
