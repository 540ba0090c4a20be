/*
 * Drives the two sliding panels: the information panel with picture pages and tabs, and the plain
 * text panel. Both keep isShow, which FoldPanel flips and showing or hiding the object sets anew;
 * Globe_StarMainControl reads it to choose between sliding a panel out and hiding it at once. The
 * pictures come from a coroutine started in OnBegin, which waits for them one after another.
 */
#include "models/planets/star_panels.h"

#include <algorithm>
#include <cctype>

#include "models/planets/star_main_control.h"
#include "platform/base/log.h"
#include "platform/motion/tween.h"
#include "platform/picture/picture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/storage/asset_bundle.h"
#include "platform/storage/folders.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_tweens.h"

namespace geo {
namespace {

void TurnArrow(const Handle<Button>& arrow, float degrees) {
  if (!arrow || arrow->object().childCount() == 0) return;
  arrow->object().child(0).transform().SetLocalEulerAngles({0, 0, degrees});
}

void SetFace(const Handle<Button>& button, Color color) {
  if (!button) return;
  if (auto* face = button->object().Get<Image>()) face->SetColor(color);
}

}  // namespace

// isShow flips when the slide starts, not when it ends. Folding an open panel sets it to false,
// turns the arrow to 180 degrees and moves x to 215 in half a second; the object stays active. The
// arrow is locked meanwhile, so a second click cannot start an opposite slide.
void FoldPanel(Component& panel, bool& isShow, Button* arrow) {
  isShow = !isShow;
  Handle<Button> button = arrow;
  if (arrow) arrow->SetInteractable(false);
  TurnArrow(button, isShow ? 0 : 180);
  Object& object = panel.object();
  const float y = object.rect() ? object.rect()->anchoredPosition.y : 0;
  const float x = isShow ? Globe_StarMainControl::kPanelIn : Globe_StarMainControl::kPanelOut;
  AnchorPosTo(object, {x, y}, Globe_StarMainControl::kShortSlide).OnComplete([button] {
    if (button) button->SetInteractable(true);
  });
}

std::string Globe_StarLoadDataControl::BundlePath() const {
  std::string lower = path;
  // std::tolower is undefined for negative values, hence the unsigned char. A path of "Mars" gives
  // the folder "mars".
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return GetFolders().streaming_assets + "/AssetBundles/Android/solarsystem/" + lower + "/tex";
}

// A panel that was folded and then hidden counts as unfolded when shown again; whoever shows it
// has to slide it in.
void Globe_StarLoadDataControl::OnShown() {
  isShow = true;
  SetArrow(0);
}

void Globe_StarLoadDataControl::OnHidden() {
  isShow = false;
  SetArrow(180);
}

void Globe_StarLoadDataControl::SetArrow(float degrees) { TurnArrow(btn_Arrow, degrees); }

void Globe_StarLoadDataControl::OnBegin() { StartRoutine(LoadPictures()); }

Routine Globe_StarLoadDataControl::LoadPictures() {
  auto opened = AssetBundle::Open(BundlePath());
  if (!opened) {
    Log::Warning("Failed to load AssetBundle! {}", opened.error());
    co_return;
  }
  AssetBundle bundle = std::move(*opened);
  const std::vector<std::string> names = bundle.Names();
  if (!content || names.empty()) co_return;
  // The template holds the first page: N − 1 more, then one picture each, in bundle order.
  std::vector<Object*> pages;
  if (content->childCount() > 0) pages.push_back(&content->child(0));
  while (pages.size() < names.size()) {
    Object* page = world().Instantiate(item, content.get());
    // With fewer pages than names, the loop below stops at the last page and the remaining
    // pictures are not loaded.
    if (!page) break;
    pages.push_back(page);
  }
  for (size_t i = 0; i < names.size() && i < pages.size(); ++i) {
    Pending<Picture> picture = bundle.LoadPictureAsync(names[i]);
    co_await picture.Wait();
    // The panel can be destroyed during the wait, and pages holds plain pointers, so content is
    // tested before they are used.
    if (!content) co_return;
    auto* image = pages[i]->Get<RawImage>();
    if (!picture.result()) {
      Log::Warning("{} is not a picture: its page stays empty", names[i]);
      continue;
    }
    if (image) {
      auto shared = std::make_shared<const Picture>(std::move(*picture.result()));
      // A picture of 1024 × 512 gives 2; a height of 0 counts as 1 to avoid dividing by zero.
      image->sourceAspect = static_cast<float>(shared->width) / std::max(1, shared->height);
      image->SetSource({.picture = shared});
    }
  }
  if (pointManager) pointManager->SetActive(true);
}

// showDataPanel says which tab the next click opens: while true, the introduction opens and the
// flag turns false, so the click after that brings the figures back.
void Globe_StarLoadDataControl::UpBtnOnClickEvent() {
  if (showDataPanel) {
    if (panel_Introduce) panel_Introduce->SetActive(true);
    if (panel_Date) panel_Date->SetActive(false);
    if (btn_Introduce) btn_Introduce->object().SetAsLastSibling();
    SetFace(btn_Introduce, spr_Down);
    SetFace(btn_Date, spr_Normal);
  } else {
    if (panel_Introduce) panel_Introduce->SetActive(false);
    if (panel_Date) panel_Date->SetActive(true);
    if (btn_Date) btn_Date->object().SetAsLastSibling();
    SetFace(btn_Date, spr_Down);
    SetFace(btn_Introduce, spr_Normal);
  }
  showDataPanel = !showDataPanel;
}

void Globe_StarLoadDataControl::BtnShowOnClickEvent() { FoldPanel(*this, isShow, btn_Arrow.get()); }

void Globe_StarDetectorInfoControl::OnShown() {
  isShow = true;
  TurnArrow(btn_Arrow, 0);
}

void Globe_StarDetectorInfoControl::OnHidden() {
  isShow = false;
  TurnArrow(btn_Arrow, 180);
}

void Globe_StarDetectorInfoControl::BtnShowOnClickEvent() {
  FoldPanel(*this, isShow, btn_Arrow.get());
}

}  // namespace geo
