/*
 * Runs a menu of topics in two carousels, one for the world and one for China, and opens the topic
 * that is picked. GradeChoose keeps one carousel visible, and the step buttons act on that one.
 * Each carousel's manager listens for the tile that comes to the centre, makes its button usable
 * and fades its top picture in, after undoing both on the tile before. Opening a topic is a
 * routine that covers the menu with a loading panel, instantiates a template by name and brings
 * the menu back if there is none.
 */
#include "topics/menu/special_video_menu.h"

#include "foundation/core/names.h"
#include "foundation/shell/scene_loader.h"
#include "foundation/shell/tips_canvas.h"
#include "foundation/ui/guide_manager.h"
#include "foundation/ui/scroll_flow_faces.h"
#include "foundation/ui/widgets.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "topics/movies/load_video_manager.h"

namespace geo {
namespace {

constexpr const char* kTopBackdrop = "Panel/Image_TopBG";
constexpr const char* kTemplateFolder = "JiaoFu/";

// The grade button's face, and its label and icon in the colour that reads on it.
void SetLook(const Handle<Button>& button, const ImageSource& look, Color tint, Color ink) {
  if (!button) return;
  if (auto* image = button->object().Get<Image>()) {
    image->SetSource(look);
    image->color = tint;
  }
  if (Text* label = ui::LabelOf(*button)) label->color = ink;
  if (Object* icon = button->object().Find("icon")) {
    if (auto* image = icon->Get<Image>()) image->color = ink;
  }
}

CanvasGroup& GroupOf(Object& object) {
  // A missing group is added on first use, so a tile built without one can still be faded.
  if (auto* group = object.Get<CanvasGroup>()) return *group;
  return object.Add<CanvasGroup>();
}

}  // namespace

void Gavo_SpecialVideoMainControl::OnCreate() {
  // The first menu created holds the shared instance; a later one does not replace it.
  if (!instance) instance = *this;
}

void Gavo_SpecialVideoMainControl::OnDestroyed() {
  // Only the holder clears it, so the end of another menu leaves the instance in place.
  if (instance.get() == this) instance = {};
}

void Gavo_SpecialVideoMainControl::OnBegin() {
  // GradeChoose returns at once for a panel that is already active, so the world panel has to
  // start inactive for this call to set the button looks and the grade.
  GradeChoose(true);
  Handle<Gavo_SpecialVideoMainControl> self = *this;
  if (btn_China)
    btn_China->onClick.Add([self] {
      if (self) self->GradeChoose(false);
    });
  if (btn_World)
    btn_World->onClick.Add([self] {
      if (self) self->GradeChoose(true);
    });
  if (back)
    back->onClick.Add([self] {
      if (self) self->LoadBack();
    });
  GuideManager::Instance().SetShow("ZhuanTi");
}

void Gavo_SpecialVideoMainControl::GradeChoose(bool isWorld) {
  const Handle<Object>& chosen = isWorld ? worldChoosePanel : chinaChoosePanel;
  const Handle<Object>& other = isWorld ? chinaChoosePanel : worldChoosePanel;
  // Choosing the visible grade again changes nothing, and without a panel to show, the other one
  // stays on.
  if (!chosen || chosen->activeSelf()) return;
  chosen->SetActive(true);
  if (other) other->SetActive(false);
  // Both buttons are restyled on each switch, so the highlight cannot remain on the one left
  // behind.
  SetLook(isWorld ? btn_World : btn_China, highLightSprite, highLightColor, theme::kAccentText);
  SetLook(isWorld ? btn_China : btn_World, normalSprite, normalColor, theme::kText);
  grade = isWorld ? "World" : "China";
}

void Gavo_SpecialVideoMainControl::LeftAndRightBtnOnClickEvent(float step) {
  // GradeChoose leaves one panel active, so the search ends at the first active one, even if it
  // has no carousel inside.
  for (const Handle<Object>& panel : {worldChoosePanel, chinaChoosePanel}) {
    if (!panel || !panel->activeSelf()) continue;
    if (auto* flow = panel->GetInChildren<UI_Control_ScrollFlow_new>()) flow->LeftOrRight(step);
    return;
  }
}

void Gavo_SpecialVideoMainControl::ShowVideoPanel() {
  if (chooseMenu) chooseMenu->SetActive(false);
}

void Gavo_SpecialVideoMainControl::CloseVideoPanel() {
  if (chooseMenu) chooseMenu->SetActive(true);
}

void Gavo_SpecialVideoMainControl::LoadBack() {
  SceneLoader::Instance().LoadScene(SceneName::ExploreMenu);
}

void Gavo_SpecialVideoMainControl::ShowTip() { Messages::Show("敬请期待!"); }

void Gavo_SpecialVideoMainControl::LoadVideoPrefab(std::string path) {
  StartRoutine(LoadPrefab(std::move(path)));
}

// The path is taken by value because the routine goes on after its caller has returned: the
// coroutine's frame keeps its own copy, where a reference could dangle after the first wait.
Routine Gavo_SpecialVideoMainControl::LoadPrefab(std::string path) {
  // The menu's hint would lie over the player's controls.
  GuideManager::Instance().Hide();
  LoadingPanel::Show();
  // The pause lets the loading panel be drawn before the template is built, which happens in one
  // go and holds up the frame.
  co_await WaitSeconds(0.1);
  const std::string name = kTemplateFolder + path;
  // Templates are built in code, so there is nothing to wait for beyond a frame; an unknown one
  // is a content fault, which must not leave the pupil behind the overlay.
  co_await NextFrame();
  Object* topic = world().HasTemplate(name) ? world().Instantiate(name) : nullptr;
  // Closed before the result is looked at, so success and failure both take the overlay away.
  LoadingPanel::Close();
  if (!topic) {
    Log::Error("topic menu: no template {}", name);
    // No topic has taken the menu's place, so the menu is shown again, along with a short message.
    if (mainMenu) mainMenu->SetActive(true);
    ShowTip();
  }
}

// Only hands the data to the loader's fields; nothing is started here. Without a loader the
// arguments are dropped and the completion is not called.
void Gavo_SpecialVideoMainControl::SetLoaderPanelInfo(std::vector<std::string> urls,
                                                      std::string size,
                                                      std::vector<std::string> names,
                                                      std::function<void()> completion,
                                                      std::vector<std::string> versions) {
  if (!movieLoader) return;
  movieLoader->downPath = std::move(urls);
  movieLoader->size = std::move(size);
  movieLoader->movieNames = std::move(names);
  movieLoader->callback = std::move(completion);
  movieLoader->versions = std::move(versions);
}

void Gavo_SpecialVideoScrollUIManager::OnBegin() {
  if (!scroll) return;
  Handle<Gavo_SpecialVideoScrollUIManager> self = *this;
  scroll->MoveEnd.Add([self](UI_Control_ScrollFlow_Item_new* item) {
    if (self) self->MoveEnd(item);
  });
  // The carousel may have told its first centre before this subscription.
  if (scroll->current()) MoveEnd(scroll->current());
}

void Gavo_SpecialVideoScrollUIManager::MoveEnd(UI_Control_ScrollFlow_Item_new* item) {
  // A null item passes this test on purpose: it means that no tile is centred, and the old one
  // must still be released below.
  if (item && select_Item.get() == &item->object()) return;  // told twice
  // The old tile is released before select_Item is overwritten, as the handle is the only record
  // of it. It is empty at the first call, or if the tile has been destroyed since.
  if (select_Item) {
    if (auto* tile = select_Item->Get<Gavo_SpecialVideoUIItemControl>()) {
      tile->BtnClickActive(false);
      if (Object* top = tile->object().Find(kTopBackdrop)) FadeTo(GroupOf(*top), 0, kFadeSeconds);
    }
  }
  select_Item = item ? Handle<Object>(item->object()) : Handle<Object>();
  // Done before the null check, so the middle backdrop is shown even when no tile is centred.
  if (scroll && scroll->middle_bg) scroll->middle_bg->SetActive(true);
  if (!item) return;
  if (auto* tile = item->object().Get<Gavo_SpecialVideoUIItemControl>()) {
    if (Object* top = tile->object().Find(kTopBackdrop)) FadeTo(GroupOf(*top), 1, kFadeSeconds);
    tile->BtnClickActive(true);
  }
}

void Gavo_SpecialVideoUIItemControl::OnCreate() {
  // The path is relative to the tile and must match its hierarchy. If the object or its button is
  // missing, the handle stays empty and BtnClickActive does nothing.
  if (Object* found = object().Find("Panel/Image_TopBG/Btn_Cheats")) {
    btn_Cheats = found->Get<Button>() ? Handle<Button>(*found->Get<Button>()) : Handle<Button>();
  }
  if (Object* panel = object().Find("Panel")) itemPanel = *panel;
}

void Gavo_SpecialVideoUIItemControl::BtnClickActive(bool active) {
  if (btn_Cheats) btn_Cheats->interactable = active;
}

}  // namespace geo
