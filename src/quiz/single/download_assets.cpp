/*
 * Fetches a course's archive, unpacks it into the assets folder and records its version, so that
 * an action waiting for the package can run. NeedUpdate sets version, and SetDownInfo sets tag,
 * baseUrl and action; after the download button's BtnStartListen, DownSuccess and
 * UnzipFileCallBack follow through the callbacks of the step before. Failed leads back to the
 * offer with tag and action kept, so the pupil can try again. StopDownLoad, OnDestroyed and a new
 * start move attempt_ on, which cuts off callbacks still under way.
 */
#include "quiz/single/download_assets.h"

#include <algorithm>
#include <cctype>

#include "account/downloads/http_download_manager.h"
#include "account/zip/zip_manager.h"
#include "foundation/core/path_info.h"
#include "foundation/shell/tips_canvas.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "quiz/single/course_catalogue.h"

namespace geo {

std::string DownLoadAssets::AssetsFolder() { return PathInfo::persistentAssetPath() + "/_Assets/"; }

// Tags become parts of paths, so "/" and "." are refused: "unit_1" passes, "../x" does not.
bool DownLoadAssets::IsSafeTag(std::string_view tag) {
  return !tag.empty() && tag.size() <= 64 && std::ranges::all_of(tag, [](char c) {
    // The cast matters because std::isalnum is undefined for a negative char.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
  });
}

void DownLoadAssets::OnCreate() { instance = this; }

void DownLoadAssets::OnDestroyed() {
  ++attempt_;
  // Clears the shared handle only while it points here, so a component created later keeps its own
  // registration.
  if (instance.get() == this) instance = {};
}

bool DownLoadAssets::NeedUpdate(std::string_view course_tag) {
  version = ChapterInfoManager::GetCourseUrlVersion(course_tag).value_or("");
  path = AssetsFolder();
  // The tag is checked before it is joined to the path; a refused one counts as needing an update,
  // and BtnStartListen then refuses it as well.
  if (!IsSafeTag(course_tag)) return true;
  const std::string key = "Asset_" + std::string(course_tag);
  if (!FolderExists(path + std::string(course_tag))) return true;
  auto stored = Preferences::GetString(key);
  // Any difference counts, not just a higher number: stored "5" against "4" gives true.
  return !stored || *stored != version;
}

void DownLoadAssets::SetDownInfo(std::string course_tag, std::function<void()> then) {
  baseUrl = ChapterInfoManager::GetCourseUrl(course_tag).value_or("");
  tag = std::move(course_tag);
  action = std::move(then);
  OpenLoadPanel();
}

void DownLoadAssets::OpenLoadPanel() {
  if (text_Content) text_Content->SetText("下载当前课程所有资源");
  if (panel_Tips) panel_Tips->SetActive(true);
  if (bg) bg->SetActive(true);
  if (panel_Progress) panel_Progress->SetActive(false);
}

void DownLoadAssets::BtnStartListen() {
  if (panel_Tips) panel_Tips->SetActive(false);
  if (panel_Progress) panel_Progress->SetActive(true);
  DownBack(0, 0);
  if (!IsSafeTag(tag)) {
    Log::Warning("package: refused course tag");
    Failed();
    return;
  }
  downloadUrl = baseUrl + tag + ".zip";
  path = AssetsFolder();
  fileName = downloadUrl.substr(downloadUrl.find_last_of('/') + 1);
  Log::Info("package: {} into {}", fileName, path);
  // Taken after the increment: callbacks of an earlier start hold a lower number and fall out at
  // their comparison.
  const int attempt = ++attempt_;
  Handle<DownLoadAssets> self = this;
  HttpDownLoadManager::DownloadFile(
      downloadUrl, path,
      [self, attempt](float progress, std::int64_t total) {
        if (self && self->attempt_ == attempt) self->DownBack(progress, total);
      },
      [self, attempt](bool done) {
        if (!self || self->attempt_ != attempt) return;
        if (!done) {
          Log::Warning("Download Error");
          self->Failed();
          return;
        }
        Log::Info("Download Success");
        self->DownSuccess();
      });
}

void DownLoadAssets::DownBack(float progress, std::int64_t) {
  progress = std::clamp(progress, 0.0f, 1.0f);
  if (image_Progress) image_Progress->fillAmount = progress;
  if (text_DownLoading) text_DownLoading->SetText(fmt::format("{:.2f}%", progress * 100));
}

void DownLoadAssets::DownSuccess() {
  LoadingPanel::Show("正在解压...");
  // Not increased here, as unpacking belongs to the same attempt as its download.
  const int attempt = attempt_;
  Handle<DownLoadAssets> self = this;
  ZipManager::UnzipFile(
      path + fileName, path, [](float progress) { Log::Info("progress:{}", progress); },
      [self, attempt](bool ok) {
        if (self && self->attempt_ == attempt) self->UnzipFileCallBack(ok);
      });
}

void DownLoadAssets::UnzipFileCallBack(bool isSuccess) {
  Log::Info("isSuccess:{}", isSuccess);
  LoadingPanel::Close();
  const std::string archive = path + fileName;
  if (!isSuccess) {
    // A damaged archive would otherwise pass as complete at every later try.
    if (auto removed = RemoveFile(archive); !removed) Log::Warning("package: {}", removed.error());
    Failed();
    return;
  }
  HidePanels();
  if (!FileExists(archive)) return;
  if (auto removed = RemoveFile(archive); !removed) Log::Warning("package: {}", removed.error());
  // Written only after unpacking has succeeded, so a failed install is offered again.
  Preferences::SetString("Asset_" + tag, version);
  Log::Info("Asset_{}:{}", tag, version);
  // action is emptied before it is called, so it cannot run twice and may itself set a new one
  // through SetDownInfo.
  if (auto then = std::exchange(action, {})) then();
}

void DownLoadAssets::Failed() {
  Messages::Show("资源下载失败");
  OpenLoadPanel();
}

void DownLoadAssets::BtnCancelListen() { HidePanels(); }

void DownLoadAssets::StopDownLoad() {
  ++attempt_;
  HttpDownLoadManager::Close();
  HidePanels();
}

void DownLoadAssets::HidePanels() {
  for (auto* panel : {panel_Tips.get(), panel_Progress.get(), bg.get()}) {
    if (panel) panel->SetActive(false);
  }
}

void DownLoadAssets::InspectChapter(std::string_view course_tag,
                                    const std::function<void(bool)>& callback) {
  callback(NeedUpdate(course_tag));
}

}  // namespace geo
