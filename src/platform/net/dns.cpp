/*
 * Turns a host name into address texts, through the system's getaddrinfo or a replacement
 * function. ResolveHost picks between the two and blocks its caller; LookupHost runs it on a new
 * thread and hands the outcome to done through post. The replacement is the only shared state, and
 * resolver_mutex guards it.
 */
#include "platform/net/dns.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <memory>
#include <mutex>
#include <thread>

namespace geo {
namespace {

std::mutex resolver_mutex;
std::shared_ptr<const NameResolver> custom_resolver;

// Gives out shared ownership so that the resolver runs without the lock held; one replaced in
// mid-lookup lives until that lookup ends.
std::shared_ptr<const NameResolver> CurrentResolver() {
  std::lock_guard lock(resolver_mutex);
  return custom_resolver;
}

NameLookupResult SystemLookup(const std::string& host) {
  addrinfo hints{};
  // Without a socket type getaddrinfo would list each address once per type.
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_family = AF_UNSPEC;
  addrinfo* found = nullptr;
  if (int code = ::getaddrinfo(host.c_str(), nullptr, &hints, &found))
    return Failure{::gai_strerror(code)};
  std::vector<std::string> v4, v6;
  for (addrinfo* at = found; at; at = at->ai_next) {
    char text[INET6_ADDRSTRLEN] = {};
    if (at->ai_family == AF_INET) {
      auto* in = reinterpret_cast<sockaddr_in*>(at->ai_addr);
      ::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
      v4.emplace_back(text);
    } else if (at->ai_family == AF_INET6) {
      auto* in = reinterpret_cast<sockaddr_in6*>(at->ai_addr);
      ::inet_ntop(AF_INET6, &in->sin6_addr, text, sizeof text);
      v6.emplace_back(text);
    }
  }
  ::freeaddrinfo(found);
  // IPv6 goes behind IPv4 and repeats drop out in order: v6 A, v4 B, v4 B, v6 C becomes B, A, C.
  for (auto& address : v6)
    if (std::find(v4.begin(), v4.end(), address) == v4.end()) v4.push_back(std::move(address));
  std::vector<std::string> unique;
  for (auto& address : v4)
    if (std::find(unique.begin(), unique.end(), address) == unique.end()) unique.push_back(address);
  if (unique.empty()) return Failure{"the name has no address"};
  return unique;
}

}  // namespace

NameLookupResult ResolveHost(const std::string& host) {
  if (host.empty()) return Failure{"no host name"};
  if (auto resolver = CurrentResolver(); resolver && *resolver) return (*resolver)(host);
  return SystemLookup(host);
}

void SetNameResolver(NameResolver resolver) {
  std::lock_guard lock(resolver_mutex);
  custom_resolver = resolver ? std::make_shared<const NameResolver>(std::move(resolver)) : nullptr;
}

void LookupHost(const std::string& host, NetPost post, std::function<void(NameLookupResult)> done) {
  // Detached: a lookup can take many seconds, and nothing waits for it. It holds only what it
  // was given, so it may outlive everyone who asked.
  std::thread([host, post = std::move(post), done = std::move(done)]() mutable {
    auto result = std::make_shared<NameLookupResult>(ResolveHost(host));
    // The result is moved out, so post must run this at most once.
    post([done = std::move(done), result] { done(std::move(*result)); });
  }).detach();
}

}  // namespace geo
