/*
 * Gives quiz server addresses to FinishAppSettings and checks the host and port it splits them
 * into, or that the error for a malformed one names the option.
 */
#include "app/app_settings.h"

#include <gtest/gtest.h>

namespace geo {
namespace {

TEST(AppSettings, ReadsTheQuizServerAsHostAndPort) {
  struct Case {
    const char* given;
    bool ok;
    const char* host;
    int port;
  };
  // Port 0 in a result means that none was given, so "host:0" is refused; 65535 is the highest
  // port. Brackets are taken off an IPv6 host, and only a colon and a port may follow them.
  const Case cases[] = {
      {"", true, "", 0},
      {"quiz.example.cn", true, "quiz.example.cn", 0},
      {"127.0.0.1:40123", true, "127.0.0.1", 40123},
      {"[::1]:2022", true, "::1", 2022},
      {"[::1]", true, "::1", 0},
      {"host:", false, "", 0},
      {":2022", false, "", 0},
      {"host:0", false, "", 0},
      {"host:65536", false, "", 0},
      {"host:12ab", false, "", 0},
      {"host:+22", false, "", 0},
      {"[::1", false, "", 0},
      {"[::1]2022", false, "", 0},
      {"a b:22", false, "", 0},
  };
  for (const Case& c : cases) {
    AppSettings settings;
    settings.quiz = c.given;
    auto read = FinishAppSettings(settings);
    EXPECT_EQ(bool(read), c.ok) << c.given;
    if (!c.ok) {
      EXPECT_NE(read.error().find("--quiz"), std::string::npos) << read.error();
      continue;
    }
    EXPECT_EQ(settings.quiz_host, c.host) << c.given;
    EXPECT_EQ(settings.quiz_port, c.port) << c.given;
  }
}

}  // namespace
}  // namespace geo
