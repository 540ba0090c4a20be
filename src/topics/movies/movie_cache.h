#pragma once

#include <string>
#include <string_view>

// The local cache of the topic videos, under the persistent-data folder:
//   data/<name>.mp4   a complete video
//   data/<name>.data  a download in progress, continued by byte range
// The installed version is the preference <name> with the list's "writeTime"; the version of a
// partial file is the preference "Partial_<name>", so that a partial file of another version is
// started again rather than continued.
namespace geo {

std::string MovieCacheFolder();  // ends with "/"
std::string MovieFilePath(std::string_view name);
std::string PartialFilePath(std::string_view name);
std::string PartialVersionKey(std::string_view name);

// Whether a file exists, as the video buttons ask it.
class Gavo_JiaoFuMovieManager {
 public:
  virtual ~Gavo_JiaoFuMovieManager() = default;
  const std::string& path() const { return mFilePath; }
  bool isExist() const { return mIsExist; }
  virtual void FindTargetFile(std::string targetPath);

 protected:
  std::string mFilePath;
  bool mIsExist = false;
};

// The topic videos' file check: the same test.
class Gavo_SpecialMovieManager : public Gavo_JiaoFuMovieManager {
 public:
  void FindTargetFile(std::string targetPath) override;
};

}  // namespace geo
