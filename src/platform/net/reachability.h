#pragma once

#include <string>

namespace geo {

// Whether a host answers. A plain ping needs a privilege that most users lack, so the time to
// open a TCP connection stands in for it.
struct Reachability {
  enum class Status { Reached, NoAnswer, Error };
  Status status = Status::Error;
  double milliseconds = 0;  // for Reached
  std::string error;        // for Error: what went wrong
};

// Connects to host:port and closes at once; gives up after timeout_ms. Blocks the caller.
Reachability CheckReachable(const std::string& host, int port, int timeout_ms);

// The host and port of an http or https URL ("https://api.example.cn:8443/v1"); port 0 when the
// URL is not one.
struct HostPort {
  std::string host;
  int port = 0;
};
HostPort HostOfUrl(const std::string& url);

}  // namespace geo
