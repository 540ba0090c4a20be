/*
 * Does whole-file reads and writes, appends and folder work through POSIX calls and
 * std::filesystem, turning system errors into failures that name the path. An atomic write goes
 * through a scratch file in the target's own folder: write, flush, close, rename, then flush the
 * folder, and this order is what keeps a crash from leaving half a file. The writability check
 * uses the same scratch writing, so it meets the same errors as a real save. Nothing here locks;
 * the scratch names alone keep concurrent writers apart.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace geo {
namespace {

namespace fs = std::filesystem;

Failure Failed(std::string_view what, std::string_view path, int error) {
  return Failure{
      fmt::format("cannot {} {}: {}", what, path, std::generic_category().message(error))};
}

// For std::filesystem calls, which report through an error_code instead of errno.
Failure Failed(std::string_view what, std::string_view path, const std::error_code& error) {
  return Failure{fmt::format("cannot {} {}: {}", what, path, error.message())};
}

// Closes the descriptor when it goes out of scope.
class Descriptor {
 public:
  // Takes over the descriptor. The negative result of a failed open is accepted too, and ok()
  // tells the two apart.
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }
  // The caller must close what this returns; the destructor no longer will.
  int Release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// Goes on after partial writes and signals. A failure midway leaves the bytes written so far in
// the file.
Result<void> WriteAll(int fd, std::string_view bytes, std::string_view path) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return Failed("write", path, errno);
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return {};
}

// Unique within the machine, so that two threads or two copies of the app never share one.
std::string ScratchNameFor(std::string_view path) {
  // The process number separates running copies, the atomic counter the threads of one: "a.json"
  // in process 4711 gives "a.json.saving-4711-0", then "a.json.saving-4711-1".
  static std::atomic<unsigned> counter = 0;
  return fmt::format("{}.saving-{}-{}", path, ::getpid(), counter++);
}

// Makes a rename inside the folder survive a power cut. Best effort: some file systems refuse.
void FlushFolder(const fs::path& folder) {
  // An empty folder comes from a path without a parent, such as "a.json", and means the current
  // one.
  Descriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.ok()) ::fsync(fd.get());
}

// On failure the scratch file may be left behind, so the callers unlink it.
Result<void> WriteScratch(const std::string& scratch, std::string_view bytes, mode_t mode) {
  Descriptor fd(::open(scratch.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode));
  if (!fd.ok()) return Failed("create", scratch, errno);
  if (auto written = WriteAll(fd.get(), bytes, scratch); !written) return written;
  // The data must be on the disk before the rename; otherwise a power cut could leave the new name
  // on an incomplete file.
  if (::fsync(fd.get()) != 0) return Failed("flush", scratch, errno);
  // Closed by hand because the destructor cannot report an error; Release keeps it from closing
  // the same number again.
  if (::close(fd.Release()) != 0) return Failed("close", scratch, errno);
  return {};
}

}  // namespace

Result<std::string> ReadFile(std::string_view path) {
  const std::string name(path);
  Descriptor fd(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.ok()) return Failed("read", path, errno);
  struct stat info{};
  if (::fstat(fd.get(), &info) != 0) return Failed("read", path, errno);
  if (S_ISDIR(info.st_mode)) return Failed("read", path, EISDIR);

  std::string bytes;
  // The size is only a hint for the allocation. The loop reads to the real end, so a file that
  // grows meanwhile, or one under /proc that reports 0, still comes out whole.
  bytes.reserve(static_cast<size_t>(std::max<off_t>(info.st_size, 0)));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return Failed("read", path, errno);
    if (count == 0) return bytes;
    bytes.append(buffer, static_cast<size_t>(count));
  }
}

Result<void> WriteFileAtomic(std::string_view path, std::string_view bytes, FileAccess access) {
  const fs::path target(path);
  if (target.has_parent_path()) {
    if (auto made = MakeFolders(target.parent_path().native()); !made) return made;
  }
  const std::string scratch = ScratchNameFor(path);
  // The mode is given at creation and carried along by the rename, so no later change of
  // permissions is needed.
  auto written = WriteScratch(scratch, bytes, access == FileAccess::OwnerOnly ? 0600 : 0644);
  // Both names lie in one folder, which lets the rename replace the old file in a single step.
  if (written && ::rename(scratch.c_str(), target.c_str()) != 0) {
    written = Failed("replace", path, errno);
  }
  if (!written) {
    ::unlink(scratch.c_str());
    // The old file is untouched at this point, since only a successful rename replaces it.
    return written;
  }
  FlushFolder(target.parent_path());
  return {};
}

Result<void> AppendToFile(std::string_view path, std::string_view bytes) {
  const fs::path target(path);
  if (target.has_parent_path()) {
    if (auto made = MakeFolders(target.parent_path().native()); !made) return made;
  }
  // With O_APPEND the system moves to the end at each write, even if another process has added to
  // the file since it was opened.
  Descriptor fd(::open(target.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
  if (!fd.ok()) return Failed("open", path, errno);
  return WriteAll(fd.get(), bytes, path);
}

Result<void> MakeFolders(std::string_view path) {
  std::error_code error;
  fs::create_directories(fs::path(path), error);
  if (error) return Failed("make the folder", path, error);
  return {};
}

bool FileExists(std::string_view path) {
  // An error, such as a parent folder that may not be searched, reads as false.
  std::error_code error;
  return fs::is_regular_file(fs::path(path), error);
}

bool FolderExists(std::string_view path) {
  std::error_code error;
  return fs::is_directory(fs::path(path), error);
}

Result<void> RemoveFile(std::string_view path) {
  const std::string name(path);
  // ENOENT means that the file is already gone, which is the wanted end state.
  if (::unlink(name.c_str()) != 0 && errno != ENOENT) return Failed("remove", path, errno);
  return {};
}

Result<void> RenameFile(std::string_view from, std::string_view to) {
  const std::string source(from), target(to);
  if (::rename(source.c_str(), target.c_str()) != 0) return Failed("rename", from, errno);
  return {};
}

Result<void> RemoveFolderTree(std::string_view path) {
  std::error_code error;
  const fs::path root(path);
  // symlink_status does not follow links, so a root that is itself a link is left alone, together
  // with what it points to.
  if (!fs::is_directory(fs::symlink_status(root, error))) return {};
  // A folder without write permission cannot lose its entries.
  fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, error);
  // The iterator enters a subfolder only on the increment, after the body has made that folder
  // accessible; its contents can then be listed and removed.
  for (auto entry = fs::recursive_directory_iterator(root, error);
       !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
    std::error_code ignored;
    // is_directory follows links, so without the second test the permissions of a folder outside
    // the tree could change.
    if (entry->is_directory(ignored) && !entry->is_symlink(ignored))
      fs::permissions(entry->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  }
  if (error) return Failed("list", path, error);
  fs::remove_all(root, error);
  if (error) return Failed("remove", path, error);
  return {};
}

Result<std::vector<FolderEntry>> ListFolder(std::string_view path) {
  std::error_code error;
  std::vector<FolderEntry> list;
  // An error also ends the loop, so it has to be checked before the list is returned.
  for (fs::directory_iterator entry(fs::path(path), error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code ignored;  // an entry removed meanwhile reads as a file
    list.push_back(
        {.name = entry->path().filename().string(), .is_folder = entry->is_directory(ignored)});
  }
  if (error) return Failed("list", path, error);
  // The system lists entries in no fixed order. Names compare by bytes, so "B" comes before "a".
  std::ranges::sort(list, {}, &FolderEntry::name);
  return list;
}

Result<void> CheckWritable(std::string_view folder) {
  if (auto made = MakeFolders(folder); !made) return made;
  // A unique name keeps the probe from overwriting a file that is already there.
  const std::string probe = ScratchNameFor(fmt::format("{}/.writable", folder));
  if (auto written = WriteScratch(probe, "ok", 0644); !written) {
    ::unlink(probe.c_str());
    return written;
  }
  return RemoveFile(probe);
}

}  // namespace geo
