/*
 * Checks that Preferences keeps typed values in memory, writes them to a JSON file and copes with
 * a file or folder it cannot use. The store is reached through static calls, and each test first
 * makes its own ScratchFolders, under which the file is data/prefs.json. Calling Load after Save
 * replaces the values in memory with those that reached the file, so the checks after it see what
 * was really stored.
 */
#include "platform/storage/preferences.h"

#include <gtest/gtest.h>

#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/storage/files.h"
#include "support/scratch_folders.h"

namespace geo {
namespace {

using testing::ScratchFolders;

TEST(Preferences, KeepsEachKindAcrossALaunch) {
  ScratchFolders scratch;
  // Quotes need escaping in JSON and the name is not ASCII; both must come back unchanged.
  Preferences::SetString("name", "小明 \"Ming\"");
  Preferences::SetInt("level", -3);
  Preferences::SetFloat("volume", 0.7f);
  Preferences::SetString("gone", "x");
  Preferences::DeleteKey("gone");
  Preferences::Save();

  Preferences::Load();  // as the next launch would
  EXPECT_EQ(Preferences::GetString("name", ""), "小明 \"Ming\"");
  EXPECT_EQ(Preferences::GetInt("level"), -3);
  EXPECT_FLOAT_EQ(Preferences::GetFloat("volume"), 0.7f);
  // An int can be read as a float, but not the other way round: volume read as an int gives the
  // fallback 9.
  EXPECT_FLOAT_EQ(Preferences::GetFloat("level"), -3.f);
  EXPECT_FALSE(Preferences::HasKey("gone"));

  // A value read as another kind gives the fallback.
  EXPECT_EQ(Preferences::GetInt("volume", 9), 9);
  EXPECT_EQ(Preferences::GetInt("name", 9), 9);
  EXPECT_EQ(Preferences::GetString("level"), std::nullopt);

  Preferences::DeleteAll();
  Preferences::Save();
  Preferences::Load();
  EXPECT_FALSE(Preferences::HasKey("name"));
}

TEST(Preferences, SavesOnlyWhenSomethingChanged) {
  ScratchFolders scratch;
  const std::string file = scratch.Path("data/prefs.json");

  Preferences::SaveIfChanged();
  EXPECT_FALSE(FileExists(file)) << "nothing changed yet";

  Preferences::SetInt("stars", 3);
  Preferences::SaveIfChanged();
  ASSERT_TRUE(FileExists(file));
  // Removed so that a needless save would show itself by bringing the file back.
  ASSERT_TRUE(RemoveFile(file));

  Preferences::SetInt("stars", 3);  // the same value again
  Preferences::SaveIfChanged();
  EXPECT_FALSE(FileExists(file));

  Preferences::SetInt("stars", 4);
  Preferences::SaveIfChanged();
  const auto saved = ParseJson(*ReadFile(file));
  ASSERT_TRUE(saved);
  EXPECT_EQ(IntAt(*saved, "stars"), 4);
}

// Each damaged file is set aside whole with one warning, the defaults are used, and the next
// save writes a good file.
TEST(Preferences, SetsADamagedFileAside) {
  // In turn: JSON cut short, an array, an empty file, bytes that are not UTF-8, and a bare string.
  // The array and the string are valid JSON, so parsing alone does not settle it: the top level
  // must be an object.
  for (const std::string damaged : {"{\"stars\": 3", "[1, 2]", "", "\xff\xfe{}", "\"text\""}) {
    SCOPED_TRACE(damaged);
    ScratchFolders scratch;
    scratch.Put("data/prefs.json", damaged);
    int warnings = 0;
    // Counts only warnings that mention the file, so other log lines do not disturb the count.
    Log::Subscription counting([&](Log::Level level, std::string_view message) {
      warnings += level == Log::Level::Warning && message.find("prefs.json") != message.npos;
    });

    Preferences::Load();
    EXPECT_FALSE(Preferences::HasKey("stars"));
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(*ReadFile(scratch.Path("data/prefs.json.damaged")), damaged);

    Preferences::SetInt("stars", 5);
    Preferences::Save();
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("stars"), 5);
  }
}

TEST(Preferences, AnUnwritableFolderIsLoggedNotFatal) {
  ScratchFolders scratch;
  // Blocks the save even when the tests run as root, whom permission bits would not stop.
  scratch.Put("data", "a plain file where the folder should be");
  Preferences::Load();
  std::string warning;
  // Each message overwrites the one before, so the failed save must be the last thing logged.
  Log::Subscription listening([&](Log::Level, std::string_view message) { warning = message; });

  Preferences::SetInt("stars", 1);
  Preferences::SaveIfChanged();
  EXPECT_NE(warning.find("not saved"), std::string::npos);
  EXPECT_EQ(Preferences::GetInt("stars"), 1) << "still kept in memory";
}

}  // namespace
}  // namespace geo
