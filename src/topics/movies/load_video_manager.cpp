#include "topics/movies/load_video_manager.h"

#include <atomic>

#include <fmt/core.h>

#include "account/downloads/https_download.h"
#include "foundation/shell/tips_canvas.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "topics/movies/movie_cache.h"

namespace geo {

// Written by the worker, read by the main thread: the file was moved into place, or could not be.
struct LoadVideoManager::FileState {
  std::string from, to;
  std::atomic<bool> moved{false};
  std::atomic<bool> moveFailed{false};
};

namespace {

constexpr float kClosingPause = 0.88f;  // seconds of "正在处理" before the completion

// The downloader's start event, on its worker thread.
void FirstStart() { Log::Info("first"); }

// The downloader's completion, on its worker thread: only the file is touched.
void Done(LoadVideoManager::FileState& file) {
  if (auto moved = RenameFile(file.from, file.to); !moved) {
    Log::Warning("video download: {}", moved.error());
    file.moveFailed = true;
    return;
  }
  file.moved = true;
}
}  // namespace

LoadVideoManager::LoadVideoManager() = default;
LoadVideoManager::~LoadVideoManager() = default;

std::string LoadVideoManager::StatusText(int index, float downLoadCount) {
  if (downLoadCount > 1) {
    return fmt::format("正在下载：{}/{}", index + 1, static_cast<long>(downLoadCount));
  }
  return "正在下载...";
}

std::string LoadVideoManager::PercentText(float progress) {
  return fmt::format("{:.2f}%", progress * 100);
}

std::string LoadVideoManager::OfferText(const std::string& size, bool update) {
  const std::string offer = update ? "更新当前篇所有视频内容" : "下载当前篇所有视频内容";
  if (size.empty()) return offer;
  return offer + "(" + size + "MB)";
}

void LoadVideoManager::OnShown() {
  if (downPath.empty() || movieNames.size() != downPath.size()) {
    Log::Warning("download panel: {} URLs for {} names", downPath.size(), movieNames.size());
    object().SetActive(false);
    return;
  }
  downLoadCount = count = static_cast<float>(downPath.size());
  url = downPath.front();
  index = 0;
  progress = 0;
  isStart = isDone = completionDue_ = closing_ = false;
  mPath = MovieCacheFolder();
  savePath = mPath + movieNames.front() + ".data";
  http = std::make_unique<HttpsDownLoad>();
  if (textSzieInfo) textSzieInfo->SetText(OfferText(size, false));
  if (textTipsTitle) textTipsTitle->SetText("确认下载?");
  if (tipsPanel) tipsPanel->SetActive(true);
  if (progressPanel) progressPanel->SetActive(false);
}

void LoadVideoManager::Btn_Start() {
  if (isStart || !http) return;
  isStart = true;
  if (tipsPanel) tipsPanel->SetActive(false);
  if (progressPanel) progressPanel->SetActive(true);
  if (img_downloading) img_downloading->SetFillAmount(0);
  if (text_downloading) text_downloading->SetText(PercentText(0));
  FirstDownLoad();
}

void LoadVideoManager::Btn_Cancel() { object().SetActive(false); }

void LoadVideoManager::Close() {
  // In the closing pause every file is in place already: closing now completes, so that the
  // version is stored and the new file is not taken for an outdated one at the next visit.
  if (closing_) {
    closing_ = false;
    const auto done = callback;
    if (done) done();
    if (object().activeSelf()) object().SetActive(false);
    return;
  }
  if (http) http->Close();
  object().SetActive(false);
}

void LoadVideoManager::StopDownLoad() {
  if (isStart && http) http->Close();
  isStart = false;
  isDone = false;
}

void LoadVideoManager::OnHidden() { StopDownLoad(); }

void LoadVideoManager::OnDestroyed() {
  StopDownLoad();
  http.reset();  // waits the worker out: at most one read
}

void LoadVideoManager::FirstDownLoad() {
  StartFile();
  Log::Info("Start");
}

void LoadVideoManager::DownLoadAgain() { StartFile(); }

// A partial file continues only when it was begun for the same version of the video.
void LoadVideoManager::StartFile() {
  const std::string& name = movieNames[index];
  const std::string version = index < static_cast<int>(versions.size()) ? versions[index] : "";
  const std::string key = PartialVersionKey(name);
  if (FileExists(savePath) && Preferences::GetString(key, "") != version) {
    Log::Info("video download: {} was begun for another version; starting again", name);
    if (auto removed = RemoveFile(savePath); !removed) Log::Warning("{}", removed.error());
  }
  Preferences::SetString(key, version);
  Preferences::Save();  // before any byte lands, so that a crash leaves the two in step
  if (auto made = MakeFolders(mPath); !made) {
    Failed(made.error());
    return;
  }
  file_ = std::make_shared<FileState>();
  file_->from = savePath;
  file_->to = mPath + name + ".mp4";
  http = std::make_unique<HttpsDownLoad>();
  progress = 0;
  isStart = true;
  http->DownLoad(url, savePath, FirstStart, [file = file_] { Done(*file); });
}

void LoadVideoManager::OnFrame() {
  if (completionDue_) {
    completionDue_ = closing_ = false;
    const auto done = callback;
    if (done) done();
    return;
  }
  if (!isStart || !http) return;
  if (text_LoadOrDeCompress) text_LoadOrDeCompress->SetText(StatusText(index, downLoadCount));
  progress = http->progress;
  if (img_downloading) img_downloading->SetFillAmount(progress);
  if (text_downloading) text_downloading->SetText(PercentText(progress));
  if (http->isFailed) {
    Failed(http->error());
    return;
  }
  if (file_ && file_->moveFailed) {
    Failed("the finished file could not be moved into place");
    return;
  }
  if (file_ && file_->moved) FileFinished();
  if (isDone) {
    isStart = false;
    isDone = false;
    StartRoutine(DisabelSelf());
  }
}

void LoadVideoManager::FileFinished() {
  file_.reset();
  Preferences::DeleteKey(PartialVersionKey(movieNames[index]));
  count -= 1;
  if (count > 0) {
    if (downLoadCount - 1 > static_cast<float>(index)) ++index;
    url = downPath[index];
    savePath = mPath + movieNames[index] + ".data";
    DownLoadAgain();
    return;
  }
  Log::Info("Done");
  isDone = true;
}

// The partial file stays for the next attempt.
void LoadVideoManager::Failed(const std::string& why) {
  Log::Warning("video download {}: {}", url, why);
  Messages::Show("网络连接失败");
  Close();
}

Routine LoadVideoManager::DisabelSelf() {
  Log::Info("End");
  closing_ = true;
  if (text_LoadOrDeCompress) text_LoadOrDeCompress->SetText("正在处理，请稍候...");
  co_await WaitSeconds(kClosingPause);
  // The completion hides this panel, which would end this routine under its own feet: the
  // frame calls it instead.
  completionDue_ = true;
}

}  // namespace geo
