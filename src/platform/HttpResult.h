#pragma once
// What an HTTP GET of a JSON document gave: the document, or why there is none.
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

struct HttpResult {
  enum class Status {
    Ok,        // a 2xx answer whose body is JSON; `json` holds it
    Refused,   // the address was never sent: not https, or not a web address at all
    Failed,    // no answer: no network, unreachable, an input/output error, a non-2xx status
    TimedOut,  // no answer in time; the transfer was dropped
    BadJson,   // a 2xx answer whose body is not JSON
  };

  Status status = Status::Failed;
  // The answer's status code; 0 when none came.
  long httpCode = 0;
  std::string body;
  nlohmann::json json;
  // Why it failed, for a person reading a log.
  std::string error;

  bool ok() const { return status == Status::Ok; }
};

}  // namespace platform
