#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/result.h"

// Reading ZIP archives: the list of entries, and each entry's data in pieces, so that an archive
// of any size unpacks in little memory. Deflated and stored entries, traditional and AES
// encryption. Names come back as UTF-8: an entry without the archive's UTF-8 mark whose name is
// not valid UTF-8 was made on a Chinese system and is read as GB18030 (see
// SetLegacyNameEncoding). One reader belongs to one thread at a time.
namespace geo {

struct ZipEntry {
  std::int64_t index = 0;
  std::string name;                   // UTF-8, as stored: "a/b.txt", "a/" for a folder
  std::uint64_t size = 0;             // bytes once unpacked
  std::uint64_t compressed_size = 0;  // bytes in the archive
  bool is_folder = false;
  bool is_link = false;  // a symbolic link made on Unix; its data is the link's target text
  bool encrypted = false;
};

// How names without the UTF-8 mark are read when they are not valid UTF-8. For the whole
// process; GB18030 (which covers GBK) unless changed.
enum class LegacyNameEncoding { Gb18030, Cp437 };
void SetLegacyNameEncoding(LegacyNameEncoding encoding);

// One entry's data, unpacked as it is read. Its reader must outlive it.
class ZipEntryStream {
 public:
  ZipEntryStream(ZipEntryStream&& other) noexcept;
  ZipEntryStream& operator=(ZipEntryStream&& other) noexcept;
  ~ZipEntryStream();

  // Up to `size` bytes; 0 at the end. Damaged data, a checksum that does not match at the end
  // and a wrong password are failures.
  Result<size_t> Read(char* buffer, size_t size);

 private:
  friend class ZipReader;
  explicit ZipEntryStream(void* file, std::string name) : file_(file), name_(std::move(name)) {}
  void* file_ = nullptr;
  std::string name_;
};

class ZipReader {
 public:
  static Result<ZipReader> OpenFile(const std::string& path);
  // Keeps its own copy of the bytes.
  static Result<ZipReader> OpenBytes(std::string bytes);
  // Reads from a seekable stream, which must outlive the reader.
  static Result<ZipReader> OpenStream(std::istream& stream);

  ZipReader(ZipReader&& other) noexcept;
  ZipReader& operator=(ZipReader&& other) noexcept;
  ~ZipReader();

  // For encrypted entries; empty means none.
  void SetPassword(const std::string& password);
  std::int64_t EntryCount() const;
  Result<ZipEntry> Entry(std::int64_t index) const;
  Result<ZipEntryStream> OpenEntry(std::int64_t index);

  struct Impl;

 private:
  explicit ZipReader(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace geo
