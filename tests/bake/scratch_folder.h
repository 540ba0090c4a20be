#pragma once

#include <filesystem>
#include <string>

#include "bake/files.h"

namespace geo::bake {

// A fresh folder for one test, removed when it ends.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bake_test.XXXXXX").string();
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

// The data packages beside the test program, where the build links them.
inline std::string PackagesFolder() {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "packages").string();
}

}  // namespace geo::bake
