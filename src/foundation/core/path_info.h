#pragma once

#include <string>
#include <string_view>

namespace geo {

// Where things are stored. The roots come from the platform's folders (platform/storage), which
// the app sets once before any scene runs, so they are read at each call rather than copied.
struct PathInfo {
  static std::string streamingAssetPath();     // read-only
  static std::string persistentAssetPath();    // writable, kept
  static std::string ab_RootPathStreaming();   // streaming + "/Assets/Android/"
  static std::string ab_RootPathPersistent();  // persistent + "/Assets/Android/"

  static constexpr std::string_view editor_videoPath = "/Assets/Videos/";
  static constexpr std::string_view res_AudioMusic = "Audios/Musics/";
  static constexpr std::string_view res_AudioSound = "Audios/Sounds/";
  static constexpr std::string_view ab_manifestName = "Android";
  static constexpr std::string_view ab_Panorama = "panorama/";
  static constexpr std::string_view ab_ImagePath_Model = "image/model/";
  static constexpr std::string_view ab_ImagePath_Thumbnail = "image/thumbnail/";
  static constexpr std::string_view ab_ImagePath_Atlas = "image/atlas/";
  static constexpr std::string_view res_PanoramaFlagItem = "Prefabs/Panorama/FlagItem";
  static constexpr std::string_view res_PanoramaTipItem = "Prefabs/Panorama/TipItem";
  static constexpr std::string_view res_PanoramaChooseItem = "Prefabs/Panorama/ChooseItem";

  // A bundle in the streaming folder; as a file URL when isFile.
  static std::string GetAssetBundlePath(std::string_view name, bool isFile);
  // A video under "/Assets/Videos/": the persistent copy when there is one, else the streaming one.
  static std::string GetVideoPath(std::string_view name, bool isFile);
  // "file://" + path. An absolute path already brings the third slash of "file:///".
  static std::string FileUrl(std::string_view path);
};

}  // namespace geo
