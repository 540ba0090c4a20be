/*
 * Derives a video's cache paths and version key from its name alone, so "JiangYu" leads every
 * caller to the same data/JiangYu.mp4.
 */
#include "topics/movies/movie_cache.h"

#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace geo {

std::string MovieCacheFolder() { return GetFolders().persistent_data + "/data/"; }

std::string MovieFilePath(std::string_view name) {
  return MovieCacheFolder() + std::string(name) + ".mp4";
}

std::string PartialFilePath(std::string_view name) {
  return MovieCacheFolder() + std::string(name) + ".data";
}

std::string PartialVersionKey(std::string_view name) { return "Partial_" + std::string(name); }

void Gavo_JiaoFuMovieManager::FindTargetFile(std::string targetPath) {
  mFilePath = std::move(targetPath);
  // Tested once, here: isExist() repeats this answer until the next call, even if the file appears
  // or goes meanwhile.
  mIsExist = FileExists(mFilePath);
}

void Gavo_SpecialMovieManager::FindTargetFile(std::string targetPath) {
  mFilePath = std::move(targetPath);
  mIsExist = FileExists(mFilePath);
}

}  // namespace geo
