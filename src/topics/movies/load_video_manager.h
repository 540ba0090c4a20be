#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/motion/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class HttpsDownLoad;
class Image;
class Object;
class Text;

// The topic menu's download panel: it asks before fetching the videos of a button, then shows
// the progress of each file and hands the button its completion once all of them are in the
// cache. Each file goes to <name>.data and is moved to <name>.mp4 when complete; a partial file
// of the same version is continued by byte range, one of another version is started again.
//
// The downloader's callbacks run on its worker thread and touch only files and the flags of
// the file in progress; everything else (the next file, the texts, the completion) happens on
// the main thread in the panel's frame, so a worker that ends after the panel or the scene has
// gone touches nothing that went with them.
class LoadVideoManager : public Component {
 public:
  // Set by the menu before the panel is shown (Gavo_SpecialVideoMainControl::SetLoaderPanelInfo).
  std::vector<std::string> downPath;    // the URLs
  std::vector<std::string> movieNames;  // the videos' names, in the same order
  std::vector<std::string> versions;    // their "writeTime", in the same order; may be empty
  std::string size;                     // the size text without its unit
  std::function<void()> callback;       // the button's completion

  // Wired by the scene.
  Handle<Object> tipsPanel, progressPanel;
  Handle<Image> img_downloading;  // a fill image
  Handle<Text> text_downloading, text_LoadOrDeCompress, textSzieInfo, textTipsTitle;

  // Run time.
  std::unique_ptr<HttpsDownLoad> http;
  std::string mPath;     // the cache folder, ending with "/"
  std::string savePath;  // the ".data" file in progress
  std::string url;
  int index = 0;            // the file in progress
  float count = 0;          // files still to finish
  float downLoadCount = 0;  // files in this batch
  float progress = 0;
  bool isStart = false, isDone = false;

  // The flags the worker sets for the file in progress.
  struct FileState;

  LoadVideoManager();
  ~LoadVideoManager() override;

  void Btn_Start();   // the confirmation
  void Btn_Cancel();  // dismissed before starting
  void Close();       // stops and dismisses
  void StopDownLoad();

  // The status line of the file in progress: "正在下载：2/3", or "正在下载..." for one file.
  static std::string StatusText(int index, float downLoadCount);
  // "50.00%" for 0.5.
  static std::string PercentText(float progress);
  // "下载当前篇所有视频内容(123.4MB)"; without a size, no figure at all.
  static std::string OfferText(const std::string& size, bool update);

 protected:
  void OnShown() override;
  void OnHidden() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void FirstDownLoad();
  void DownLoadAgain();
  void StartFile();
  void FileFinished();
  void Failed(const std::string& why);
  Routine DisabelSelf();

  std::shared_ptr<FileState> file_;
  bool closing_ = false;        // in the closing pause
  bool completionDue_ = false;  // the closing pause is over
};

}  // namespace geo
