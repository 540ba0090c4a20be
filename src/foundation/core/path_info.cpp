/*
 * Joins folder roots, fixed subfolders and a name into the paths of bundles and videos, logging
 * each path it looks up.
 */
#include "foundation/core/path_info.h"

#include <filesystem>

#include "platform/base/log.h"
#include "platform/storage/folders.h"

namespace geo {
namespace {

std::string Logged(std::string_view name, std::string path) {
  Log::Info("Load:{}-{}", name, path);
  return path;
}

}  // namespace

std::string PathInfo::streamingAssetPath() { return GetFolders().streaming_assets; }

std::string PathInfo::persistentAssetPath() { return GetFolders().persistent_data; }

std::string PathInfo::ab_RootPathStreaming() { return streamingAssetPath() + "/Assets/Android/"; }

std::string PathInfo::ab_RootPathPersistent() { return persistentAssetPath() + "/Assets/Android/"; }

std::string PathInfo::FileUrl(std::string_view path) {
  return (path.starts_with('/') ? "file://" : "file:///") + std::string(path);
}

std::string PathInfo::GetAssetBundlePath(std::string_view name, bool isFile) {
  const std::string path = ab_RootPathStreaming() + std::string(name);
  return Logged(name, isFile ? FileUrl(path) : path);
}

std::string PathInfo::GetVideoPath(std::string_view name, bool isFile) {
  const std::string tail = std::string(editor_videoPath) + std::string(name);
  std::string path = persistentAssetPath() + tail;
  // The error-code overload does not throw: a path that cannot be examined counts as no persistent
  // copy. The streaming path is not tested, so it may name no file.
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(path, ignored)) path = streamingAssetPath() + tail;
  return Logged(name, isFile ? FileUrl(path) : path);
}

}  // namespace geo
