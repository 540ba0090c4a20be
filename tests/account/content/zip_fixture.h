#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "account/content/zip_utility.h"
#include "platform/storage/files.h"
#include "support/scratch_folders.h"

// Archives made by the system's own zip program in a scratch folder, and a callback that writes
// down what it hears.
namespace geo::testing {

// Runs a shell command in the folder; the test fails when it does.
inline void Shell(const std::string& folder, const std::string& command) {
  const std::string line = "cd '" + folder + "' && (" + command + ") >/dev/null 2>&1";
  ASSERT_EQ(std::system(line.c_str()), 0) << line;
}

inline std::string Read(const std::string& path) {
  Result<std::string> bytes = ReadFile(path);
  return bytes ? *bytes : "<missing>";
}

// "three.zip": a.txt, docs/b.txt and docs/deep/c.txt, with their folder entries.
inline std::string MakeThreeFiles(const ScratchFolders& scratch) {
  scratch.Put("src/a.txt", "alpha");
  scratch.Put("src/docs/b.txt", "bravo");
  scratch.Put("src/docs/deep/c.txt", std::string(100000, 'c'));
  Shell(scratch.Path("src"), "zip -qr ../three.zip a.txt docs");
  return scratch.Path("three.zip");
}

struct Heard : ZipUtility::UnzipCallback {
  std::vector<std::string> written;
  std::vector<bool> finished;
  std::int64_t count = -1;
  std::function<void()> after_each;

  void OnPostUnzip(const ZipEntry& entry) override {
    written.push_back(entry.name);
    if (after_each) after_each();
  }
  void OnFinished(bool result) override { finished.push_back(result); }
  void OnUnzipCount(std::int64_t total) override { count = total; }
};

}  // namespace geo::testing
