#include "models/globe/globe_load_asset_control.h"

#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/picture/picture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/storage/resources.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"

namespace geo {
namespace {

constexpr int kMostPages = 12;
constexpr float kDimmed = 0.4f;  // the alpha of a page that is not current

Image* PageImage(Object& page) { return page.GetInChildren<Image>(true); }

}  // namespace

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

void Globe_LoadAssetControl::OnHidden() { loading_ = 0; }

AudioSource* Globe_LoadAssetControl::Audio() const {
  return audio ? audio.get() : Get<AudioSource>();
}

void Globe_LoadAssetControl::SetItemText(const std::string& name, std::string title,
                                         std::string info) {
  titleDic[name] = std::move(title);
  infoDic[name] = std::move(info);
}

void Globe_LoadAssetControl::LoadAssetsRequest(std::string_view name) {
  if (!isGlobe) isload = false;
  loadTarget = std::string(name);
  ClearItems();  // also ends the load before this one
  loading_ = StartRoutine(Load(loadTarget));
  loadStarted.Emit();
}

Routine Globe_LoadAssetControl::Load(std::string name) {
  if (auto title = titleDic.find(name); title != titleDic.end()) {
    if (features) features->SetText(title->second);
    if (infoText) infoText->SetText(infoDic[name]);
  }
  isload = false;
  if (AudioSource* source = Audio()) {
    source->clip = LoadAudioClip("Audios/Speech/" + speechPrefix + name + ".ogg");
    if (source->clip && isGlobe) source->Play();
  }
  co_await NextFrame();
  // Pictures are decoded one a frame, so that no frame waits long.
  const std::string folder = "Info/" + modlePath + name + "/";
  int pages = 0;
  for (int number = 1; content && number <= kMostPages; ++number) {
    const std::string path = folder + std::to_string(number);
    auto bytes = LoadResourceBytes(path);
    if (!bytes) break;
    auto picture = DecodePicture(*bytes);
    if (!picture) {
      Log::Warning("the picture {} of {} is damaged: {}", number, name, picture.error());
      continue;
    }
    auto shared = std::make_shared<const Picture>(std::move(*picture));
    Object* page = content ? world().Instantiate(item, content.get()) : nullptr;
    if (page && content->parent()) content->parent()->SetActive(true);
    if (Image* image = page ? PageImage(*page) : nullptr) {
      image->sourceAspect = static_cast<float>(shared->width) / std::max(1, shared->height);
      image->SetSource({.picture = shared});
    }
    // A country's second picture is its flag: it also stands beside the title.
    if (flag && number == 2 && name.size() == 3) {
      flag->SetSource({.picture = shared});
      flag->object().SetActive(true);
    }
    ++pages;
    if (auto* pager =
            content && content->parent() ? content->parent()->Get<Globe_PagedScroll>() : nullptr) {
      pager->SetProperty(0);
    }
    co_await NextFrame();
  }
  if (content && pages == 0) Log::Warning("no pictures for {} under Resources/{}", name, folder);
  isload = true;
  loading_ = 0;
}

void Globe_LoadAssetControl::ClearItems() {
  if (loading_ != 0) StopRoutine(loading_);
  loading_ = 0;
  if (features && clearsTitle) features->SetText("");
  if (infoText) infoText->SetText("");
  if (flag) flag->object().SetActive(false);
  if (content) {
    // The pager stands only while it has pictures.
    if (content->parent()) content->parent()->SetActive(false);
    for (Object* page : content->children()) world().Destroy(*page);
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
  if (scrollRect) scrollRect->inertia = false;
  if (scaleFade && pageCount() > 0) SetProperty(0);
}

void Globe_PagedScroll::Reset() {
  index = 0;
  nowTime = 0;
}

void Globe_PagedScroll::OnFrame() {
  // The scroll view's drags, seen as they start and end.
  const bool dragging = scrollRect && scrollRect->dragging();
  if (dragging && !was_dragging_) OnBeginDrag();
  if (!dragging && was_dragging_) OnEndDrag();
  was_dragging_ = dragging;
  ShowDots();
  if (!autoChange || pageCount() == 0) return;
  if (nowTime >= waitTime) {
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
  const float target = -page_width * static_cast<float>(index);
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
  if (index >= pages) index = std::max(0, pages - 1);
  MoveToIndex();
}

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
  for (int i = 0; i < dots->childCount(); ++i) {
    Object& dot = dots->child(i);
    dot.SetActive(i < pages && pages > 1);
    if (Image* image = dot.Get<Image>()) {
      image->SetColor(i == index ? Color::Hex(0xFFC43D) : Color::Hex(0x2F5590));
    }
  }
}

}  // namespace geo
