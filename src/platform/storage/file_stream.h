#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/result.h"

// Files read and written in pieces, for those too large to hold whole: archives and what they
// hold. Any thread, one thread per object at a time. Every failure names the path and the reason.
namespace geo {

class FileReader {
 public:
  static Result<FileReader> Open(const std::string& path);
  FileReader(FileReader&& other) noexcept;
  FileReader& operator=(FileReader&& other) noexcept;
  ~FileReader();

  // Up to `size` bytes; 0 at the end of the file.
  Result<size_t> Read(char* buffer, size_t size);
  Result<std::int64_t> Size() const;

 private:
  FileReader(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  int fd_ = -1;
  std::string path_;
};

class FileWriter {
 public:
  // Makes the file, or empties the one that is there.
  static Result<FileWriter> Create(const std::string& path);
  FileWriter(FileWriter&& other) noexcept;
  FileWriter& operator=(FileWriter&& other) noexcept;
  ~FileWriter();  // closes without reporting; call Close to hear of a failed write-back

  Result<void> Write(std::string_view bytes);
  Result<void> Close();

 private:
  FileWriter(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  int fd_ = -1;
  std::string path_;
};

}  // namespace geo
