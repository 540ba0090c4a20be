/*
 * Reads named entries from a zip archive and hands them out as bytes, text or decoded pictures, at
 * once or in the background. Open checks the archive and lists its entries; later loads look a
 * name up in that list and go through Read. The bundle and its background jobs share one Archive,
 * whose mutex guards the zip handle. The names don't change after Open, so they are read without
 * the lock and stay available after Unload.
 */
#include "platform/storage/asset_bundle.h"

#include <fmt/core.h>
#include <zip.h>

#include <algorithm>
#include <mutex>

namespace geo {
namespace {

// More than any asset of the course; a larger size is a damaged header.
constexpr zip_uint64_t kMaxAssetBytes = zip_uint64_t{1} << 30;

std::string ErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  // Copied before zip_error_fini, which releases the text held by the error.
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

std::string_view Stem(std::string_view name) {
  const size_t slash = name.rfind('/');
  const size_t dot = name.rfind('.');
  // A dot before the last slash belongs to a folder: "ui/icon.png" gives "ui/icon", while
  // "v1.2/readme" stays whole.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
    return name;
  }
  return name.substr(0, dot);
}

}  // namespace

struct AssetBundle::Archive {
  std::mutex mutex;
  zip_t* zip = nullptr;
  std::string path;
  std::vector<std::string> names;
  // Runs parallel to names. Folders are left out of both, so positions differ from zip indexes:
  // after a folder "ui/" at 0, "ui/a.png" is names[0] with index 1.
  std::vector<zip_uint64_t> indexes;  // of the names' entries

  ~Archive() {
    // Closes the archive without writing anything back.
    if (zip) zip_discard(zip);
  }
  std::optional<zip_uint64_t> IndexOf(std::string_view name) const {
    for (size_t i = 0; i < names.size(); ++i) {
      if (names[i] == name) return indexes[i];
    }
    // An exact name wins over one without its extension, so this second pass runs only when the
    // first finds nothing. If "icon.png" and "icon.txt" both exist, "icon" gives the one listed
    // first.
    for (size_t i = 0; i < names.size(); ++i) {
      if (Stem(names[i]) == name) return indexes[i];
    }
    return std::nullopt;
  }
};

Result<AssetBundle> AssetBundle::Open(const std::string& path) {
  int code = 0;
  // Checking consistency refuses an archive whose local headers disagree with its directory.
  zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!zip)
    return Failure{fmt::format("the asset bundle {} can't be opened: {}", path, ErrorText(code))};
  auto archive = std::make_shared<Archive>();
  // From here the Archive owns the handle, so the early return below closes it too.
  archive->zip = zip;
  archive->path = path;
  const zip_int64_t count = zip_get_num_entries(zip, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(zip, static_cast<zip_uint64_t>(i), 0);
    if (!name) {
      return Failure{fmt::format("the asset bundle {} is damaged: entry {} has no name", path, i)};
    }
    if (std::string_view(name).ends_with('/')) continue;
    archive->names.emplace_back(name);
    archive->indexes.push_back(static_cast<zip_uint64_t>(i));
  }
  return AssetBundle(std::move(archive));
}

AssetBundle::AssetBundle(std::shared_ptr<Archive> archive) : archive_(std::move(archive)) {}
AssetBundle::AssetBundle(AssetBundle&&) noexcept = default;
AssetBundle& AssetBundle::operator=(AssetBundle&&) noexcept = default;
// A bundle that was moved from holds no archive; it may only be assigned to or destroyed.
AssetBundle::~AssetBundle() = default;

const std::string& AssetBundle::path() const { return archive_->path; }
const std::vector<std::string>& AssetBundle::Names() const { return archive_->names; }
bool AssetBundle::Contains(std::string_view name) const {
  return archive_->IndexOf(name).has_value();
}

