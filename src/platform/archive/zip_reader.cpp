/*
 * Reads ZIP archives through libzip from a path, a byte string or a seekable std::istream. Each
 * Open function ends with a libzip handle held by Impl beside whatever that handle reads from, so
 * the backing data lives as long as the handle. Entry reports an entry's facts and OpenEntry gives
 * a stream that unpacks through zip_fread; both go by index and take names from DecodedName, which
 * chooses between UTF-8 and legacy bytes. The legacy choice is one process-wide atomic looked up
 * during decoding, so a change also affects readers that are already open.
 */
#include "platform/archive/zip_reader.h"

#include <fmt/core.h>
#include <sys/stat.h>
#include <zip.h>

#include <atomic>
#include <istream>
#include <utility>

#include "platform/base/text_encoding.h"

namespace geo {

namespace {

std::atomic<LegacyNameEncoding> legacy_names{LegacyNameEncoding::Gb18030};

constexpr zip_uint16_t kUnicodePathField = 0x7075;  // a UTF-8 copy of the name, with its CRC

// zip_open reports failure as a bare code, with no handle to ask for text. The message can belong
// to the error object, so it is copied before zip_error_fini.
std::string ErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

bool IsAscii(std::string_view text) {
  // The cast matters where char is signed: byte 0xE4 would otherwise be -28 and pass as ASCII.
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

bool IsUtf8(std::string_view text) {
  // Converting to UTF-16 validates the whole sequence: broken, overlong and surrogate forms.
  return static_cast<bool>(Utf8ToUtf16Le(text));
}

bool HasUnicodePathField(zip_t* zip, zip_uint64_t index) {
  // The field may sit in the central directory or in the entry's local header; either one counts.
  return zip_file_extra_field_get_by_id(zip, index, kUnicodePathField, 0, nullptr,
                                        ZIP_FL_CENTRAL) != nullptr ||
         zip_file_extra_field_get_by_id(zip, index, kUnicodePathField, 0, nullptr, ZIP_FL_LOCAL) !=
             nullptr;
}

// The raw name bytes first: ASCII is the same in every encoding; a name marked UTF-8, carrying a
// UTF-8 copy, or valid UTF-8 anyway is taken as UTF-8 by the library; the rest are legacy bytes.
Result<std::string> DecodedName(zip_t* zip, zip_uint64_t index) {
  const char* raw = zip_get_name(zip, index, ZIP_FL_ENC_RAW);
  if (!raw) return Failure{fmt::format("entry {} has no name: {}", index, zip_strerror(zip))};
  const std::string_view bytes(raw);
  if (IsAscii(bytes)) return std::string(bytes);
  // The bytes D6 D0 show the legacy case: D6 opens a two-byte UTF-8 form but D0 cannot continue
  // one, so they are read as GB18030. Names that fail that conversion too are not an error here
  // and fall through to the library's guess.
  if (!HasUnicodePathField(zip, index) && !IsUtf8(bytes) &&
      legacy_names.load() == LegacyNameEncoding::Gb18030) {
    if (Result<std::string> name = Gb18030ToUtf8(bytes)) return name;
  }
  // Cp437 needs no code of its own: libzip's guess reads bytes that are not UTF-8 as CP437.
  const char* guessed = zip_get_name(zip, index, ZIP_FL_ENC_GUESS);
  if (!guessed) return Failure{fmt::format("entry {} has no name: {}", index, zip_strerror(zip))};
  return std::string(guessed);
}

// A libzip source over a std::istream: the archive may come from anything seekable.
struct StreamSource {
  std::istream* stream;
  zip_error_t error;
  // -1 means not measured yet; OPEN or STAT fills it in, and SEEK checks its targets against it.
  std::int64_t length = -1;

  // Keeps the code for the ZIP_SOURCE_ERROR command, with which libzip asks for the reason after a
  // -1.
  zip_int64_t Fail(int code) {
    zip_error_set(&error, code, 0);
    return -1;
  }

  zip_int64_t Handle(void* data, zip_uint64_t len, zip_source_cmd_t command) {
    switch (command) {
      case ZIP_SOURCE_OPEN:
        // A failbit left by earlier use would make every seek below fail.
        stream->clear();
        if (!stream->seekg(0, std::ios::end)) return Fail(ZIP_ER_SEEK);
        length = stream->tellg();
        stream->seekg(0);
        return 0;
      case ZIP_SOURCE_READ: {
        stream->read(static_cast<char*>(data), static_cast<std::streamsize>(len));
        // A short read at the end sets eofbit and failbit, yet its bytes count: asking for 100
        // with 30 left returns 30. Only badbit is an error, and the flags are cleared because
        // tellg gives -1 on a failed stream.
        const std::streamsize got = stream->gcount();
        if (stream->bad()) return Fail(ZIP_ER_READ);
        stream->clear();
        return got;
      }
      case ZIP_SOURCE_CLOSE:
        return 0;
      case ZIP_SOURCE_STAT: {
        auto* stat = static_cast<zip_stat_t*>(data);
        zip_stat_init(stat);
        // STAT can come before OPEN, so the length is measured here if need be and the read
        // position put back.
        if (length < 0) {
          stream->clear();
          const auto at = stream->tellg();
          stream->seekg(0, std::ios::end);
          length = stream->tellg();
          stream->seekg(at);
        }
        if (length < 0) return Fail(ZIP_ER_SEEK);
        stat->size = static_cast<zip_uint64_t>(length);
        stat->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
      }
      case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&error, data, len);
      case ZIP_SOURCE_SEEK: {
        // libzip works out the target from the offset and origin in data and refuses one outside
        // 0..length, filling in error itself; hence the plain -1 below.
        const zip_int64_t to =
            zip_source_seek_compute_offset(static_cast<zip_uint64_t>(stream->tellg()),
                                           static_cast<zip_uint64_t>(length), data, len, &error);
        if (to < 0) return -1;
        stream->clear();
        if (!stream->seekg(to)) return Fail(ZIP_ER_SEEK);
        return 0;
      }
      case ZIP_SOURCE_TELL:
        return static_cast<zip_int64_t>(stream->tellg());
      // Nothing to release: Impl owns this object and the caller owns the stream.
      case ZIP_SOURCE_FREE:
        return 0;
      case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_SEEK,
                                              ZIP_SOURCE_TELL, ZIP_SOURCE_FREE, -1);
      default:
        return Fail(ZIP_ER_OPNOTSUPP);
    }
  }

