/*
 * Measures how long a host takes to accept a TCP connection, and splits web URLs into the host and
 * port such a check needs. CheckReachable resolves the name and walks the resulting addresses in
 * order, giving TryConnect whatever is left of one time budget until an address accepts. The clock
 * starts before the lookup, so a slow lookup shortens the time for connecting and counts in the
 * reported milliseconds.
 */
#include "platform/net/reachability.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace geo {
namespace {

// Frees the lookup's list on each way out of CheckReachable. A copy would free the same list
// twice, so keep it to one owner.
struct Addresses {
  addrinfo* list = nullptr;
  ~Addresses() {
    if (list) freeaddrinfo(list);
  }
};

// One connection attempt within the time left; 1 reached, 0 no answer, -1 refused or failed.
int TryConnect(const addrinfo& address, int timeout_ms) {
  const int fd = ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                          address.ai_protocol);
  if (fd < 0) return -1;
  int result = -1;
  if (::connect(fd, address.ai_addr, address.ai_addrlen) == 0) {
    result = 1;
  } else if (errno == EINPROGRESS) {
    pollfd waiting{.fd = fd, .events = POLLOUT};
    const int ready = ::poll(&waiting, 1, timeout_ms);
    if (ready == 0) {
      result = 0;
    } else if (ready > 0) {
      // poll also wakes for a connect that failed, so being ready is not yet success; SO_ERROR
      // holds how the connect ended.
      int error = 0;
      socklen_t length = sizeof error;
      ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
      result = error == 0 ? 1 : -1;
    }
  }
  ::close(fd);
  return result;
}

}  // namespace

Reachability CheckReachable(const std::string& host, int port, int timeout_ms) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_family = AF_UNSPEC;
  Addresses found;
  const std::string service = std::to_string(port);
  if (const int code = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found.list)) {
    return {.status = Reachability::Status::Error, .error = ::gai_strerror(code)};
  }
  bool timed_out = false;
  for (addrinfo* at = found.list; at; at = at->ai_next) {
    const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    const int left = timeout_ms - static_cast<int>(spent.count());
    // Of 3000 ms with 1200 spent, the next address gets 1800. Stopping at zero matters because a
    // negative timeout would make poll wait without end.
    if (left <= 0) {
      timed_out = true;
      break;
    }
    const int result = TryConnect(*at, left);
    if (result == 1) {
      const std::chrono::duration<double, std::milli> took = Clock::now() - start;
      return {.status = Reachability::Status::Reached, .milliseconds = took.count()};
    }
    if (result == 0) timed_out = true;
  }
  // One silent address outweighs the refusals: refused, then silent, gives NoAnswer.
  if (timed_out) return {.status = Reachability::Status::NoAnswer};
  return {.status = Reachability::Status::Error, .error = "connection refused"};
}

// Traced for an https URL that goes on with me@host:8443/v1: the authority is me@host:8443,
// dropping the user part leaves host:8443, and the last colon splits it into host and 8443.
HostPort HostOfUrl(const std::string& url) {
  int port = 0;
  size_t start = 0;
  if (url.rfind("https://", 0) == 0) {
    port = 443;
    start = 8;
  } else if (url.rfind("http://", 0) == 0) {
    port = 80;
    start = 7;
  } else {
    return {};
  }
  const size_t end = url.find_first_of("/?#", start);
  std::string authority = url.substr(start, end == std::string::npos ? end : end - start);
  if (const size_t at = authority.rfind('@'); at != std::string::npos) {
    authority = authority.substr(at + 1);
  }
  const size_t colon = authority.rfind(':');
  if (colon != std::string::npos && authority.find(']') == std::string::npos) {
    port = std::atoi(authority.c_str() + colon + 1);
    authority.resize(colon);
  }
  if (authority.empty() || port <= 0 || port > 65535) return {};
  return {authority, port};
}

}  // namespace geo
