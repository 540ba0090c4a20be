/*
 * Drives one topic tile's video button from the movie list and the local cache. OnBegin prepares
 * the completion signal and SetVideoInfo waits for the list; SetVideoState then compares the
 * cached file with the list and sets isDown, which picks what Btnton_Event does on a click. A
 * needed download goes to the shared panel with mUrls, savePath and the completion, and
 * DownLoadCallBack brings the button back to its playable state. The version stored under the
 * entry's mName links the two halves: the callback writes it and NeedUpdate reads it.
 */
#include "topics/menu/video_button.h"

#include "foundation/core/build_settings.h"
#include "foundation/core/names.h"
#include "platform/base/log.h"
#include "platform/device/analytics.h"
#include "platform/scene/object.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "topics/menu/special_video_menu.h"
#include "topics/movies/load_video_manager.h"
#include "topics/movies/movie_list_reader.h"

namespace geo {

void Gavo_DownLoadBtnControl::OnBegin() {
  eventCallBack.Clear();
  Handle<Gavo_DownLoadBtnControl> self = *this;
  eventCallBack.Add([self] {
    if (self) self->DownLoadCallBack();
  });
  if (auto* button = object().Get<Button>()) mBtn_Play = *button;
  SetVideoInfo();
}

// Null both before the list is in, while dic is unset, and when the list lacks videoName, so each
// caller tests the result.
const SpecialMovieInfo* Gavo_DownLoadBtnControl::Entry() const {
  if (!dic) return nullptr;
  auto found = dic->find(videoName);
  return found == dic->end() ? nullptr : &found->second;
}

void Gavo_DownLoadBtnControl::SetVideoInfo() {
  if (!Gavo_ReadeSpecialMovieJson::isReadMovieJson) {
    // Tries again after kPollSeconds until the reader has set its flag; MapOf is not asked before
    // that.
    Invoke("SetVideoInfo", kPollSeconds, [this] { SetVideoInfo(); });
    return;
  }
  dic = &Gavo_ReadeSpecialMovieJson::MapOf(videoType);
  const SpecialMovieInfo* entry = Entry();
  if (!entry) {
    // Without an entry the button has no state and no click; it looks disabled.
    Log::Warning("topic menu: the movie list has no video \"{}\"", videoName);
    if (mBtn_Play) mBtn_Play->interactable = false;
    return;
  }
  mVideoSize = SizeWithoutUnit(entry->mSize);
  SetVideoState();
}

// Meaningful only after manager.FindTargetFile, whose result isExist reports. A cached file stored
// as version "1" against a listed "2" is outdated; a missing file is a plain download, so isUpdate
// stays false for it.
bool Gavo_DownLoadBtnControl::NeedUpdate() {
  const SpecialMovieInfo* entry = Entry();
  if (!entry || !manager.isExist()) return false;
  const bool outdated = Preferences::GetString(entry->mName, "") != entry->mVersion;
  if (outdated) isUpdate = true;
  return outdated;
}

void Gavo_DownLoadBtnControl::SetVideoState() {
  const SpecialMovieInfo* entry = Entry();
  if (!entry) return;
  if (Object* found = object().Find("Image_State")) {
    if (auto* image = found->Get<Image>()) state = *image;
    found->SetActive(true);
  }
  mUrls.clear();
  savePath.clear();
  // Cleared before NeedUpdate, which only ever sets it to true.
  isUpdate = false;
  manager.FindTargetFile(MovieFilePath(videoName));
  const bool outdated = NeedUpdate();
  auto* menu = Gavo_SpecialVideoMainControl::instance.get();
  if (!manager.isExist() || outdated) {
    if (outdated) {
      Log::Info("topic menu: {} is outdated; removing it", videoName);
      if (auto removed = RemoveFile(manager.path()); !removed) Log::Warning("{}", removed.error());
    }
    mUrls.push_back(MovieUrl(entry->mUrl, Settings().content_host));
    savePath.push_back(videoName);
    if (state && menu) state->SetSource(menu->down_Sprite);
    isDown = true;
  } else {
    isDown = false;
    if (state && menu) state->SetSource(menu->play_Sprite);
  }
  if (mBtn_Play) mBtn_Play->interactable = true;
  // SetVideoState can run again, and a second listener would handle one click twice.
  if (mBtn_Play && !clickBound_) {
    clickBound_ = true;
    Handle<Gavo_DownLoadBtnControl> self = *this;
    mBtn_Play->onClick.Add([self] {
      if (self) self->Btnton_Event();
    });
  }
}

void Gavo_DownLoadBtnControl::Btnton_Event() {
  Analytics::Count(AnalyticsEventName::Extend, videoName);
  if (isDown) {
    ShowDownLoadPanel();
    return;
  }
  auto* menu = Gavo_SpecialVideoMainControl::instance.get();
  if (!menu) return;
  menu->LoadVideoPrefab(objPath);
  if (menu->mainMenu) menu->mainMenu->SetActive(false);
}

void Gavo_DownLoadBtnControl::ShowDownLoadPanel() {
  auto* menu = Gavo_SpecialVideoMainControl::instance.get();
  const SpecialMovieInfo* entry = Entry();
  if (!menu || !menu->movieLoader || !entry) return;
  // The lambda keeps its own copy of the signal, so the panel does not reach into this button's
  // members when the download ends.
  Signal<> completion = eventCallBack;
  menu->SetLoaderPanelInfo(mUrls, mVideoSize, savePath, [completion] { completion.Emit(); },
                           {entry->mVersion});
  LoadVideoManager& panel = *menu->movieLoader;
  panel.object().SetActive(true);
  if (isUpdate) {
    if (panel.textSzieInfo)
      panel.textSzieInfo->SetText(LoadVideoManager::OfferText(mVideoSize, true));
    if (panel.textTipsTitle) panel.textTipsTitle->SetText("确认更新?");
  }
}

void Gavo_DownLoadBtnControl::DownLoadCallBack() {
  auto* menu = Gavo_SpecialVideoMainControl::instance.get();
  if (menu && menu->movieLoader) menu->movieLoader->object().SetActive(false);
  const SpecialMovieInfo* entry = Entry();
  if (!entry) return;
  // From here NeedUpdate finds equal versions, so the next visit shows play as long as the file
  // and the listed version stay.
  Preferences::SetString(entry->mName, entry->mVersion);
  Log::Info("下载完成本地数据写入：{}", entry->mVersion);
  if (state && menu) state->SetSource(menu->play_Sprite);
  isDown = false;
  isUpdate = false;
}

}  // namespace geo
