#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "platform/base/result.h"
#include "platform/net/sockets.h"

namespace geo {

struct PingReply {
  double milliseconds = 0;
  bool icmp = false;  // false: timed by a TCP connect instead
};

// Times one echo to the address on a thread of its own; `done` runs through `post`. An ICMP
// echo needs a privilege that most users lack: without it, the time to open a TCP connection
// to `fallbackPort` stands in. No answer within `timeout` is a failure.
void PingHost(const std::string& address, int fallbackPort, std::chrono::milliseconds timeout,
              NetPost post, std::function<void(Result<PingReply>)> done);

}  // namespace geo
