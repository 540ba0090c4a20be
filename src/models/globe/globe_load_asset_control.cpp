/*
 * Loads the pictures and voice of a named item from its asset bundle and shows them as pages of a
 * swipeable pager, with title and text beside them. LoadAssetsRequest clears the last item and
 * starts the Load routine, which opens the bundle, awaits one picture at a time, hands it to
 * AddPage and leaves the voice to LoadVoice. Globe_PagedScroll moves between the pages, by timer
 * or after a drag, and shares its index with the loader, which sets it back to 0 when the pages
 * are cleared.
 */
#include "models/globe/globe_load_asset_control.h"

#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/picture/picture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/storage/background_work.h"
#include "platform/storage/folders.h"
#include "platform/storage/resources.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"

namespace geo {
namespace {

constexpr float kDimmed = 0.4f;  // the alpha of a page that is not current

Image* PageImage(Object& page) { return page.GetInChildren<Image>(true); }

}  // namespace

// Fills the title and text tables from the list under modleName. Missing or damaged texts leave
// the tables empty, and pictures and voice still load without them.
void Globe_LoadAssetControl::OnCreate() {
  titleDic.clear();
  infoDic.clear();
  if (infoJsonPath.empty()) return;
  auto text = LoadResourceText(infoJsonPath);
  if (!text) {
    Log::Warning("info texts {} are missing: the panel shows no titles", infoJsonPath);
    return;
  }
  auto root = ParseJson(*text);
  if (!root) {
    Log::Warning("info texts {} are damaged: {}", infoJsonPath, root.error());
    return;
  }
  for (const Json& entry : ArrayAt(*root, modleName)) {
    const std::string name = StringAt(entry, "name");
    // A repeated name is a fault of the file: the entries before it stay.
    if (name.empty() || titleDic.contains(name)) {
      Log::Warning("info texts {}: entry \"{}\" is repeated or unnamed; later ones are skipped",
                   infoJsonPath, name);
      break;
    }
    titleDic[name] = StringAt(entry, "title");
    infoDic[name] = StringAt(entry, "info");
  }
}

void Globe_LoadAssetControl::OnHidden() {
  loading_ = 0;
  ReleaseBundle();
}

void Globe_LoadAssetControl::ReleaseBundle() {
  // What was read from it stays with the pages and the audio source.
  if (www) www->Unload();
  www.reset();
}

// The assigned source goes first, then one on this object; there may be neither, so callers test
// for null.
AudioSource* Globe_LoadAssetControl::Audio() const {
  return audio ? audio.get() : Get<AudioSource>();
}

// Replaces an entry of the same name, unlike the file reading in OnCreate. The panel reads the
// tables when a load starts, so a text set later appears with the next load.
void Globe_LoadAssetControl::SetItemText(const std::string& name, std::string title,
                                         std::string info) {
  titleDic[name] = std::move(title);
  infoDic[name] = std::move(info);
}

void Globe_LoadAssetControl::LoadAssetsRequest(std::string_view name) {
  if (!isGlobe) isload = false;
  // Copied before ClearItems, which empties shown_: a caller may pass a view of that very string.
  loadTarget = std::string(name);
  ClearItems();  // also ends the load before this one
  shown_ = loadTarget;
  // Raised first, as the load may end at once (a missing bundle) and say so.
  loadStarted.Emit();
  loading_ = StartRoutine(Load(loadTarget));
}

namespace {

bool IsSound(std::string_view asset) {
  return asset.ends_with(".ogg") || asset.ends_with(".wav") || asset.ends_with(".mp3");
}

}  // namespace

// The name is taken by value because the routine outlives the call that starts it, and a view or
// reference could dangle after the first wait.
Routine Globe_LoadAssetControl::Load(std::string name) {
  // Texts are set before the bundle is opened, so they appear even when it is missing.
  if (auto title = titleDic.find(name); title != titleDic.end()) {
    if (features) features->SetText(title->second);
    if (infoText) infoText->SetText(infoDic[name]);
  }
  isload = false;
  ReleaseBundle();
  // No slash is added around modlePath, so it must bring its own at both ends where one is needed.
  const std::string path =
      GetFolders().streaming_assets + "/AssetBundles/Android" + modlePath + name;
  auto opened = AssetBundle::Open(path);
  if (!opened) {
    Log::Warning("the pictures and voice of {} are missing: {}", name, opened.error());
    loading_ = 0;
    // A failed load also reports its end, so whoever reacted to loadStarted is not left waiting;
    // isload stays false to tell the two apart.
    loadEnded.Emit();
    co_return;
  }
  www.emplace(std::move(*opened));
  co_await NextFrame();
  // Pictures first, in order, then the voice; each is read and decoded on the worker, so that
  // no frame waits long.
  const std::vector<std::string> assets = www->Names();
  // Counts pages made, not assets, so a damaged picture takes no number.
  int number = 0;
  std::string broken;
  for (size_t i = 0; i < assets.size(); ++i) {
    // Sound is looked for in the last asset alone; anywhere else a sound file would be tried as a
    // picture and reported as damaged.
    if (i + 1 == assets.size() && IsSound(assets[i])) {
      co_await LoadVoice(assets[i]);
      break;
    }
    Pending<Picture> picture = www->LoadPictureAsync(assets[i]);
    co_await picture.Wait();
    if (!picture.result()) {
      // The loop goes on past a damaged picture, and the last error is kept so that the log gets
      // one line for each load.
      broken = picture.result().error();
      continue;
    }
    AddPage(std::make_shared<const Picture>(std::move(*picture.result())), ++number, name);
  }
  if (!broken.empty()) Log::Warning("a picture of {} is damaged and left out: {}", name, broken);
  // The state is final before the signal, so a listener sees the load as finished. The bundle
  // stays open until the next Load or until this control is hidden.
  isload = true;
  loading_ = 0;
  loadEnded.Emit();
}

// Reads the bytes and then decodes them, each off the main thread. A failure in either step is
// logged and leaves the item silent, but Load still finishes as usual.
Routine Globe_LoadAssetControl::LoadVoice(std::string asset) {
  Pending<std::string> bytes = www->LoadBytesAsync(asset);
  co_await bytes.Wait();
  if (!bytes.result()) {
    Log::Warning("the voice {} is unreadable: {}", asset, bytes.result().error());
    co_return;
  }
  // The task owns its bytes and name, so it does not depend on this routine's locals while it
  // runs.
  Pending<std::shared_ptr<AudioClip>> clip = RunInBackground<std::shared_ptr<AudioClip>>(
      [data = std::move(*bytes.result()), asset] { return DecodeAudio(data, asset); });
  co_await clip.Wait();
  if (!clip.result()) {
    Log::Warning("the voice {} is damaged: {}", asset, clip.result().error());
    co_return;
  }
  if (AudioSource* source = Audio()) {
    // The clip is set in any case, but starts by itself just for the globe; elsewhere it waits for
    // someone to play it.
    source->clip = *clip.result();
    if (isGlobe) source->Play();
  }
}

void Globe_LoadAssetControl::AddPage(std::shared_ptr<const Picture> picture, int number,
                                     const std::string& name) {
  if (!content) return;
  Object* page = world().Instantiate(item, content.get());
  // ClearItems hid the pager, and the first page brings it back.
  if (page && content->parent()) content->parent()->SetActive(true);
  // Pages are the size of the pager's view.
  Object* view = content->parent();
  if (page && page->rect() && view && view->rect()) {
    // Both the page's own size and its layout element's are set, so that the page fills the view
    // whether or not a layout arranges it. MoveToIndex counts on pages as wide as the view.
    const Vec2 size = view->rect()->sizeDelta;
    page->rect()->sizeDelta = size;
    if (auto* element = page->Get<LayoutElement>()) {
      element->preferredWidth = size.x;
      element->preferredHeight = size.y;
    }
  }
  if (Image* image = page ? PageImage(*page) : nullptr) {
    // The divisor is at least 1, so a picture without height does not divide by zero; 800 by 400
    // gives 2.
    image->sourceAspect = static_cast<float>(picture->width) / std::max(1, picture->height);
    image->SetSource({.picture = picture});
  }
  // A country's second picture is its flag: it also stands beside the title.
  if (flag && number == 2 && name.size() == 3) {
    // The three-letter name is what marks a country here; an item such as platestructure leaves
    // the flag hidden.
    flag->SetSource({.picture = picture});
    flag->object().SetActive(true);
  }
  if (auto* pager = content->parent() ? content->parent()->Get<Globe_PagedScroll>() : nullptr) {
    // Gives the new page its alpha at once: full if it is the current one, otherwise 0.4.
    pager->SetProperty(0);
  }
}

void Globe_LoadAssetControl::ClearItems() {
  // The routine stops before the pages go, or it could add a page of the old item to the new one.
  if (loading_ != 0) StopRoutine(loading_);
  loading_ = 0;
  shown_.clear();
  if (features && clearsTitle) features->SetText("");
  if (infoText) infoText->SetText("");
  if (flag) flag->object().SetActive(false);
  if (content) {
    // The pager stands only while it has pictures.
    if (content->parent()) content->parent()->SetActive(false);
    for (Object* page : content->children()) world().Destroy(*page);
    // Back to the start, or the next item would open at the place where the last one was left.
    content->transform().SetLocalPosition({0, 0, 0});
    if (content->rect()) content->rect()->anchoredPosition = {0, 0};
    if (auto* pager = content->parent() ? content->parent()->Get<Globe_PagedScroll>() : nullptr) {
      pager->index = 0;
      pager->nowTime = 0;
    }
  }
  if (AudioSource* source = Audio()) source->Stop();
}

void Globe_LoadAssetControl::LoadPlateStructureInfo() { LoadAssetsRequest("platestructure"); }

int Globe_LoadAssetControl::pageCount() const {
  if (!content) return 0;
  int count = 0;
  // A destroyed page can still be among the children for a while, so those on their way out are
  // not counted.
  for (Object* page : content->children()) count += page->isDestroying() ? 0 : 1;
  return count;
}

int Globe_PagedScroll::pageCount() const {
  if (!scrollRect || !scrollRect->content) return 0;
  int count = 0;
  for (Object* page : scrollRect->content->children()) count += page->isDestroying() ? 0 : 1;
  return count;
}

void Globe_PagedScroll::OnBegin() {
  if (!scrollRect) scrollRect = Get<ScrollRect>();
  // Without this the content would glide on after a drag and work against the tween that settles
  // it on a page.
  if (scrollRect) scrollRect->inertia = false;
  if (object().rect()) width = static_cast<int>(object().rect()->sizeDelta.x);
  Log::Info("pager width {}", width);
  if (scaleFade && pageCount() > 0) SetProperty(0);
}

// Puts back the counters alone; the content stays where it is until the next MoveToIndex.
void Globe_PagedScroll::Reset() {
  index = 0;
  nowTime = 0;
}

void Globe_PagedScroll::OnFrame() {
  // The scroll view's drags, seen as they start and end.
  const bool dragging = scrollRect && scrollRect->dragging();
  // Start and end come from comparing this frame's drag state with the last one, so was_dragging_
  // must be updated after both tests.
  if (dragging && !was_dragging_) OnBeginDrag();
  if (!dragging && was_dragging_) OnEndDrag();
  was_dragging_ = dragging;
  ShowDots();
  // OnBeginDrag switches autoChange off, so the timer stands still while a finger holds the pages.
  if (!autoChange || pageCount() == 0) return;
  if (nowTime >= waitTime) {
    // Stops at the last page instead of going round: with 3 pages the index runs 0, 1, 2 and stays
    // at 2.
    index = std::min(index + 1, pageCount() - 1);
    MoveToIndex();
    nowTime = 0;
  } else {
    nowTime += world().clock().delta();
  }
}

void Globe_PagedScroll::MoveToIndex() {
  if (!scrollRect || !scrollRect->content) return;
  Object& content = *scrollRect->content;
  const int pages = pageCount();
  if (pages == 0 || !content.rect()) return;
  // Pages are as wide as the view, so page i starts i view widths to the left.
  const float page_width = object().rect() ? object().rect()->sizeDelta.x : 0;
  // With a view 600 wide, page 2 puts the content at x -1200.
  const float target = -page_width * static_cast<float>(index);
  // Two tweens on the same content would pull it to different places, so the running one ends
  // first.
  if (tweener.active()) tweener.Kill();
  tweener = AnchorPosTo(content, {target, content.rect()->anchoredPosition.y}, time).SetEase(ease);
  if (scaleFade) SetProperty(0.5f);
  if (imgText && index < static_cast<int>(sprite.size()))
    imgText->SetSource({.path = sprite[index]});
}

void Globe_PagedScroll::OnBeginDrag() {
  if (tweener.active()) tweener.Kill();
  beginposition = scrollRect ? scrollRect->normalizedPosition().x : 0;
  autoChange = false;
  nowTime = 0;
}

// Compares the normalised scroll position with that at the start: more than 0.04 either way turns
// one page, however far the drag went, and less slides back to the current page. The wait for the
// next automatic change begins anew, as OnBeginDrag set nowTime to 0.
void Globe_PagedScroll::OnEndDrag() {
  autoChange = true;
  endposition = scrollRect ? scrollRect->normalizedPosition().x : 0;
  const float moved = endposition - beginposition;
  const int pages = pageCount();
  if (moved > 0.04f && index < pages) {
    ++index;
  } else if (moved < -0.04f && index > 0) {
    --index;
  }
  // The step forward may go one past the end: from page 2 of 3 it gives 3, which comes back to 2
  // here. With no pages the index ends at 0.
  if (index >= pages) index = std::max(0, pages - 1);
  MoveToIndex();
}

// Brings the page at index to full alpha and dims the others; a duration of 0 is used for pages
// that should not be seen fading.
void Globe_PagedScroll::SetProperty(float duration) {
  if (!scrollRect || !scrollRect->content) return;
  const auto pages = scrollRect->content->children();
  for (size_t i = 0; i < pages.size(); ++i) {
    if (Image* image = PageImage(*pages[i])) {
      FadeTo(*image, static_cast<int>(i) == index ? 1.f : kDimmed, duration);
    }
  }
}

void Globe_PagedScroll::ShowDots() {
  if (!dots) return;
  const int pages = pageCount();
  const int shown = std::min(pages, dots->childCount());
  for (int i = 0; i < dots->childCount(); ++i) {
    Object& dot = dots->child(i);
    // A single page needs no dots, so they appear from two pages on.
    dot.SetActive(i < pages && pages > 1);
    // The dots that show stand centred under the pictures, each two of its widths apart.
    if (RectTransform* rect = dot.rect()) {
      // The float division keeps an even count centred. For dots 10 wide, three stand at -18, 0
      // and 18, and two at -9 and 9.
      const float x = (i - (shown - 1) / 2.f) * rect->sizeDelta.x * 1.8f;
      if (rect->anchoredPosition.x != x) rect->anchoredPosition.x = x;
    }
    if (Image* image = dot.Get<Image>()) {
      image->SetColor(i == index ? Color::Hex(0xFFC43D) : Color::Hex(0x2F5590));
    }
  }
}

}  // namespace geo
