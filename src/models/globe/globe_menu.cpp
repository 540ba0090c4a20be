#include "models/globe/globe_menu.h"

#include "models/globe/globe_navigator.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_tweens.h"

namespace geo {
namespace {

void Slide(Object& panel, Vec2 to, std::function<void()> done = {}) {
  Tween tween = AnchorPosTo(panel, to, Globe_MainUIControl::kSlide);
  if (done) tween.OnComplete(std::move(done));
}

Object* Buttons(const Handle<Object>& main_menu) {
  return main_menu && main_menu->childCount() > 0 ? &main_menu->child(0) : nullptr;
}

}  // namespace

void SetButtonsInteractable(Object& panel, bool interactable) {
  for (Object* child : panel.children()) {
    if (auto* button = child->Get<Selectable>()) button->SetInteractable(interactable);
  }
}

void FadePanel(Object& panel, float alpha255, float seconds) {
  CanvasGroup& group = panel.GetOrAdd<CanvasGroup>();
  // A panel fading out takes no taps: on a screen wider than the design, its waiting place
  // at x = 1334 can lie on the screen.
  group.blocksRaycasts = alpha255 > 0;
  FadeTo(group, alpha255 / 255, seconds);
}

void Globe_MainUIControl::OnCreate() {
  if (!instance) instance = this;
  if (!isNew) return;
  if (btn_Teach)
    btn_Teach->onClick.Add([this] {
      if (firstLevelUI) FirstMenu(*firstLevelUI, true);
    });
  if (btn_Expand)
    btn_Expand->onClick.Add([this] {
      if (expandUI) FirstMenu(*expandUI, true);
    });
  if (btn_TeachBack) {
    btn_TeachBack->onClick.Add([this] {
      if (firstLevelUI) FirstMenu(*firstLevelUI, false);
    });
  }
  if (btn_ExpandBack) {
    btn_ExpandBack->onClick.Add([this] {
      if (expandUI) FirstMenu(*expandUI, false);
    });
  }
}

void Globe_MainUIControl::FirstMenu(Object& submenu, bool open) {
  Object* buttons = Buttons(mainMenu);
  if (!mainMenu || !buttons) return;
  SetButtonsInteractable(*buttons, false);
  SetButtonsInteractable(submenu, false);
  Handle<Object> menu = &submenu;
  Handle<Object> main_buttons = buttons;
  if (open) {
    FadePanel(submenu, 255, kSlide);
    FadePanel(*mainMenu, 0, kSlide);
    Slide(*mainMenu, {-340, 0}, [menu] {
      if (menu) SetButtonsInteractable(*menu, true);
    });
    Slide(submenu, {0, 0});
  } else {
    FadePanel(submenu, 0, kSlide);
    FadePanel(*mainMenu, 255, kSlide);
    Slide(submenu, {kOffScreen, 0}, [main_buttons] {
      if (main_buttons) SetButtonsInteractable(*main_buttons, true);
    });
    Slide(*mainMenu, {0, 0});
  }
}

void Globe_MainUIControl::ExpandBtnOnClickEvent(const std::string& state) {
  if (!firstLevelUI || !expandUI) return;
  SetButtonsInteractable(*firstLevelUI, false);
  SetButtonsInteractable(*expandUI, false);
  Handle<Object> first = firstLevelUI, expand = expandUI;
  if (state == "Show") {
    Slide(*firstLevelUI, {-590, 0}, [expand] {
      if (expand) SetButtonsInteractable(*expand, true);
    });
    Slide(*expandUI, {0, 0});
    FadePanel(*expandUI, 255, kSlide);
    FadePanel(*firstLevelUI, 0, kSlide);
  } else {
    FadePanel(*expandUI, 0, kSlide);
    FadePanel(*firstLevelUI, 255, kSlide);
    Slide(*firstLevelUI, {0, 0}, [first] {
      if (first) SetButtonsInteractable(*first, true);
    });
    Slide(*expandUI, {kOffScreen, 0});
  }
}

void Globe_MainUIControl::SubMenu(Object& menu, bool open) {
  if (!expandUI) return;
  SetButtonsInteractable(*expandUI, false);
  SetButtonsInteractable(menu, false);
  Handle<Object> sub = &menu, expand = expandUI;
  Slide(menu, {open ? 0.f : kOffScreen, 0}, [sub, expand, open] {
    if (open && sub) {
      SetButtonsInteractable(*sub, true);
      if (auto* voyages = sub->Get<Globe_NavigatorUIControl>()) voyages->AddBtnOnClickEvent();
      if (auto* satellites = sub->Get<Globe_SatelliteUIControl>()) satellites->BtnsAddEvent();
    } else if (expand) {
      SetButtonsInteractable(*expand, true);
    }
  });
  Slide(*expandUI, {open ? -775.f : 0.f, 0});
  FadePanel(menu, open ? 255 : 0, kSlide);
  FadePanel(*expandUI, open ? 0 : 255, kSlide);
}

void Globe_MainUIControl::SatelliteBtnOnClickEvent(const std::string& state) {
  if (satelliteUI) SubMenu(*satelliteUI, state == "Show");
}

void Globe_MainUIControl::NavigatorBtnOnClickEvent(const std::string& state) {
  if (navigatorUI) SubMenu(*navigatorUI, state == "Show");
}

void Globe_MainUIControl::ShowBtnOutLine(Object& button) {
  if (!btnOutLine) return;
  btnOutLine->SetParent(&button);
  btnOutLine->SetActive(true);
  if (btnOutLine->rect()) btnOutLine->rect()->anchoredPosition = {0, 0};
  btnOutLine->transform().SetLocalPosition({0, 0, 0});
  btnOutLine->SetAsFirstSibling();
}

void Globe_MainUIControl::OnFrame() {
  Input& input = world().input();
  if (!input.GetMouseButtonDown(0)) return;
  UiSystem& ui = world().Service<UiSystem>();
  // The main menu's buttons and the teaching menu's lessons are the ones an outline marks.
  Object* buttons = Buttons(mainMenu);
  Object* lessons = firstLevelUI.get();
  for (Object* at = ui.Raycast(input.mousePosition()); at; at = at->parent()) {
    const bool marked =
        (buttons && at->parent() == buttons) ||
        (lessons && at->parent() == lessons && (!btn_TeachBack || at != &btn_TeachBack->object()));
    if (marked && at->Get<Button>() && at->Get<Button>()->IsInteractable()) {
      ShowBtnOutLine(*at);
      return;
    }
  }
}

void Globe_NavigatorUIControl::OnCreate() { AddBtnOnClickEvent(); }

void Globe_NavigatorUIControl::AddBtnOnClickEvent() {
  const Handle<Button>* buttons[] = {&btn_GeLunBu, &btn_ZhengHe, &btn_MaiZheLun};
  for (int route = 0; route < 3; ++route) {
    if (!*buttons[route]) continue;
    Button& button = **buttons[route];
    button.onClick.Clear();
    button.onClick.Add([route] {
      if (auto* voyages = Globe_NavigatorControl::instance.get()) {
        voyages->ShowTargetNavigator(route);
      }
    });
  }
}

void Globe_SatelliteUIControl::OnCreate() { BtnsAddEvent(); }

void Globe_SatelliteUIControl::BtnsAddEvent() {
  struct Craft {
    Handle<Button>* button;
    const char* file;
    const char* title;
  };
  for (const Craft& craft : {Craft{&btn_HaBo, "habo.mp4", "哈勃空间望远镜"},
                             Craft{&btn_GeLunBiYa, "gelunbiya.mp4", "哥伦比亚号"},
                             Craft{&btn_TianGong, "tiangong.mp4", "天宫一号"}}) {
    if (!*craft.button) continue;
    (*craft.button)->onClick.Clear();
    std::string title = craft.title;
    (*craft.button)->onClick.Add([title] {
      // The satellites' module answers these once it is built; until then they only log.
      Log::Info("satellite chosen: {}", title);
    });
  }
}

}  // namespace geo
