/*
 * Makes a temporary folder, points the app's folders into it and removes it at the end; the
 * constructor's order matters, as Path needs root_ and Load reads from the folders just set.
 */
#include "support/scratch_folders.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>

#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/preferences.h"

namespace geo::testing {

ScratchFolders::ScratchFolders() {
  const char* temporary = std::getenv("TMPDIR");
  std::string pattern =
      std::string(temporary && *temporary ? temporary : "/tmp") + "/geo-test-XXXXXX";
  // mkdtemp replaces the X's in place, so pattern then holds the real path.
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  root_ = pattern;
  SetFolders({.streaming_assets = Path("assets"),
              .persistent_data = Path("data"),
              .temporary_cache = Path("cache")});
  Preferences::Load();
}

ScratchFolders::~ScratchFolders() {
  // Taking an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

void ScratchFolders::Put(const std::string& relative, const std::string& bytes) const {
  const auto written = WriteFileAtomic(Path(relative), bytes);
  ASSERT_TRUE(written) << written.error();
}

}  // namespace geo::testing
