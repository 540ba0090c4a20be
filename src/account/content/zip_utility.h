#pragma once

#include <atomic>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "platform/archive/zip_reader.h"

namespace geo {

class ZipWriter;

// Packing and unpacking ZIP archives, and GZip text, for the content downloads. Plain routines:
// any thread, blocking until done. ZipManager runs them off the main thread.
struct ZipUtility {
  using Bytes = std::vector<std::uint8_t>;

  // Hears a pack entry by entry. The base accepts every entry and does nothing else.
  class ZipCallback {
   public:
    virtual ~ZipCallback() = default;
    virtual bool OnPreZip(const ZipEntry& entry);  // false skips the entry
    virtual void OnPostZip(const ZipEntry& entry);
    virtual void OnFinished(bool result);
  };

  // Hears an unpack entry by entry. The base accepts every entry and does nothing else.
  class UnzipCallback {
   public:
    virtual ~UnzipCallback() = default;
    virtual bool OnPreUnzip(const ZipEntry& entry);  // false skips the entry
    virtual void OnPostUnzip(const ZipEntry& entry);
    virtual void OnFinished(bool result);
    virtual void OnUnzipCount(std::int64_t count);  // the file entries, before the first
  };

  // Unpacks an archive into outputPath, making it when missing. True only when every entry that
  // was not skipped was written whole: a damaged or cut-off archive, a wrong password, a bad
  // checksum, an entry whose name leads outside outputPath, a write error and a stop all give
  // false, with OnFinished(false) once. Entries written before the fault stay; the one being
  // written is removed. A symbolic link is written as a plain file holding its target's name.
  // `stop`, when given, is polled at every read: once set, the unpack ends within one read.
  static bool UnzipFile(const std::string& filePathName, const std::string& outputPath,
                        const std::string& password = {}, UnzipCallback* unzipCallback = nullptr,
                        const std::atomic<bool>* stop = nullptr);
  // The same over an open, seekable stream; null is a failure.
  static bool UnzipFile(std::istream* inputStream, const std::string& outputPath,
                        const std::string& password = {}, UnzipCallback* unzipCallback = nullptr,
                        const std::atomic<bool>* stop = nullptr);
  // The same over the archive's bytes.
  static bool UnzipFile(const Bytes& fileBytes, const std::string& outputPath,
                        const std::string& password = {}, UnzipCallback* unzipCallback = nullptr,
                        const std::atomic<bool>* stop = nullptr);

  // Packs files and folders (each folder with its name as the top of its entries) into a new
  // archive at level 6, encrypted when the password is not empty. False, with OnFinished(false),
  // when any path is neither a file nor a folder or any file cannot be read; then no archive is
  // written.
  static bool Zip(const std::vector<std::string>& fileOrDirectoryArray,
                  const std::string& outputPathName, const std::string& password = {},
                  ZipCallback* zipCallback = nullptr);
  // Adds the folder as parentRelPath/name/, then everything below it. False at the first file or
  // folder that fails.
  static bool ZipDirectory(const std::string& path, const std::string& parentRelPath,
                           ZipWriter& zipOutputStream, ZipCallback* zipCallback);
  // Adds the file as parentRelPath/name. False when it cannot be read.
  static bool ZipFile(const std::string& filePathName, const std::string& parentRelPath,
                      ZipWriter& zipOutputStream, ZipCallback* zipCallback);

  static Bytes GZip(std::string_view text);  // the text's bytes, GZip-compressed
  // Back to text, in reads of 4096 bytes. Damaged or cut-off data, or text that is not UTF-8,
  // gives an empty text and a logged error.
  static std::string UnGZip(const Bytes& bytes);

  // Reads names without the archive's UTF-8 mark as GBK (GB18030), which is also the default.
  static void Init();
};

}  // namespace geo
