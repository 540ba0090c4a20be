#include "platform/render/texture_cache.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/storage/resources.h"

namespace geo {
namespace {

// Making mipmaps on the GPU costs too much for large pictures: those should come baked.
constexpr int kLargestGeneratedMips = 1024;

Result<Picture> LoadPicture(std::string_view path) {
  const auto bytes = LoadResourceBytes(path);
  if (!bytes) return Failure{fmt::format("no picture \"{}\"", path)};
  return DecodePicture(*bytes);
}

Result<Texture> LoadTexture(const std::string& path, bool repeat) {
  auto picture = LoadPicture(path);
  if (!picture) return Failure{fmt::format("picture \"{}\": {}", path, picture.error())};
  TextureOptions options{.mipmaps = true, .repeat = repeat};
  if (FindResource(path + ".mips")) {
    auto mips = LoadPicture(path + ".mips");
    if (!mips) return Failure{fmt::format("mips of \"{}\": {}", path, mips.error())};
    return Texture::WithBakedMips(*picture, *mips, options);
  }
  options.mipmaps = std::max(picture->width, picture->height) <= kLargestGeneratedMips;
  return Texture(*picture, options);
}

}  // namespace

const Texture* TextureCache::FromPath(std::string_view path, bool repeat) {
  std::string key(path);
  if (repeat) key += "#repeat";
  auto found = by_path_.find(key);
  if (found == by_path_.end()) {
    std::unique_ptr<Texture> texture;
    if (auto loaded = LoadTexture(std::string(path), repeat)) {
      texture = std::make_unique<Texture>(std::move(*loaded));
    } else {
      Log::Warning("{}; it is not drawn", loaded.error());
    }
    found = by_path_.emplace(std::move(key), std::move(texture)).first;
  }
  return found->second.get();
}

const Texture* TextureCache::FromPicture(const std::shared_ptr<const Picture>& picture,
                                         std::uint64_t version) {
  if (!picture || picture->empty()) return nullptr;
  auto [at, added] = by_picture_.try_emplace(picture.get());
  Uploaded& uploaded = at->second;
  // A new picture at an address that an old one had is new too.
  const bool stale = !added && uploaded.owner.lock() != picture;
  if (added || stale) {
    uploaded = {picture, version, Texture(*picture, {.mipmaps = false})};
  } else if (version > uploaded.version) {
    if (uploaded.texture.width() == picture->width &&
        uploaded.texture.height() == picture->height) {
      uploaded.texture.Update(0, 0, *picture);
    } else {
      uploaded.texture = Texture(*picture, {.mipmaps = false});
    }
    uploaded.version = version;
  }
  return &uploaded.texture;
}

void TextureCache::DropUnused() {
  std::erase_if(by_picture_, [](const auto& entry) { return entry.second.owner.expired(); });
}

void TextureCache::Clear() {
  by_path_.clear();
  by_picture_.clear();
}

}  // namespace geo
