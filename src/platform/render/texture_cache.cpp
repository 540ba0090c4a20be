#include "platform/render/texture_cache.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "platform/base/heap.h"
#include "platform/base/log.h"
#include "platform/storage/resources.h"

namespace geo {
namespace {

// Making mipmaps on the GPU costs too much for large pictures: those should come baked.
constexpr int kLargestGeneratedMips = 1024;

Result<Picture> LoadPicture(const std::string& path) {
  const auto bytes = LoadResourceBytes(path);
  if (!bytes) return Failure{fmt::format("no picture \"{}\"", path)};
  auto picture = DecodePicture(*bytes);
  if (!picture) return Failure{fmt::format("picture \"{}\": {}", path, picture.error())};
  return picture;
}

}  // namespace

TextureCache::~TextureCache() {
  // A load under way reads files and decodes only: let it end before its future goes.
  for (auto& [key, loaded] : by_path_) {
    if (loaded.decoding.valid()) loaded.decoding.wait();
  }
}

const Texture* TextureCache::FromPath(std::string_view path, bool repeat) {
  std::string key(path);
  if (repeat) key += "#repeat";
  auto [at, added] = by_path_.try_emplace(std::move(key));
  Loaded& loaded = at->second;
  loaded.lastFrame = frame_;
  if (added) {
    loaded.path = std::string(path);
    loaded.repeat = repeat;
    auto decode = [path = loaded.path] {
      Decoded decoded{.level0 = LoadPicture(path)};
      if (decoded.level0 && FindResource(path + ".mips"))
        decoded.mips = LoadPicture(path + ".mips");
      return decoded;
    };
    if (at_once_) {
      size_t all = SIZE_MAX;
      if (StartUpload(loaded, decode())) {
        ++loading_;  // counted while it goes up, as any other
        ContinueUpload(loaded, all);
      }
    } else {
      loaded.decoding = std::async(std::launch::async, decode);
      ++loading_;
    }
  }
  return loaded.texture.get();
}

bool TextureCache::StartUpload(Loaded& loaded, Decoded decoded) {
  if (!decoded.level0) {
    Log::Warning("{}; it is not drawn", decoded.level0.error());
    return false;
  }
  Picture& picture = *decoded.level0;
  TextureOptions options{.mipmaps = true, .repeat = loaded.repeat};
  std::optional<Picture> mips;
  if (decoded.mips) {
    if (!*decoded.mips) {
      Log::Warning("mips of \"{}\": {}; it is not drawn", loaded.path, decoded.mips->error());
      return false;
    }
    mips = std::move(**decoded.mips);
  } else {
    options.mipmaps = std::max(picture.width, picture.height) <= kLargestGeneratedMips;
  }
  auto upload = TextureUpload::Start(std::move(picture), std::move(mips), options);
  if (!upload) {
    Log::Warning("picture \"{}\": {}; it is not drawn", loaded.path, upload.error());
    return false;
  }
  loaded.upload = std::move(*upload);
  return true;
}

bool TextureCache::ContinueUpload(Loaded& loaded, size_t& bytes) {
  const size_t sent = loaded.upload->Continue(bytes);
  bytes -= std::min(sent, bytes);
  if (!loaded.upload->done()) return false;
  loaded.texture = std::make_unique<Texture>(loaded.upload->Take());
  loaded.upload.reset();
  --loading_;
  return true;
}

bool TextureCache::FinishLoads(bool wait) {
  if (loading_ == 0) return false;
  size_t budget = wait ? SIZE_MAX : upload_budget_;
  bool finished = false;
  // The picture under way goes on first, so that one is whole before the next begins.
  for (auto& [key, loaded] : by_path_) {
    if (loaded.upload && budget > 0) finished |= ContinueUpload(loaded, budget);
  }
  for (auto& [key, loaded] : by_path_) {
    if (budget == 0) break;
    if (!loaded.decoding.valid()) continue;
    const bool ready =
        wait || loaded.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    if (!ready) continue;
    if (StartUpload(loaded, loaded.decoding.get())) {
      finished |= ContinueUpload(loaded, budget);
      // Making a large picture's levels is a frame's main cost: one a frame.
      if (!wait) break;
    } else {
      --loading_;
      finished = true;
    }
  }
  // The decoded pictures are gone once the last is up; the heap gives their pages back.
  if (finished && loading_ == 0) ReturnFreedMemory();
  return finished;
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

void TextureCache::DropPathsUnusedSince(std::uint64_t frame) {
  std::erase_if(by_path_, [frame](const auto& entry) {
    const Loaded& loaded = entry.second;
    const bool under_way = loaded.decoding.valid() || loaded.upload;
    return !under_way && loaded.lastFrame < frame;
  });
}

void TextureCache::Clear() {
  FinishLoads(true);
  by_path_.clear();
  by_picture_.clear();
}

}  // namespace geo
