/*
 * Runs the start-up object of the login scene in two launches that share the same preferences and
 * scratch folders. The first launch has no consent key stored and must leave analytics stopped;
 * the second finds the key and must start it under the channel name that AppConfig.json selects. A
 * log subscription gathers lines during both launches, so the number of start lines tells which
 * launch did the work. Test() then writes the record that is read back from the data folder.
 */
#include "foundation/core/analytics_start.h"

#include <gtest/gtest.h>

#include <mutex>

#include "platform/base/log.h"
#include "platform/device/analytics.h"
#include "platform/scene/world.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "support/scratch_folders.h"

namespace geo {
namespace {

// Each launch is one world with the login scene's start-up object.
struct Launch {
  World world;
  AnalyticsStart* start = nullptr;
  Launch() {
    start = &world.activeScene().Create("Start").Add<AnalyticsStart>();
    // The object wakes first and then gets three frames, so start-up work spread over early frames
    // is done before a test looks.
    world.WakePending();
    for (int i = 0; i < 3; ++i) world.Step(1 / 60.f);
  }
};

TEST(AnalyticsStart, StartsAtLaunchOnlyOnceThePupilAgreedWithTheChannelsName) {
  testing::ScratchFolders scratch;
  scratch.Put("assets/Resources/AppConfig.json", R"({"server_api":0,"channel":8})");
  std::mutex mutex;
  std::vector<std::string> lines;
  Log::Subscription heard([&](Log::Level, std::string_view line) {
    // The lock keeps a line logged on another thread from touching the vector while it is being
    // counted.
    std::lock_guard lock(mutex);
    lines.emplace_back(line);
  });
  auto started_lines = [&] {
    std::lock_guard lock(mutex);
    return std::count_if(lines.begin(), lines.end(),
                         [](const std::string& line) { return line.starts_with("===channelID:"); });
  };

  {
    Launch launch;
    EXPECT_EQ(started_lines(), 0);
    EXPECT_FALSE(Analytics::IsStarted());
    // Without consent the field still holds the text with a space; the start replaces it with
    // "AndroidStore", the name of channel 8.
    EXPECT_EQ(launch.start->channelId, "Android Store");
  }

  Preferences::SetString(Settings().analytics_start_key, "");  // any value counts
  Launch launch;
  EXPECT_EQ(started_lines(), 1);
  EXPECT_TRUE(Analytics::IsStarted());
  EXPECT_EQ(launch.start->channel, StoreChannel::AndroidStore);
  EXPECT_EQ(launch.start->channelId, "AndroidStore");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "===channelID:AndroidStore"), lines.end());

  launch.start->Test();
  const auto counted = ReadFile(scratch.Path("data/analytics.jsonl"));
  ASSERT_TRUE(counted) << counted.error();
  EXPECT_NE(counted->find(R"("channel":"AndroidStore")"), std::string::npos) << *counted;
  // One newline means one record in the file, so the start and Test() together write a single
  // line.
  EXPECT_EQ(std::count(counted->begin(), counted->end(), '\n'), 1);
  // The app key must not show up in the log of either launch.
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find(Settings().analytics_app_key), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace geo
