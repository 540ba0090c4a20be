/*
 * Gives a test its own temporary folder, with paths and files named relative to it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bake/files.h"

namespace geo::bake {

// A fresh folder for one test, removed when it ends.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bake_test.XXXXXX").string();
    // mkdtemp writes the folder's final name over the X's, so it needs a writable string that
    // outlives the call.
    path_ = mkdtemp(pattern.data());
  }
  ~ScratchFolder() { std::filesystem::remove_all(path_); }

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  void Write(const std::string& name, const std::string& text) const {
    (void)WriteFile(*this / name, text);
  }

 private:
  std::string path_;
};

}  // namespace geo::bake
