/*
 * Packs named byte strings into a zip archive with libzip and describes the result by its MD5 for
 * a manifest, whose text can be written here too. All names are checked before the disk is
 * touched, then the assets are added, and the archive is hashed once it is closed. Errors come
 * back as a Failure that names the path.
 */
#include "bake/bundle_writer.h"

#include <fmt/core.h>
#include <zip.h>

#include <array>
#include <set>

#include "platform/base/digest.h"
#include "platform/storage/files.h"

namespace geo {
namespace {

constexpr zip_uint16_t kDosTime = 0;                         // 00:00:00
// The zip format packs a date as years since 1980, month and day, so 40 stands for 2020.
constexpr zip_uint16_t kDosDate = (40 << 9) | (1 << 5) | 1;  // 2020-01-01

// Goes by the ending alone and minds the case: "a.png" is stored, "a.PNG" is deflated.
bool IsCompressedAlready(std::string_view name) {
  static constexpr std::array kKinds = {".png", ".jpg", ".jpeg", ".webp", ".ogg",
                                        ".mp3", ".m4a", ".mp4",  ".zip"};
  for (std::string_view kind : kKinds) {
    if (name.ends_with(kind)) return true;
  }
  return false;
}

std::string ErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  // The text belongs to the error object, so it is copied before that is released.
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

}  // namespace

Result<BundleEntry> WriteBundle(const std::string& folder, const std::string& name,
                                const std::vector<BundleAsset>& assets,
                                std::vector<std::string> dependencies) {
  const std::string path = folder + "/" + name;
  auto failed = [&](std::string_view why) {
    return Failure{fmt::format("the bundle {} can't be written: {}", path, why)};
  };
  if (assets.empty()) return failed("it holds no asset");
  // The views point into the caller's assets, which stay unchanged throughout.
  std::set<std::string_view> names;
  for (const BundleAsset& asset : assets) {
    // A trailing slash would mark a folder in a zip archive.
    if (asset.name.empty() || asset.name.ends_with('/')) return failed("an asset has no name");
    if (!names.insert(asset.name).second) return failed("two assets are named " + asset.name);
  }
  // The path holds at least the slash put in above, so rfind finds one. A name such as "a/b" gets
  // its folder "a" made as well.
  const size_t slash = path.rfind('/');
  if (Result<void> made = MakeFolders(path.substr(0, slash)); !made) return failed(made.error());

  int code = 0;
  zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!zip) return failed(ErrorText(code));
  for (const BundleAsset& asset : assets) {
    // The bytes stay with the caller until zip_close has written them.
    zip_source_t* source = zip_source_buffer(zip, asset.bytes.data(), asset.bytes.size(), 0);
    const zip_int64_t index =
        source ? zip_file_add(zip, asset.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      // The archive owns the source only after a successful add; until then it must be freed here.
      if (source) zip_source_free(source);
      // Copied first, since discarding the archive frees its message.
      const std::string why = zip_strerror(zip);
      zip_discard(zip);
      return failed(why);
    }
    const auto at = static_cast<zip_uint64_t>(index);
    zip_set_file_compression(zip, at,
                             IsCompressedAlready(asset.name) ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9);
    zip_file_set_dostime(zip, at, kDosTime, kDosDate, 0);
  }
  // libzip writes a file beside the old one and renames it into place.
  if (zip_close(zip) != 0) {
    // A failed close leaves the archive open, so it still has to be discarded.
    const std::string why = zip_strerror(zip);
    zip_discard(zip);
    return failed(why);
  }
  Result<std::string> hash = Md5FileHex(path);
  if (!hash) return failed(hash.error());
  return BundleEntry{name, *hash, std::move(dependencies)};
}

Result<void> WriteManifest(const std::string& path, const BundleManifest& manifest) {
  const std::string text = manifest.ToText();
  // The text is read back before anything is written, so a manifest that fails the check leaves
  // the file at `path` as it was.
  if (Result<BundleManifest> check = BundleManifest::Read(text); !check) {
    return Failure{fmt::format("the bundle manifest {} is wrong: {}", path, check.error())};
  }
  return WriteFileAtomic(path, text);
}

}  // namespace geo
