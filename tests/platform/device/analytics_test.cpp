/*
 * Checks that analytics events are written to a file in the data folder, one JSON object to a
 * line, and only after a start with a key. Each test has its own scratch folders, and EventsIn
 * reads the file back for comparison.
 */
#include "platform/device/analytics.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/base/json.h"
#include "platform/scene/world.h"
#include "platform/storage/files.h"
#include "support/scratch_folders.h"

namespace geo {
namespace {

// A file that can't be read gives an empty list. A line that is not JSON fails the test but does
// not stop the reading.
std::vector<Json> EventsIn(const std::string& file) {
  std::vector<Json> events;
  const auto text = ReadFile(file);
  if (!text) return events;
  std::istringstream lines(*text);
  for (std::string line; std::getline(lines, line);) {
    auto event = ParseJson(line);
    EXPECT_TRUE(event) << line;
    if (event) events.push_back(std::move(*event));
  }
  return events;
}

TEST(Analytics, CountsOnlyAfterStartAndNeverWritesTheKey) {
  testing::ScratchFolders scratch;
  World world;
  // A fixed time in milliseconds: 1772352000 s is 08:00 UTC on 1 March 2026, and the last 123 ms
  // do not show in the event.
  world.clock().SetWallClock([] { return std::int64_t{1772352000123}; });
  const std::string file = scratch.Path("data/analytics.jsonl");

  Analytics::Count("lesson", "too early");
  EXPECT_FALSE(FileExists(file));

  Analytics::Start("secret-app-key", "desktop");
  Analytics::Count("lesson", "plates");
  // A raw line break would split this event over two lines, so it has to be escaped in the file.
  Analytics::Count("quiz", "line\nbreak \"quoted\"");

  const auto text = ReadFile(file);
  ASSERT_TRUE(text) << text.error();
  EXPECT_EQ(text->find("secret-app-key"), std::string::npos);
  const auto events = EventsIn(file);
  ASSERT_EQ(events.size(), 2u) << *text;
  EXPECT_EQ(StringAt(events[0], "channel"), "desktop");
  EXPECT_EQ(StringAt(events[0], "label"), "plates");
  EXPECT_EQ(StringAt(events[1], "category"), "quiz");
  EXPECT_EQ(StringAt(events[1], "label"), "line\nbreak \"quoted\"");
  EXPECT_EQ(StringAt(events[1], "time"), "2026-03-01T08:00:00Z");
}

TEST(Analytics, NoKeyMeansNoCounting) {
  testing::ScratchFolders scratch;
  Analytics::Start("", "desktop");
  Analytics::Count("lesson", "plates");
  EXPECT_FALSE(Analytics::IsStarted());
  EXPECT_FALSE(FileExists(scratch.Path("data/analytics.jsonl")));
}

}  // namespace
}  // namespace geo
