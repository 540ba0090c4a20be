/*
 * Checks how a JSON text becomes a configuration and how that configuration takes effect. Parse
 * returns a Result that is empty for refused text, and Apply sets the API base, the log switch and
 * the loaded object. Those three belong to the whole process, so the fixture sets known bases
 * before a test and restores the settings and the log after it.
 */
#include "foundation/core/app_config.h"

#include <gtest/gtest.h>

#include "foundation/core/build_settings.h"
#include "platform/base/log.h"

namespace geo {
namespace {

// The three bases differ, so the one read back tells which source was chosen.
class AppConfigTest : public testing::Test {
 protected:
  void SetUp() override {
    Settings().release_api = "https://release.test";
    Settings().test_api = "https://test.test";
    AppConfigInfo::SetApiBase("https://compiled.test");
  }
  void TearDown() override {
    Settings() = BuildSettings();
    // Applying DebugEnable false silences the log for later tests too, and TearDown runs even when
    // an assertion ends a test early.
    Log::SetEnabled(true);
  }
};

TEST_F(AppConfigTest, ServerChoosesTheApiBase) {
  struct Case {
    int server_api;
    const char* base;
  } cases[] = {{0, "https://release.test"},
               {1, "https://test.test"},
               {2, "https://compiled.test"},
               {-1, "https://compiled.test"}};
  for (const Case& c : cases) {
    AppConfigInfo::SetApiBase("https://compiled.test");
    const std::string text = R"({"server_api":)" + std::to_string(c.server_api) +
                             R"(,"channel":8,"DebugEnable":true,"ExtraLogEnable":false})";
    const Result<AppConfig> config = AppConfigInfo::Parse(text);
    ASSERT_TRUE(config) << config.error();
    AppConfigInfo::Apply(*config);
    EXPECT_EQ(AppConfigInfo::ApiBase(), c.base) << c.server_api;
    EXPECT_EQ(config->channel, StoreChannel::AndroidStore);
    EXPECT_EQ(StoreChannelName(config->channel), "AndroidStore");
  }
}

TEST_F(AppConfigTest, LogSwitchAndConsoleFlag) {
  int heard = 0;
  Log::Subscription subscription([&](Log::Level, std::string_view) { ++heard; });

  AppConfigInfo::Apply(*AppConfigInfo::Parse(R"({"DebugEnable":false,"ExtraLogEnable":true})"));
  Log::Info("quiet");
  EXPECT_EQ(heard, 0);
  EXPECT_TRUE(AppConfigInfo::ExtraLogEnabled());

  // Only the loaded object changes: the log stays off until a configuration is applied again.
  AppConfigInfo::SetDebugEnable(true);
  EXPECT_TRUE(AppConfigInfo::Loaded().DebugEnable);
  Log::Info("still quiet");
  EXPECT_EQ(heard, 0);

  // The loaded object now has DebugEnable true, so applying it again turns the log on and the
  // count goes from 0 to 1.
  AppConfigInfo::Apply(AppConfigInfo::Loaded());
  Log::Info("heard");
  EXPECT_EQ(heard, 1);
}

TEST_F(AppConfigTest, RefusesBrokenConfiguration) {
  // Refused are an empty text, a cut-off object, an array at the top level and channel numbers on
  // either side of the accepted range.
  for (const char* bad : {"", "{", "[1]", R"({"channel":14})", R"({"channel":-1})"}) {
    EXPECT_FALSE(AppConfigInfo::Parse(bad)) << bad;
  }
  // Absent members keep their defaults.
  const Result<AppConfig> empty = AppConfigInfo::Parse("{}");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->server_api, 0);
  EXPECT_TRUE(empty->DebugEnable);
  // A channel value without a name is printed as its number.
  EXPECT_EQ(StoreChannelName(static_cast<StoreChannel>(20)), "20");
}

}  // namespace
}  // namespace geo
