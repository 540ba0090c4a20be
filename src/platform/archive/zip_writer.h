#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/result.h"

// Writing ZIP archives. Names are UTF-8 and marked so when they are not plain ASCII; a name that
// begins with "/" or climbs with ".." is refused, so that no archive made here can unpack outside
// its folder. Files are read when the archive is finished, not when they are added, so packing
// takes little memory. One writer belongs to one thread at a time.
namespace geo {

struct ZipWriteOptions {
  int level = 6;         // deflate, 1 (fastest) to 9 (smallest)
  std::string password;  // empty: no encryption
  bool aes = false;      // with a password: AES-256 instead of the traditional scheme
};

class ZipWriter {
 public:
  // The archive replaces the file at `path` only when Finish succeeds.
  static Result<ZipWriter> Create(const std::string& path, ZipWriteOptions options = {});
  ZipWriter(ZipWriter&& other) noexcept;
  ZipWriter& operator=(ZipWriter&& other) noexcept;
  ~ZipWriter();  // without Finish, nothing is written

  Result<void> AddFolder(std::string_view name);  // "a/b" or "a/b/"
  Result<void> AddFile(std::string_view name, const std::string& path);
  Result<void> AddBytes(std::string_view name, std::string bytes);
  // Packs every file added and writes the archive; a file that cannot be read fails it all.
  Result<void> Finish();

  struct Impl;

 private:
  explicit ZipWriter(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace geo
