#pragma once

#include <string>

// A fresh folder for one test, removed when the test ends. The app's three folders are set to
// its "assets", "data" and "cache", none made yet, and the preferences read from there.
namespace geo::testing {

class ScratchFolders {
 public:
  ScratchFolders();
  ~ScratchFolders();
  ScratchFolders(const ScratchFolders&) = delete;
  ScratchFolders& operator=(const ScratchFolders&) = delete;

  const std::string& root() const { return root_; }
  std::string Path(const std::string& relative) const { return root_ + "/" + relative; }

  // Writes a file under the root, making its folders.
  void Put(const std::string& relative, const std::string& bytes) const;

 private:
  std::string root_;
};

}  // namespace geo::testing
