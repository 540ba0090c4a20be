/*
 * Gives the bake's stages their file access, with paths as plain strings. Reading and writing
 * report trouble as a Failure, while the other helpers use error codes and pass no error on.
 */
#include "bake/files.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace geo::bake {
namespace fs = std::filesystem;

// An empty file gives an empty string, not a failure.
Result<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Failure{path + ": cannot be read"};
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

Result<> WriteFile(const std::string& path, std::string_view bytes) {
  MakeFolders(ParentFolder(path));
  // A name of its own for each writer, so that two threads never share a scratch file.
  static std::atomic<int> counter = 0;
  // The counter is shared by all paths in the process: successive writes may use "a.part0" and
  // "b.part1".
  const std::string scratch = path + ".part" + std::to_string(counter++);
  {
    // The block closes the stream, so its buffer is flushed before the rename.
    std::ofstream out(scratch, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) return Failure{path + ": cannot be written"};
  }
  std::error_code error;
  fs::rename(scratch, path, error);
  if (error) return Failure{path + ": " + error.message()};
  return {};
}

std::vector<std::string> ListFiles(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code error;
  if (!fs::is_directory(folder, error)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder).string());
  }
  // Folders are walked in no fixed order; sorting keeps lists built from this one stable.
  std::sort(files.begin(), files.end());
  return files;
}

bool FileExists(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

void MakeFolders(const std::string& folder) {
  std::error_code error;
  // A bare file name has an empty parent, which needs no folder.
  if (!folder.empty()) fs::create_directories(folder, error);
}

std::string ParentFolder(const std::string& path) { return fs::path(path).parent_path().string(); }

// Drops the last extension only: "a/b.tar.gz" becomes "a/b.tar".
std::string WithoutExtension(const std::string& path) {
  const fs::path p(path);
  return (p.parent_path() / p.stem()).string();
}

}  // namespace geo::bake
