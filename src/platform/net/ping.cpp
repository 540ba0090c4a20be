/*
 * Measures how long a host takes to answer, on a detached thread so the caller never waits. Ping
 * tries an ICMP echo first and, only when none could be sent, checks the given port through
 * CheckReachable instead. The flag in the reply is true for an echo and false for the port check.
 * The outcome travels back through post, which decides where done runs.
 */
#include "platform/net/ping.h"

#include <arpa/inet.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <thread>

#include "platform/net/reachability.h"

namespace geo {
namespace {

using SteadyClock = std::chrono::steady_clock;

// An unprivileged ICMP echo (a datagram socket for ICMP, where the system allows one). Nothing
// when this process may not send one.
std::optional<Result<PingReply>> IcmpEcho(const std::string& address,
                                          std::chrono::milliseconds timeout) {
  sockaddr_in where{};
  where.sin_family = AF_INET;
  // Only an IPv4 address in text form passes; a host name or IPv6 address gives nullopt and so
  // leads to the port check.
  if (::inet_pton(AF_INET, address.c_str(), &where.sin_addr) != 1) return std::nullopt;
  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
  if (fd < 0) return std::nullopt;
  icmphdr echo{};
  echo.type = ICMP_ECHO;
  echo.un.echo.sequence = htons(1);  // the system fills in the id and the checksum
  const auto start = SteadyClock::now();
  std::optional<Result<PingReply>> out;
  if (::sendto(fd, &echo, sizeof echo, 0, reinterpret_cast<sockaddr*>(&where), sizeof where) < 0) {
    ::close(fd);
    return std::nullopt;
  }
  for (;;) {
    // The time left is worked out anew each round, so other packets can't stretch the wait: with a
    // 1000 ms limit and 300 ms spent, poll gets 700.
    auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - start);
    int left = static_cast<int>((timeout - spent).count());
    pollfd waiting{.fd = fd, .events = POLLIN};
    if (left <= 0 || ::poll(&waiting, 1, left) <= 0) {
      out = Result<PingReply>(Failure{"no answer"});
      break;
    }
    icmphdr reply{};
    if (::recv(fd, &reply, sizeof reply, 0) >= static_cast<ssize_t>(sizeof reply) &&
        reply.type == ICMP_ECHOREPLY) {
      std::chrono::duration<double, std::milli> took = SteadyClock::now() - start;
      out = Result<PingReply>(PingReply{took.count(), true});
      break;
    }
  }
  ::close(fd);
  return out;
}

Result<PingReply> Ping(const std::string& address, int port, std::chrono::milliseconds timeout) {
  // A time-out here is already an outcome of its own, a Failure, so the port is not tried after
  // it.
  if (auto echo = IcmpEcho(address, timeout)) return std::move(*echo);
  auto reached = CheckReachable(address, port, static_cast<int>(timeout.count()));
  switch (reached.status) {
    case Reachability::Status::Reached:
      return PingReply{reached.milliseconds, false};
    case Reachability::Status::NoAnswer:
      return Failure{"no answer"};
    case Reachability::Status::Error:
      break;
  }
  return Failure{reached.error};
}

}  // namespace

void PingHost(const std::string& address, int fallbackPort, std::chrono::milliseconds timeout,
              NetPost post, std::function<void(Result<PingReply>)> done) {
  std::thread([=] {
    auto reply = std::make_shared<Result<PingReply>>(Ping(address, fallbackPort, timeout));
    post([done, reply] { done(*reply); });
  }).detach();
}

}  // namespace geo
