/*
 * These tests run the reachability check, the URL splitter and the API server ping against a real
 * socket on the loopback address. Closing that socket while keeping its port number gives an
 * address that refuses connections, so success and failure come from the same port. The last test
 * reads the outcome from the log as well as from the return value.
 */
#include "platform/net/reachability.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "foundation/core/app_config.h"
#include "foundation/core/tools.h"
#include "platform/base/log.h"

namespace geo {
namespace {

// A listening socket on a free loopback port, for as long as it lives.
class Listener {
 public:
  Listener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(fd_, 4);
    // With no port set in the address the kernel picks a free one, and it is known only once read
    // back here.
    socklen_t length = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~Listener() { Close(); }
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

TEST(ReachabilityTest, AListeningPortIsReachedAndAClosedOneIsAnError) {
  Listener listener;
  const Reachability open = CheckReachable("127.0.0.1", listener.port(), 1000);
  EXPECT_EQ(open.status, Reachability::Status::Reached);
  const int port = listener.port();
  listener.Close();
  const Reachability closed = CheckReachable("127.0.0.1", port, 1000);
  EXPECT_EQ(closed.status, Reachability::Status::Error);
  EXPECT_FALSE(closed.error.empty());
  EXPECT_EQ(CheckReachable("no-such-host.invalid", 80, 1000).status, Reachability::Status::Error);
}

TEST(ReachabilityTest, HostsAndPortsOfUrls) {
  struct Case {
    const char* url;
    const char* host;
    int port;
  };
  // A missing port comes from the scheme, as 443 for https, and user info before the host is
  // skipped. An unsupported scheme, a port above 65535 or an empty host gives an empty host with
  // port 0.
  for (const Case& c :
       {Case{"https://api.example.cn/v1/login", "api.example.cn", 443},
        Case{"http://127.0.0.1:8080", "127.0.0.1", 8080}, Case{"http://user@host:81/x", "host", 81},
        Case{"ftp://host", "", 0}, Case{"http://host:99999", "", 0}, Case{"http://", "", 0}}) {
    const HostPort found = HostOfUrl(c.url);
    EXPECT_EQ(found.host, c.host) << c.url;
    EXPECT_EQ(found.port, c.port) << c.url;
  }
}

TEST(ReachabilityTest, PingNetworkSaysWhetherTheApiServerAnswers) {
  std::vector<std::string> lines;
  Log::Subscription listen([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
  Listener listener;
  const std::string before = AppConfigInfo::ApiBase();
  AppConfigInfo::SetApiBase("http://127.0.0.1:" + std::to_string(listener.port()));
  EXPECT_TRUE(Tools::PingNetwork());
  listener.Close();
  EXPECT_FALSE(Tools::PingNetwork());
  // Restored before the assertion that could leave the test early, so later tests see the old
  // base.
  AppConfigInfo::SetApiBase(before);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "网络连接信号正常");
  EXPECT_EQ(lines[1].rfind("网络连接信号异常", 0), 0u);
}

}  // namespace
}  // namespace geo