  static zip_int64_t Callback(void* self, void* data, zip_uint64_t len, zip_source_cmd_t command) {
    return static_cast<StreamSource*>(self)->Handle(data, len, command);
  }
};

}  // namespace

void SetLegacyNameEncoding(LegacyNameEncoding encoding) { legacy_names.store(encoding); }

// Stays at one heap address while its ZipReader is moved. The libzip source holds pointers to the
// bytes and to the StreamSource, and a short string keeps its characters inside the string object,
// so moving Impl itself would break them.
struct ZipReader::Impl {
  zip_t* zip = nullptr;
  std::string bytes;                     // what OpenBytes reads from
  std::unique_ptr<StreamSource> stream;  // what OpenStream reads through
  std::string password;

  ~Impl() {
    // Runs before the members are destroyed, so libzip can still call into the stream while
    // closing. The stream's error object goes last for the same reason.
    if (zip) zip_discard(zip);
    if (stream) zip_error_fini(&stream->error);
  }
};

ZipReader::ZipReader(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
ZipReader::ZipReader(ZipReader&& other) noexcept = default;
ZipReader& ZipReader::operator=(ZipReader&& other) noexcept = default;
ZipReader::~ZipReader() = default;

Result<ZipReader> ZipReader::OpenFile(const std::string& path) {
  int code = 0;
  zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY, &code);
  if (!zip) return Failure{fmt::format("cannot read the archive {}: {}", path, ErrorText(code))};
  auto impl = std::make_unique<Impl>();
  impl->zip = zip;
  return ZipReader(std::move(impl));
}

Result<ZipReader> ZipReader::OpenBytes(std::string bytes) {
  auto impl = std::make_unique<Impl>();
  // Moved into place before the source is made, because libzip reads these bytes where they lie;
  // the 0 argument leaves freeing them to Impl.
  impl->bytes = std::move(bytes);
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source =
      zip_source_buffer_create(impl->bytes.data(), impl->bytes.size(), 0, &error);
  if (source) impl->zip = zip_open_from_source(source, ZIP_RDONLY, &error);
  if (!impl->zip) {
    // zip_open_from_source takes over the source only when it succeeds; after that, zip_discard
    // releases it.
    if (source) zip_source_free(source);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return Failure{"cannot read the archive in memory: " + text};
  }
  zip_error_fini(&error);
  return ZipReader(std::move(impl));
}

