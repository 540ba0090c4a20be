/*
 * Turns a resource path into a picture, a sound or a text. Each ReadResource has the file's
 * extension checked before it reads the content, and a step that fails ends in null. No scene
 * object is touched, which lets ModelManager::ResLoadAsync run these functions on its worker
 * thread.
 */
#include "models/host/resource_load.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "platform/audio/audio_clip.h"
#include "platform/base/log.h"
#include "platform/picture/picture.h"
#include "platform/storage/resources.h"

namespace geo {
namespace {

// The resource's file when its extension is one of the kinds; none otherwise.
std::optional<std::string> FileOfKind(std::string_view path,
                                      std::initializer_list<const char*> kinds) {
  const auto file = FindResource(path);
  if (!file) {
    Log::Warning("no resource {}", path);
    return std::nullopt;
  }
  const auto dot = file->rfind('.');
  // The extension keeps its dot and is compared exactly, so a file ending in .png passes for
  // ".png" and one ending in .PNG does not. A name without a dot gives an empty extension, which
  // matches none of the kinds.
  const std::string extension = dot == std::string::npos ? "" : file->substr(dot);
  if (std::none_of(kinds.begin(), kinds.end(), [&](const char* k) { return extension == k; })) {
    Log::Warning("the resource {} is not of the kind asked for", path);
    return std::nullopt;
  }
  return file;
}

// The kind is checked before reading, so a large file of the wrong kind is not loaded just to be
// refused.
std::optional<std::string> BytesOfKind(std::string_view path,
                                       std::initializer_list<const char*> kinds) {
  if (!FileOfKind(path, kinds)) return std::nullopt;
  auto bytes = LoadResourceBytes(path);
  if (!bytes) Log::Warning("the resource {} cannot be read", path);
  return bytes;
}

}  // namespace

template <>
std::shared_ptr<Picture> ReadResource<Picture>(std::string_view path) {
  auto bytes = BytesOfKind(path, {".png", ".jpg", ".webp"});
  if (!bytes) return nullptr;
  auto picture = DecodePicture(*bytes);
  if (!picture) {
    Log::Warning("the picture {} is damaged: {}", path, picture.error());
    return nullptr;
  }
  return std::make_shared<Picture>(std::move(*picture));
}

template <>
std::shared_ptr<AudioClip> ReadResource<AudioClip>(std::string_view path) {
  auto bytes = BytesOfKind(path, {".wav", ".ogg", ".mp3"});
  if (!bytes) return nullptr;
  auto clip = DecodeAudio(*bytes, std::string(path));
  if (!clip) {
    Log::Warning("the sound {} is damaged: {}", path, clip.error());
    return nullptr;
  }
  // The decoder's result already holds a shared clip, whereas a decoded picture has to be moved
  // into a new one.
  return *clip;
}

template <>
std::shared_ptr<TextAsset> ReadResource<TextAsset>(std::string_view path) {
  if (!FileOfKind(path, {".json", ".txt"})) return nullptr;
  auto text = LoadResourceText(path);
  if (!text) return nullptr;
  return std::make_shared<TextAsset>(TextAsset{std::string(path), std::move(*text)});
}

}  // namespace geo
