#include "platform/net/net_context.h"

#include <asio.hpp>
#include <thread>

#include "platform/net/sockets.h"

namespace geo {

asio::io_context& NetContext() {
  // Two threads: one slow completion does not hold up every other connection.
  static asio::io_context* context = [] {
    auto* made = new asio::io_context;
    new auto(asio::make_work_guard(*made));  // kept for good: run() never runs dry
    for (int i = 0; i < 2; ++i) std::thread([made] { made->run(); }).detach();
    return made;
  }();
  return *context;
}

std::string Endpoint::Text() const {
  if (address.find(':') != std::string::npos) return "[" + address + "]:" + std::to_string(port);
  return address + ":" + std::to_string(port);
}

Result<Endpoint> ParseHostPort(std::string_view text, int defaultPort) {
  auto fail = [&] { return Failure{"\"" + std::string(text) + "\" is not HOST[:PORT]"}; };
  std::string_view host = text, port;
  if (text.starts_with('[')) {
    auto close = text.find(']');
    if (close == std::string_view::npos) return fail();
    host = text.substr(1, close - 1);
    auto rest = text.substr(close + 1);
    if (!rest.empty() && !rest.starts_with(':')) return fail();
    if (!rest.empty()) port = rest.substr(1);
    if (rest == ":") return fail();
  } else if (auto colon = text.find(':'); colon != std::string_view::npos) {
    if (text.find(':', colon + 1) != std::string_view::npos) return fail();  // IPv6 needs brackets
    host = text.substr(0, colon);
    port = text.substr(colon + 1);
    if (port.empty()) return fail();
  }
  if (host.empty() || host.find_first_of("[] /") != std::string_view::npos) return fail();
  int number = defaultPort;
  if (!port.empty()) {
    number = 0;
    for (char digit : port) {
      if (digit < '0' || digit > '9' || number > 65535) return fail();
      number = number * 10 + (digit - '0');
    }
  }
  if (number < 1 || number > 65535) return fail();
  return Endpoint{std::string(host), number};
}

}  // namespace geo
