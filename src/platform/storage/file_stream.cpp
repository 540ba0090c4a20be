/*
 * Wraps POSIX descriptors in a reader and a writer that each own one open file and can be moved
 * but not copied. A descriptor of -1 marks an object that owns nothing, after a move or a close,
 * and the destructors rely on it to close each file once.
 */
#include "platform/storage/file_stream.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace geo {
namespace {

// The error number comes in by value, so the formatting here cannot disturb it through errno.
Failure Failed(std::string_view what, std::string_view path, int error) {
  return Failure{
      fmt::format("cannot {} {}: {}", what, path, std::generic_category().message(error))};
}

void CloseQuietly(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

Result<FileReader> FileReader::Open(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Failed("open", path, errno);
  // Opening a folder for reading succeeds on POSIX and only the first read would fail, so folders
  // are turned away here.
  struct stat info{};
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    return Failed("read", path, EISDIR);
  }
  return FileReader(fd, path);
}

FileReader::FileReader(FileReader&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

FileReader& FileReader::operator=(FileReader&& other) noexcept {
  // Without this test a move onto itself would close the file it is meant to keep.
  if (this != &other) {
    CloseQuietly(fd_);
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
  }
  return *this;
}

FileReader::~FileReader() { CloseQuietly(fd_); }

// May give fewer bytes than asked for before the end of the file, so callers loop until 0. A read
// interrupted by a signal is started again.
Result<size_t> FileReader::Read(char* buffer, size_t size) {
  for (;;) {
    const ssize_t got = ::read(fd_, buffer, size);
    if (got >= 0) return static_cast<size_t>(got);
    if (errno != EINTR) return Failed("read", path_, errno);
  }
}

Result<std::int64_t> FileReader::Size() const {
  struct stat info{};
  if (::fstat(fd_, &info) != 0) return Failed("measure", path_, errno);
  return static_cast<std::int64_t>(info.st_size);
}

Result<FileWriter> FileWriter::Create(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Failed("create", path, errno);
  return FileWriter(fd, path);
}

FileWriter::FileWriter(FileWriter&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

FileWriter& FileWriter::operator=(FileWriter&& other) noexcept {
  if (this != &other) {
    CloseQuietly(fd_);
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
  }
  return *this;
}

FileWriter::~FileWriter() { CloseQuietly(fd_); }

Result<void> FileWriter::Write(std::string_view bytes) {
  if (fd_ < 0) return Failed("write", path_, EBADF);
  // The system may take only part: of 10 bytes with 4 written, the next round offers the other 6.
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return Failed("write", path_, errno);
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return {};
}

Result<void> FileWriter::Close() {
  if (fd_ < 0) return {};
  // Given up before the close, even one that fails: a second close could hit another file that has
  // since received the same number. A repeated Close finds -1 and succeeds.
  const int fd = std::exchange(fd_, -1);
  if (::close(fd) != 0) return Failed("close", path_, errno);
  return {};
}

}  // namespace geo
