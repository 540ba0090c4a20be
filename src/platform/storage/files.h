#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"

// The one owner of file access. Paths are UTF-8; every failure names the path and the reason.
// Any thread, though two writers of the same file must not overlap.
namespace geo {

Result<std::string> ReadFile(std::string_view path);

// Writes a new file beside the old one, flushes it to the disk and renames it into place, so that
// a crash or a kill leaves either the old file or the new one whole. Makes the folder if needed.
// An owner-only file (mode 0600) is never readable by others, not even for a moment.
enum class FileAccess { Shared, OwnerOnly };
Result<void> WriteFileAtomic(std::string_view path, std::string_view bytes,
                             FileAccess access = FileAccess::Shared);

// Adds to the end of the file in one write, making it when it is missing. Not flushed to the
// disk: for logs, where losing the last lines in a power cut is acceptable.
Result<void> AppendToFile(std::string_view path, std::string_view bytes);

Result<void> MakeFolders(std::string_view path);  // with its parents; an existing folder is fine
bool FileExists(std::string_view path);           // a regular file, not a folder
bool FolderExists(std::string_view path);
Result<void> RemoveFile(std::string_view path);                       // a missing file is fine
Result<void> RenameFile(std::string_view from, std::string_view to);  // replaces `to`
// The folder and everything below it, made writable first; a missing folder is fine. Links
// inside are removed, never followed.
Result<void> RemoveFolderTree(std::string_view path);

struct FolderEntry {
  std::string name;  // without the folder
  bool is_folder = false;
};

// The folder's entries sorted by name, without "." and "..".
Result<std::vector<FolderEntry>> ListFolder(std::string_view path);

// Makes the folder and proves that a file can be written in it and removed again. The app calls
// it at start so that a read-only or full data folder shows up at once, not at the first save.
Result<void> CheckWritable(std::string_view folder);

}  // namespace geo
