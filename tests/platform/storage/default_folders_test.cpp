/*
 * Checks how the data, cache and asset folders follow from the environment and the program's own
 * place, and how a caller replaces them.
 */
#include "platform/storage/default_folders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "support/environment_variable.h"

namespace geo {
namespace {

using testing::EnvironmentVariable;

TEST(DefaultFolders, FollowTheDesktopsRules) {
  // The expected paths are built on this value, not on the home of whoever runs the test.
  const EnvironmentVariable home("HOME", "/home/pupil");
  // A relative path and an empty string do not count: the third row falls back to the same folders
  // as the first.
  const struct {
    std::optional<std::string> data_home, cache_home;
    std::string data, cache;
  } cases[] = {
      {std::nullopt, std::nullopt, "/home/pupil/.local/share/geocourse",
       "/home/pupil/.cache/geocourse/tmp"},
      {"/var/d", "/var/c", "/var/d/geocourse", "/var/c/geocourse/tmp"},
      {"relative/d", "", "/home/pupil/.local/share/geocourse", "/home/pupil/.cache/geocourse/tmp"},
  };
  for (const auto& test : cases) {
    const EnvironmentVariable data("XDG_DATA_HOME", test.data_home);
    const EnvironmentVariable cache("XDG_CACHE_HOME", test.cache_home);
    const Folders folders = DefaultFolders();
    EXPECT_EQ(folders.persistent_data, test.data);
    EXPECT_EQ(folders.temporary_cache, test.cache);
  }
}

TEST(DefaultFolders, AssetsAreBesideTheProgramAndEachCanBeReplaced) {
  // The link leads to the running program, whatever the current folder is.
  const auto program = std::filesystem::read_symlink("/proc/self/exe");
  EXPECT_EQ(DefaultFolders().streaming_assets, (program.parent_path() / "assets").string());

  // Fields left out of the argument keep their defaults.
  const Folders chosen = DefaultFolders({.persistent_data = "/data"});
  EXPECT_EQ(chosen.persistent_data, "/data");
  EXPECT_EQ(chosen.streaming_assets, DefaultFolders().streaming_assets);

  // Trailing slashes are dropped, but the root keeps its only one.
  SetFolders({.streaming_assets = "/a/", .persistent_data = "/d//", .temporary_cache = "/"});
  EXPECT_EQ(GetFolders().streaming_assets, "/a");
  EXPECT_EQ(GetFolders().persistent_data, "/d");
  EXPECT_EQ(GetFolders().temporary_cache, "/");
}

}  // namespace
}  // namespace geo
