#include "platform/net/net_context.h"

#include <asio.hpp>
#include <thread>

#include "platform/net/sockets.h"

namespace geo {

asio::io_context& NetContext() {
  // Two threads: one slow completion does not hold up every other connection.
  static asio::io_context* context = [] {
    auto* made = new asio::io_context;
    // Kept for good, so run() never runs dry; reachable, so no leak checker counts it.
    static auto* guard = new auto(asio::make_work_guard(*made));
    (void)guard;
    for (int i = 0; i < 2; ++i) std::thread([made] { made->run(); }).detach();
    return made;
  }();
  return *context;
}

std::string Endpoint::Text() const {
  if (address.find(':') != std::string::npos) return "[" + address + "]:" + std::to_string(port);
  return address + ":" + std::to_string(port);
}

}  // namespace geo
