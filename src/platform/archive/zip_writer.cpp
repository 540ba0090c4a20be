/*
 * Builds a ZIP archive through libzip, which queues entries and packs them when the handle is
 * closed. Create opens the handle, the Add functions check the name and register a data source,
 * and Finish closes the handle, which reads the sources and writes the archive. Whatever a source
 * points at must therefore last until Finish; Impl keeps the byte strings for that reason. A
 * writer dropped early discards its queue.
 */
#include "platform/archive/zip_writer.h"

#include <fmt/core.h>
#include <zip.h>

#include <ctime>
#include <deque>
#include <utility>

namespace geo {
namespace {

std::string ErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

// Looks at whole parts between separators of either kind: "a/../b" has the part ".." and climbs,
// while "a..b/c" does not.
bool Climbs(std::string_view name) {
  size_t start = 0;
  while (start <= name.size()) {
    // With no separator left, npos is cut to the size, so the last part is checked too and the
    // next start lies past the end, which ends the loop.
    const size_t end = std::min(name.find_first_of("/\\", start), name.size());
    if (name.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

Result<void> CheckName(std::string_view name) {
  // Must come first: front() below needs a name that is not empty.
  if (name.empty() || name == "/") return Failure{"an archive entry needs a name"};
  if (name.front() == '/' || name.front() == '\\' || Climbs(name))
    return Failure{fmt::format("the entry name {} would unpack outside its folder", name)};
  return {};
}

}  // namespace

struct ZipWriter::Impl {
  zip_t* zip = nullptr;
  std::string path;
  ZipWriteOptions options;
  // A deque does not move its elements when it grows at the end. A vector would, and short strings
  // hold their characters inside themselves, so libzip's pointers would dangle.
  std::deque<std::string> kept;  // bytes of AddBytes, alive until Finish

  ~Impl() {
    // Null after a successful Finish, so only an unfinished archive is discarded.
    if (zip) zip_discard(zip);
  }

  Result<void> Settle(zip_int64_t index, std::string_view name, bool is_file) {
    const auto at = static_cast<zip_uint64_t>(index);
    zip_file_set_mtime(zip, at, std::time(nullptr), 0);
    // Folders have no data to compress or encrypt, so they get only the time.
    if (!is_file) return {};
    if (zip_set_file_compression(zip, at, ZIP_CM_DEFLATE,
                                 static_cast<zip_uint32_t>(options.level)) != 0)
      return Failure{fmt::format("cannot compress {}: {}", name, zip_strerror(zip))};
    if (!options.password.empty()) {
      const zip_uint16_t method = options.aes ? ZIP_EM_AES_256 : ZIP_EM_TRAD_PKWARE;
      if (zip_file_set_encryption(zip, at, method, options.password.c_str()) != 0)
        return Failure{fmt::format("cannot encrypt {}: {}", name, zip_strerror(zip))};
    }
    return {};
  }

  Result<void> Add(std::string_view name, zip_source_t* source) {
    // libzip wants a terminated string, which a string_view does not promise.
    const std::string entry(name);
    const zip_int64_t index = zip_file_add(zip, entry.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      // zip_file_add owns the source only once it succeeds.
      zip_source_free(source);
      return Failure{fmt::format("cannot add {}: {}", name, zip_strerror(zip))};
    }
    return Settle(index, name, true);
  }
};

ZipWriter::ZipWriter(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
ZipWriter::ZipWriter(ZipWriter&& other) noexcept = default;
ZipWriter& ZipWriter::operator=(ZipWriter&& other) noexcept = default;
ZipWriter::~ZipWriter() = default;

Result<ZipWriter> ZipWriter::Create(const std::string& path, ZipWriteOptions options) {
  // Level 0 is refused because libzip takes it as its default level, not as no compression.
  if (options.level < 1 || options.level > 9)
    return Failure{fmt::format("compression level {} is not between 1 and 9", options.level)};
  int code = 0;
  zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!zip) return Failure{fmt::format("cannot create the archive {}: {}", path, ErrorText(code))};
  auto impl = std::make_unique<Impl>();
  impl->zip = zip;
  impl->path = path;
  impl->options = std::move(options);
  return ZipWriter(std::move(impl));
}

Result<void> ZipWriter::AddFolder(std::string_view name) {
  if (auto checked = CheckName(name); !checked) return checked;
  const std::string entry(name);
  const zip_int64_t index = zip_dir_add(impl_->zip, entry.c_str(), ZIP_FL_ENC_UTF_8);
  if (index < 0) return Failure{fmt::format("cannot add {}: {}", name, zip_strerror(impl_->zip))};
  return impl_->Settle(index, name, false);
}

Result<void> ZipWriter::AddFile(std::string_view name, const std::string& path) {
  if (auto checked = CheckName(name); !checked) return checked;
  zip_source_t* source = zip_source_file(impl_->zip, path.c_str(), 0, -1);
  if (!source) return Failure{fmt::format("cannot read {}: {}", path, zip_strerror(impl_->zip))};
  return impl_->Add(name, source);
}

Result<void> ZipWriter::AddBytes(std::string_view name, std::string bytes) {
  if (auto checked = CheckName(name); !checked) return checked;
  const std::string& kept = impl_->kept.emplace_back(std::move(bytes));
  zip_source_t* source = zip_source_buffer(impl_->zip, kept.data(), kept.size(), 0);
  if (!source) return Failure{fmt::format("cannot add {}: {}", name, zip_strerror(impl_->zip))};
  return impl_->Add(name, source);
}

Result<void> ZipWriter::Finish() {
  if (!impl_->zip) return Failure{"the archive " + impl_->path + " is already finished"};
  // A failed zip_close leaves the handle valid, so it can still give the reason and the destructor
  // can discard it.
  if (zip_close(impl_->zip) != 0) {
    std::string text = zip_strerror(impl_->zip);
    return Failure{fmt::format("cannot write the archive {}: {}", impl_->path, text)};
  }
  // zip_close has freed the handle; null keeps the destructor off it and marks the archive as
  // finished.
  impl_->zip = nullptr;
  return {};
}

}  // namespace geo
