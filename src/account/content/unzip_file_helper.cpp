/*
 * Unpacks an archive entry by entry from a routine, with the reading and writing done in posted
 * jobs. The routine posts a job, waits for its done flag and posts the next only after that, so
 * one unpack never has two jobs on its reader. The reader, the stop flag and the job's record are
 * held by shared pointers and so outlive a routine ended in the middle of an entry; the destructor
 * of a local then tells the job to stop.
 */
#include "account/content/unzip_file_helper.h"

#include <atomic>
#include <memory>
#include <optional>

#include "account/content/zip_entry_writer.h"
#include "account/content/zip_manager.h"
#include "foundation/core/build_settings.h"
#include "platform/base/log.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace geo {
namespace {

constexpr size_t kReadPiece = 2048;  // bytes per read

// What the routine and the entry jobs share: the job may outlive the routine, so the reader
// lives here, and the routine's end raises `stop`.
struct Unpacking {
  explicit Unpacking(ZipReader reader) : reader(std::move(reader)) {}
  ZipReader reader;
  std::atomic<bool> stop{false};
};

struct EntryJob {
  std::atomic<bool> done{false};
  std::optional<Result<std::string>> written;  // set before done
};

// Raises the stop flag when the routine ends, however it ends.
struct StopOnExit {
  std::shared_ptr<Unpacking> unpacking;
  ~StopOnExit() { unpacking->stop = true; }
};

std::string FolderOf(const std::string& path) {
  // data/a.zip gives data; a bare a.zip gives a single dot, the current folder.
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

}  // namespace

void UnZipFileHelper::DecompressFileTest(const std::string& movieName) {
  StartRoutine(Decompress(GetFolders().persistent_data + "/data/" + movieName));
}

Routine UnZipFileHelper::Decompress(std::string archive) {
  busy_ = true;
  Log::Info("paht is:{}", archive);
  const std::string folder = FolderOf(archive);
  Log::Info("dirpath is:{}", folder);
  Result<ZipReader> reader = ZipReader::OpenFile(archive);
  if (!reader) {
    Log::Error("UnZip Error: {}", reader.error());
    busy_ = false;
    co_return;
  }
  reader->SetPassword(Settings().video_archive_password);
  auto unpacking = std::make_shared<Unpacking>(std::move(*reader));
  const StopOnExit stop_on_exit{unpacking};

  // A step of 0 or less becomes 1, since the step is a divisor below. With 3, the routine waits
  // after the third, sixth and ninth entries.
  const int step = indicatorStep > 0 ? indicatorStep : 1;
  for (std::int64_t i = 0; i < unpacking->reader.EntryCount(); ++i) {
    Result<ZipEntry> entry = unpacking->reader.Entry(i);
    if (!entry) {
      Log::Error("UnZip Error: {}", entry.error());
      busy_ = false;
      co_return;
    }
    if (entry->name.empty()) continue;
    Log::Info("name is:{}", entry->name);
    auto job = std::make_shared<EntryJob>();
    // Captures by value, as the routine's locals may be gone while the job runs.
    PostZipWork([unpacking, job, entry = *entry, folder] {
      job->written.emplace(
          WriteZipEntry(unpacking->reader, entry, folder, kReadPiece, &unpacking->stop));
      // The release store comes after written is set; the acquire load in the wait then makes the
      // result visible to the routine.
      job->done.store(true, std::memory_order_release);
    });
    co_await WaitUntil([job] { return job->done.load(std::memory_order_acquire); });
    if (!*job->written) {
      Log::Error("UnZip Error: {}", job->written->error());
      busy_ = false;
      co_return;
    }
    Log::Info("Create  file paht {}", **job->written);
    if ((i + 1) % step == 0) co_await WaitEndOfFrame();
  }
  if (auto removed = RemoveFile(archive); !removed) Log::Error("UnZip Error: {}", removed.error());
  busy_ = false;
}

}  // namespace geo
