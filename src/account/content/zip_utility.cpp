/*
 * Unpacks and packs ZIP archives and converts GZip text, blocking the calling thread. The three
 * UnzipFile overloads differ in how they open the reader and then meet in Unpack, which passes
 * each entry to WriteZipEntry. Zip goes the other way, sending each path to ZipFile or to
 * ZipDirectory, which calls itself for the folders below. Both directions stop at the first
 * failure and leave through Failed or ZipFailed, so a listener hears OnFinished once, as the last
 * event.
 */
#include "account/content/zip_utility.h"

#include <fmt/core.h>

#include <istream>

#include "account/content/res_utility.h"
#include "account/content/zip_entry_writer.h"
#include "platform/archive/gzip.h"
#include "platform/archive/zip_writer.h"
#include "platform/base/log.h"
#include "platform/base/text_encoding.h"
#include "platform/storage/file_stream.h"
#include "platform/storage/files.h"

namespace geo {
namespace {

// Bytes copied per read while unpacking. Larger than the few kilobytes that would do, since each
// read passes through the decompressor and the checksum: at 64 KiB the unpack keeps pace with
// the system's own unzip.
constexpr size_t kUnpackPiece = size_t{64} << 10;

// Returns false so that a caller can log, tell the listener and leave in one statement.
bool Failed(ZipUtility::UnzipCallback* callback, std::string_view error) {
  Log::Error("[ZipUtility.UnzipFile]: {}", error);
  if (callback) callback->OnFinished(false);
  return false;
}

// Takes the reader as a Result, so a failure to open is reported here in the same way for all
// three overloads.
bool Unpack(Result<ZipReader> reader, const std::string& outputPath, const std::string& password,
            ZipUtility::UnzipCallback* callback, const std::atomic<bool>* stop) {
  if (!reader) return Failed(callback, reader.error());
  if (auto made = MakeFolders(outputPath); !made) return Failed(callback, made.error());
  // Set before the first entry is read; an empty password leaves the reader without one.
  if (!password.empty()) reader->SetPassword(password);

  for (std::int64_t i = 0; i < reader->EntryCount(); ++i) {
    Result<ZipEntry> entry = reader->Entry(i);
    if (!entry) return Failed(callback, entry.error());
    // A skipped entry is not written and gets no OnPostUnzip, so a listener that counts entries
    // stays below the announced total.
    if (entry->name.empty() || (callback && !callback->OnPreUnzip(*entry))) continue;
    Result<std::string> written = WriteZipEntry(*reader, *entry, outputPath, kUnpackPiece, stop);
    if (!written) return Failed(callback, written.error());
    // Folder entries are written but not announced: an archive of "a/", "a/x" and "a/y" gives two
    // calls. This matches OnUnzipCount, which counts file entries.
    if (!entry->is_folder && callback) callback->OnPostUnzip(*entry);
  }
  if (callback) callback->OnFinished(true);
  return true;
}

// "data/img/" loses its closing slash and gives "img"; without that step the part after the last
// slash would be empty.
std::string NameOf(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "img" and "a.png" give "img/a.png"; an empty parent gives plain "a.png", so top entries have no
// leading slash.
std::string Joined(const std::string& parent, const std::string& name) {
  return parent.empty() ? name : parent + "/" + name;
}

bool ZipFailed(ZipUtility::ZipCallback* callback, std::string_view error) {
  Log::Error("[ZipUtility.Zip]: {}", error);
  if (callback) callback->OnFinished(false);
  return false;
}

}  // namespace

// The defaults let a listener override just the events it needs. UnZipCallbackEvent, for one,
// leaves OnPreUnzip alone and so refuses no entry.
bool ZipUtility::ZipCallback::OnPreZip(const ZipEntry& /*entry*/) { return true; }
void ZipUtility::ZipCallback::OnPostZip(const ZipEntry& /*entry*/) {}
void ZipUtility::ZipCallback::OnFinished(bool /*result*/) {}

bool ZipUtility::UnzipCallback::OnPreUnzip(const ZipEntry& /*entry*/) { return true; }
void ZipUtility::UnzipCallback::OnPostUnzip(const ZipEntry& /*entry*/) {}
void ZipUtility::UnzipCallback::OnFinished(bool /*result*/) {}
void ZipUtility::UnzipCallback::OnUnzipCount(std::int64_t /*count*/) {}

bool ZipUtility::UnzipFile(const std::string& filePathName, const std::string& outputPath,
                           const std::string& password, UnzipCallback* unzipCallback,
                           const std::atomic<bool>* stop) {
  if (filePathName.empty() || outputPath.empty())
    return Failed(unzipCallback, "no archive or no output folder given");
  // The count is taken from the file by a separate call before the reader is opened, and only when
  // someone listens. The stream and byte overloads never send it, so a listener must not rely on
  // having a total.
  if (unzipCallback) unzipCallback->OnUnzipCount(ResUtility::GetZipFileCount(filePathName));
  return Unpack(ZipReader::OpenFile(filePathName), outputPath, password, unzipCallback, stop);
}

bool ZipUtility::UnzipFile(std::istream* inputStream, const std::string& outputPath,
                           const std::string& password, UnzipCallback* unzipCallback,
                           const std::atomic<bool>* stop) {
  if (!inputStream || outputPath.empty())
    return Failed(unzipCallback, "no archive stream or no output folder given");
  return Unpack(ZipReader::OpenStream(*inputStream), outputPath, password, unzipCallback, stop);
}

bool ZipUtility::UnzipFile(const Bytes& fileBytes, const std::string& outputPath,
                           const std::string& password, UnzipCallback* unzipCallback,
                           const std::atomic<bool>* stop) {
  if (outputPath.empty()) return Failed(unzipCallback, "no output folder given");
  // The bytes are copied into a string for the reader, so a large archive needs memory for a
  // second copy.
  return Unpack(ZipReader::OpenBytes(std::string(fileBytes.begin(), fileBytes.end())), outputPath,
                password, unzipCallback, stop);
}

bool ZipUtility::Zip(const std::vector<std::string>& fileOrDirectoryArray,
                     const std::string& outputPathName, const std::string& password,
                     ZipCallback* zipCallback) {
  // Created before any path is looked at, so an output that cannot be made fails the pack at once.
  Result<ZipWriter> writer = ZipWriter::Create(outputPathName, {.level = 6, .password = password});
  if (!writer) return ZipFailed(zipCallback, writer.error());
  for (const std::string& path : fileOrDirectoryArray) {
    // Stays false for a path that is neither file nor folder, so that case and a failed add share
    // the exit below.
    bool added = false;
    if (FolderExists(path)) {
      added = ZipDirectory(path, "", *writer, zipCallback);
    } else if (FileExists(path)) {
      added = ZipFile(path, "", *writer, zipCallback);
    } else {
      Log::Error("[ZipUtility.Zip]: {} is neither a file nor a folder", path);
    }
    if (!added) return ZipFailed(zipCallback, fmt::format("cannot pack {}", path));
  }
  // Success is announced only after the archive is finished; an error here fails the whole pack
  // even though each path was added.
  if (auto finished = writer->Finish(); !finished) return ZipFailed(zipCallback, finished.error());
  if (zipCallback) zipCallback->OnFinished(true);
  return true;
}

bool ZipUtility::ZipDirectory(const std::string& path, const std::string& parentRelPath,
                              ZipWriter& zipOutputStream, ZipCallback* zipCallback) {
  // For "/data/img" with no parent this is "img", so the folder's entry is "img/", its file a.png
  // becomes "img/a.png" and a folder b below it "img/b/".
  const std::string relative = Joined(parentRelPath, NameOf(path));
  const ZipEntry folder{.name = relative + "/", .is_folder = true};
  // True means nothing went wrong, not that something was added: the folder and everything below
  // it are left out and the pack goes on.
  if (zipCallback && !zipCallback->OnPreZip(folder)) return true;
  // Added before the listing, so a folder with nothing in it still gets an entry.
  if (auto added = zipOutputStream.AddFolder(relative); !added) {
    Log::Error("[ZipUtility.ZipDirectory]: {}", added.error());
    return false;
  }
  Result<std::vector<FolderEntry>> entries = ListFolder(path);
  if (!entries) {
    Log::Error("[ZipUtility.ZipDirectory]: {}", entries.error());
    return false;
  }
  // Files first, then the folders below, as they are listed.
  for (const FolderEntry& entry : *entries)
    if (!entry.is_folder &&
        !ZipFile(path + "/" + entry.name, relative, zipOutputStream, zipCallback))
      return false;
  for (const FolderEntry& entry : *entries)
    if (entry.is_folder &&
        !ZipDirectory(path + "/" + entry.name, relative, zipOutputStream, zipCallback))
      return false;
  // Comes after the contents, so a folder's OnPostZip follows those of all the entries below it.
  if (zipCallback) zipCallback->OnPostZip(folder);
  return true;
}

bool ZipUtility::ZipFile(const std::string& filePathName, const std::string& parentRelPath,
                         ZipWriter& zipOutputStream, ZipCallback* zipCallback) {
  ZipEntry entry{.name = Joined(parentRelPath, NameOf(filePathName))};
  // Opened here, though packed later, so that an unreadable file fails at its own name.
  Result<FileReader> file = FileReader::Open(filePathName);
  if (!file) {
    Log::Error("[ZipUtility.ZipFile]: {}", file.error());
    return false;
  }
  Result<std::int64_t> size = file->Size();
  // An unknown size becomes 0 and does not stop the pack. The value is for the listener alone, as
  // AddFile gets just the name and the path.
  entry.size = size ? static_cast<std::uint64_t>(*size) : 0;
  // Asked after the file was opened, so an unreadable file fails the pack even if the listener
  // would have skipped it.
  if (zipCallback && !zipCallback->OnPreZip(entry)) return true;
  if (auto added = zipOutputStream.AddFile(entry.name, filePathName); !added) {
    Log::Error("[ZipUtility.ZipFile]: {}", added.error());
    return false;
  }
  if (zipCallback) zipCallback->OnPostZip(entry);
  return true;
}

ZipUtility::Bytes ZipUtility::GZip(std::string_view text) {
  const std::string packed = GZipCompress(text);
  return Bytes(packed.begin(), packed.end());
}

// The empty string stands for failure but is also the result for packed empty text; the log is
// what tells the two apart.
std::string ZipUtility::UnGZip(const Bytes& bytes) {
  Result<std::string> text = GZipDecompress(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), 4096);
  if (!text) {
    Log::Error("[ZipUtility.UnGZip]: {}", text.error());
    return {};
  }
  // The converted text is thrown away; the conversion serves as the check for valid UTF-8, and the
  // text is returned unchanged.
  if (!Utf8ToUtf16Le(*text)) {
    Log::Error("[ZipUtility.UnGZip]: the unpacked text is not UTF-8");
    return {};
  }
  return *text;
}

// Sets the encoding through a free function, not on a reader, so it belongs to no single archive.
void ZipUtility::Init() { SetLegacyNameEncoding(LegacyNameEncoding::Gb18030); }

}  // namespace geo
