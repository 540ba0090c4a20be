/*
 * Writes a single archive entry to disk: the name is resolved to a place under the folder, the
 * parents are made, the old file is removed and the data is copied in pieces. Any failure on the
 * way comes back as the Result's error.
 */
#include "account/content/zip_entry_writer.h"

#include <fmt/core.h>

#include <vector>

#include "platform/archive/entry_path.h"
#include "platform/base/log.h"
#include "platform/storage/file_stream.h"
#include "platform/storage/files.h"

namespace geo {
namespace {

// "a/b/c.txt" gives "a/b"; a path without a slash gives an empty string.
std::string ParentOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

Result<void> CopyData(ZipEntryStream& data, FileWriter& file, size_t piece,
                      const std::atomic<bool>* stop) {
  // A piece of 0 becomes 1, because a read into an empty buffer would return 0 and pass for the
  // end of the data.
  std::vector<char> buffer(piece == 0 ? 1 : piece);
  for (;;) {
    if (stop && stop->load(std::memory_order_relaxed)) return Failure{"the unpacking was stopped"};
    Result<size_t> got = data.Read(buffer.data(), buffer.size());
    if (!got) return Failure{got.error()};
    if (*got == 0) return {};
    if (auto written = file.Write({buffer.data(), *got}); !written) return written;
  }
}

}  // namespace

Result<std::string> WriteZipEntry(ZipReader& reader, const ZipEntry& entry,
                                  const std::string& folder, size_t piece,
                                  const std::atomic<bool>* stop) {
  Result<std::string> target = EntryTarget(folder, entry.name);
  if (!target) return target;
  if (entry.is_folder) {
    if (auto made = MakeFolders(*target); !made) return Failure{made.error()};
    return target;
  }
  if (entry.is_link) Log::Warning("the link {} is written as a plain file", entry.name);

  if (auto made = MakeFolders(ParentOf(*target)); !made) return Failure{made.error()};
  // Opened before the old file is removed, so an entry that cannot be opened leaves that file in
  // place.
  Result<ZipEntryStream> data = reader.OpenEntry(entry.index);
  if (!data) return Failure{data.error()};
  if (auto removed = RemoveFile(*target); !removed) return Failure{removed.error()};
  Result<FileWriter> file = FileWriter::Create(*target);
  if (!file) return Failure{file.error()};
  Result<void> copied = CopyData(*data, *file, piece, stop);
  // A failing Close counts as a failed copy, so the file is then removed as well.
  if (copied) copied = file->Close();
  if (!copied) {
    (void)file->Close();
    (void)RemoveFile(*target);
    return Failure{copied.error()};
  }
  return target;
}

}  // namespace geo