Result<std::string> AssetBundle::Read(Archive& archive, std::string_view name) {
  // Held for the whole read, because one zip handle can't serve several threads at once and Unload
  // must not close it midway.
  std::lock_guard lock(archive.mutex);
  if (!archive.zip) return Failure{fmt::format("the asset bundle {} was unloaded", archive.path)};
  const std::optional<zip_uint64_t> index = archive.IndexOf(name);
  if (!index)
    return Failure{fmt::format("the asset bundle {} holds no \"{}\"", archive.path, name)};
  auto damaged = [&](std::string_view why) {
    return Failure{
        fmt::format("the asset bundle {} is damaged at \"{}\": {}", archive.path, name, why)};
  };
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(archive.zip, *index, 0, &stat) != 0) return damaged(zip_strerror(archive.zip));
  // Checked before the buffer is allocated, since the size comes from the archive itself.
  if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > kMaxAssetBytes) return damaged("a wrong size");
  zip_file_t* file = zip_fopen_index(archive.zip, *index, 0);
  if (!file) return damaged(zip_strerror(archive.zip));
  std::string bytes(stat.size, '\0');
  zip_uint64_t done = 0;
  std::string error;
  while (done < stat.size) {
    // zip_fread may return fewer bytes than asked for, so the loop continues from where the last
    // read stopped.
    const zip_int64_t got = zip_fread(file, bytes.data() + done, stat.size - done);
    if (got < 0) {
      error = zip_file_strerror(file);
      break;
    }
    if (got == 0) {
      error = "it ends early";
      break;
    }
    done += static_cast<zip_uint64_t>(got);
  }
  // The checksum is compared once the last byte is read: a read past the end reports it.
  if (error.empty()) {
    char extra;
    if (zip_fread(file, &extra, 1) < 0) error = zip_file_strerror(file);
  }
  // Closed before the error is looked at, so that a failed read releases the file as well.
  zip_fclose(file);
  if (!error.empty()) return damaged(error);
  return bytes;
}

Result<Picture> AssetBundle::Decode(Archive& archive, std::string_view name) {
  Result<std::string> bytes = Read(archive, name);
  if (!bytes) return Failure{bytes.error()};
  // Read has released the lock by now, so pictures can be decoded on several threads together.
  Result<Picture> picture = DecodePicture(*bytes);
  if (!picture) {
    return Failure{fmt::format("the asset bundle {}: \"{}\" is no picture: {}", archive.path, name,
                               picture.error())};
  }
  return picture;
}

Result<std::string> AssetBundle::LoadBytes(std::string_view name) const {
  return Read(*archive_, name);
}

Result<std::string> AssetBundle::LoadText(std::string_view name) const {
  Result<std::string> bytes = Read(*archive_, name);
  // Drops the three-byte UTF-8 byte order mark, which would otherwise show up as part of the text.
  if (bytes && bytes->starts_with("\xEF\xBB\xBF")) bytes->erase(0, 3);
  return bytes;
}

Result<Picture> AssetBundle::LoadPicture(std::string_view name) const {
  return Decode(*archive_, name);
}

Pending<std::string> AssetBundle::LoadBytesAsync(std::string_view name) const {
  return RunInBackground<std::string>(
      [archive = archive_, name = std::string(name)] { return Read(*archive, name); });
}

Pending<Picture> AssetBundle::LoadPictureAsync(std::string_view name) const {
  return RunInBackground<Picture>(
      [archive = archive_, name = std::string(name)] { return Decode(*archive, name); });
}

void AssetBundle::Unload() {
  // Waits for a read in progress. Later reads, including background ones that haven't started
  // reading, fail with a message, and a second Unload does nothing.
  std::lock_guard lock(archive_->mutex);
  if (archive_->zip) zip_discard(archive_->zip);
  archive_->zip = nullptr;
}

bool AssetBundle::loaded() const {
  std::lock_guard lock(archive_->mutex);
  return archive_->zip != nullptr;
}

}  // namespace geo
