/*
 * Checks which links the opener accepts and how an accepted one reaches the desktop's xdg-open.
 * PATH is redirected to a scratch folder, so a script written by the test, or nothing at all,
 * takes the place of the real program.
 */
#include "platform/device/opener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "platform/storage/files.h"
#include "support/environment_variable.h"
#include "support/scratch_folders.h"

namespace geo {
namespace {

TEST(Opener, AcceptsOnlyWebMailAndFileLinks) {
  for (const char* good : {"http://example.com", "HTTPS://example.com/a?b=1&c=$(x)",
                           "mailto:teacher@example.com", "file:///home/pupil/map.png"}) {
    EXPECT_TRUE(IsOpenableUrl(good)) << good;
  }
  // Each is refused for its scheme, a missing scheme or target, or whitespace inside; OpenUrl must
  // apply the same check before launching.
  for (const char* bad :
       {"", "example.com", "http:", "javascript:alert(1)", "ftp://example.com", "data:text/html,x",
        "-e http://x", "http://a b", "http://a\nb", "file", "sms:123", ":http://x"}) {
    EXPECT_FALSE(IsOpenableUrl(bad)) << bad;
    EXPECT_FALSE(OpenUrl(bad)) << bad;
  }
}

// A stand-in opener records its arguments: the link arrives as one argument, untouched by a shell.
TEST(Opener, PassesTheLinkAsOneArgument) {
  testing::ScratchFolders scratch;
  const std::string record = scratch.Path("arguments"), marker = scratch.Path("shell-ran");
  // printf repeats its format per argument, giving the count and then the link, each followed by a
  // bar. The move at the end keeps the polling loop from reading a half-written record; mv needs
  // its full path because PATH holds just the scratch bin.
  scratch.Put("bin/xdg-open", "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > " + record +
                                  ".part\n/bin/mv " + record + ".part " + record + "\n");
  ASSERT_EQ(::chmod(scratch.Path("bin/xdg-open").c_str(), 0755), 0);
  const testing::EnvironmentVariable path("PATH", scratch.Path("bin"));

  const std::string link = "https://example.com/?q=$(touch%20" + marker + ")&a=`id`;x|y";
  ASSERT_TRUE(OpenUrl(link));

  // The script may still be running when OpenUrl returns, so wait up to 200 × 10 ms = 2 s.
  for (int wait = 0; wait < 200 && !FileExists(record); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const auto arguments = ReadFile(record);
  ASSERT_TRUE(arguments) << arguments.error();
  EXPECT_EQ(*arguments, "1|" + link + "|");
  EXPECT_FALSE(FileExists(marker));
}

TEST(Opener, AMissingOpenerIsAFailure) {
  testing::ScratchFolders scratch;
  const testing::EnvironmentVariable path("PATH", scratch.Path("empty"));
  EXPECT_FALSE(OpenUrl("https://example.com"));
}

}  // namespace
}  // namespace geo