Result<ZipReader> ZipReader::OpenStream(std::istream& stream) {
  auto impl = std::make_unique<Impl>();
  impl->stream = std::make_unique<StreamSource>();
  impl->stream->stream = &stream;
  // Must come before the source is created, since libzip may already call back then. The local
  // error below is a separate one, for creating and opening.
  zip_error_init(&impl->stream->error);
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source =
      zip_source_function_create(&StreamSource::Callback, impl->stream.get(), &error);
  if (source) impl->zip = zip_open_from_source(source, ZIP_RDONLY, &error);
  if (!impl->zip) {
    if (source) zip_source_free(source);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return Failure{"cannot read the archive from its stream: " + text};
  }
  zip_error_fini(&error);
  return ZipReader(std::move(impl));
}

void ZipReader::SetPassword(const std::string& password) {
  impl_->password = password;
  // A null pointer clears the default password, which libzip uses for entries opened later.
  zip_set_default_password(impl_->zip, password.empty() ? nullptr : impl_->password.c_str());
}

std::int64_t ZipReader::EntryCount() const { return zip_get_num_entries(impl_->zip, 0); }

Result<ZipEntry> ZipReader::Entry(std::int64_t index) const {
  // A negative index turns into a huge unsigned one (-1 becomes 2^64 - 1), which libzip refuses as
  // out of range.
  const auto at = static_cast<zip_uint64_t>(index);
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(impl_->zip, at, ZIP_FL_ENC_RAW, &stat) != 0)
    return Failure{fmt::format("cannot read entry {}: {}", index, zip_strerror(impl_->zip))};
  Result<std::string> name = DecodedName(impl_->zip, at);
  if (!name) return Failure{name.error()};

  ZipEntry entry;
  entry.index = index;
  entry.name = std::move(*name);
  entry.size = stat.size;
  entry.compressed_size = stat.comp_size;
  entry.is_folder = !entry.name.empty() && entry.name.back() == '/';
  // libzip marks in valid which fields it filled in; the method means nothing without its bit.
  entry.encrypted = (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != 0;
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  // Unix keeps the file mode in the upper 16 bits: 0xA1FF0000 shifts to 0xA1FF, and its type bits
  // 0xA000 are S_IFLNK. If the attributes cannot be read, is_link stays false.
  if (zip_file_get_external_attributes(impl_->zip, at, 0, &system, &attributes) == 0 &&
      system == ZIP_OPSYS_UNIX)
    entry.is_link = ((attributes >> 16) & S_IFMT) == S_IFLNK;
  return entry;
}

Result<ZipEntryStream> ZipReader::OpenEntry(std::int64_t index) {
  // Methods the library cannot undo are refused here: its own refusal leaks what it had set up.
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(impl_->zip, static_cast<zip_uint64_t>(index), 0, &stat) != 0)
    return Failure{fmt::format("cannot read entry {}: {}", index, zip_strerror(impl_->zip))};
  if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE &&
      !zip_encryption_method_supported(stat.encryption_method, 0))
    return Failure{fmt::format("entry {} is encrypted in a way that cannot be read", index)};
  if ((stat.valid & ZIP_STAT_COMP_METHOD) &&
      !zip_compression_method_supported(static_cast<zip_int32_t>(stat.comp_method), 0))
    return Failure{fmt::format("entry {} is compressed in a way that cannot be read", index)};
  zip_file_t* file = zip_fopen_index(impl_->zip, static_cast<zip_uint64_t>(index), 0);
  if (!file)
    return Failure{fmt::format("cannot open entry {}: {}", index, zip_strerror(impl_->zip))};
  // The name serves only for messages from Read, so one that cannot be decoded does not fail the
  // call; "entry 7" takes its place.
  Result<std::string> name = DecodedName(impl_->zip, static_cast<zip_uint64_t>(index));
  return ZipEntryStream(file, name ? *name : fmt::format("entry {}", index));
}

ZipEntryStream::ZipEntryStream(ZipEntryStream&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)), name_(std::move(other.name_)) {}

ZipEntryStream& ZipEntryStream::operator=(ZipEntryStream&& other) noexcept {
  // Without this check, assigning a stream to itself would close its own handle.
  if (this != &other) {
    if (file_) zip_fclose(static_cast<zip_file_t*>(file_));
    file_ = std::exchange(other.file_, nullptr);
    name_ = std::move(other.name_);
  }
  return *this;
}

ZipEntryStream::~ZipEntryStream() {
  if (file_) zip_fclose(static_cast<zip_file_t*>(file_));
}

Result<size_t> ZipEntryStream::Read(char* buffer, size_t size) {
  auto* file = static_cast<zip_file_t*>(file_);
  const zip_int64_t got = zip_fread(file, buffer, size);
  // The sign is tested before the cast, which would turn -1 into an enormous count.
  if (got < 0) return Failure{fmt::format("cannot unpack {}: {}", name_, zip_file_strerror(file))};
  return static_cast<size_t>(got);
}

}  // namespace geo
