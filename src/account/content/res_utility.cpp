/*
 * Counts the files in an archive, sums the bytes below a path and wipes downloaded content; the
 * two queries answer 0 on failure.
 */
#include "account/content/res_utility.h"

#include "platform/archive/zip_reader.h"
#include "platform/base/log.h"
#include "platform/storage/file_stream.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"

namespace geo {

int ResUtility::GetZipFileCount(const std::string& zipPath) {
  Result<ZipReader> reader = ZipReader::OpenFile(zipPath);
  if (!reader) return 0;
  int count = 0;
  for (std::int64_t i = 0; i < reader->EntryCount(); ++i) {
    Result<ZipEntry> entry = reader->Entry(i);
    if (!entry) break;
    // Entries a/, a/b.txt and c.txt count as 2; the test for an empty name also keeps back()
    // defined.
    if (!entry->name.empty() && entry->name.back() != '/') ++count;
  }
  return count;
}

std::int64_t ResUtility::CalculateSize(const std::string& path) {
  if (FolderExists(path)) {
    Result<std::vector<FolderEntry>> entries = ListFolder(path);
    if (!entries) return 0;
    std::int64_t total = 0;
    // Each child goes through the same function, so a subfolder adds its own sum, and a child that
    // can't be read adds 0 without ending the walk.
    for (const FolderEntry& entry : *entries) total += CalculateSize(path + "/" + entry.name);
    return total;
  }
  if (!FileExists(path)) return 0;
  Result<FileReader> file = FileReader::Open(path);
  if (!file) return 0;
  Result<std::int64_t> size = file->Size();
  return size ? *size : 0;
}

void ResUtility::ClearFile(const std::string& filePath) {
  if (FolderExists(filePath)) {
    if (Result<void> removed = RemoveFolderTree(filePath); !removed)
      Log::Error(" 文件夹存在 删除文件夹时 出现错误 【{}】", removed.error());
  }
  // Runs also when the folder was absent or its removal failed.
  Preferences::DeleteKey("assetVersion");
  Preferences::Save();
}

}  // namespace geo
