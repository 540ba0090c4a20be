#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/handle.h"
#include "quiz/single/kuzo_gavo.h"

namespace geo {

class Button;
class Image;
class Object;
class Text;

// A course's package: the archive of its videos on the content host, downloaded on the pupil's
// word, unpacked into <persistent data>/_Assets/<course tag>/, its version kept under
// "Asset_<course tag>"; then the action that waited for it runs.
class DownLoadAssets : public AbstractGameController {
 public:
  static inline Handle<DownLoadAssets> instance;

  // The offer and the progress, with their dimming background; wired by the scene.
  Handle<Object> panel_Tips, panel_Progress, bg;
  Handle<Text> text_Content, text_DownLoading;
  Handle<Image> image_Progress;

  std::string tag, baseUrl, downloadUrl, path, fileName, version;
  std::function<void()> action;

  // The folder of the installed packages, ending with "/".
  static std::string AssetsFolder();
  // Course and point tags name folders and files: only letters, digits, "_" and "-".
  static bool IsSafeTag(std::string_view tag);

  // True when the course's folder is missing, or no version or another one is stored.
  bool NeedUpdate(std::string_view course_tag);
  void SetDownInfo(std::string course_tag, std::function<void()> then);
  void OpenLoadPanel();
  void BtnStartListen();  // the offer's download button
  void DownBack(float progress, std::int64_t totalLength);
  void DownSuccess();
  void UnzipFileCallBack(bool isSuccess);
  void BtnCancelListen();
  void StopDownLoad();  // the progress panel's close button
  void InspectChapter(std::string_view course_tag, const std::function<void(bool)>& callback);

 protected:
  void OnCreate() override;
  void OnDestroyed() override;

 private:
  void HidePanels();
  void Failed();
  int attempt_ = 0;  // results of a stopped or earlier download are dropped
};

}  // namespace geo
