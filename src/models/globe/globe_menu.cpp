/*
 * Slides and fades the globe's menu panels over one another and turns taps into calls on the
 * voyage and satellite controls. Each menu change follows one path: the buttons concerned are
 * disabled, two slides and two fades of equal length start, and the end of one slide enables the
 * buttons of the panel that has arrived. Two frame handlers read the pointer: one moves the
 * outline to a pressed button, the other picks a spacecraft by a ray into the scene. The satellite
 * menu reaches the main menu through its static instance to share that outline.
 */
#include "models/globe/globe_menu.h"

#include "models/globe/globe_navigator.h"
#include "models/space/satellites.h"
#include "models/space/spacecraft.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/scene/camera.h"
#include "platform/scene/collider.h"
#include "platform/scene/object.h"
#include "platform/scene/physics.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_tweens.h"

namespace geo {
namespace {

// An empty done is not attached, so the second slide of a pair can run without a callback.
void Slide(Object& panel, Vec2 to, std::function<void()> done = {}) {
  Tween tween = AnchorPosTo(panel, to, Globe_MainUIControl::kSlide);
  if (done) tween.OnComplete(std::move(done));
}

// Gives null when the menu is unset or has no children, and callers must test for it.
Object* Buttons(const Handle<Object>& main_menu) {
  return main_menu && main_menu->childCount() > 0 ? &main_menu->child(0) : nullptr;
}

}  // namespace

// Looks one level deep: a control nested further down keeps its state, and children without a
// Selectable are skipped.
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
  // The group takes alpha from 0 to 1, so 255 becomes 1 and 0 stays 0. Raycast blocking has
  // already switched at the start of the fade, not at its end.
  FadeTo(group, alpha255 / 255, seconds);
}

void Globe_MainUIControl::OnCreate() {
  // The first menu created keeps the shared instance; a later one leaves it alone.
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
  // Leaves before anything is disabled, so a missing main menu cannot lock the submenu's buttons.
  if (!mainMenu || !buttons) return;
  SetButtonsInteractable(*buttons, false);
  SetButtonsInteractable(submenu, false);
  // The callbacks run a slide later, when either panel may be gone, so they hold handles and test
  // them instead of keeping references.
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
    // Only the main buttons come back here; the submenu's stay disabled until it is next opened.
    Slide(submenu, {kOffScreen, 0}, [main_buttons] {
      if (main_buttons) SetButtonsInteractable(*main_buttons, true);
    });
    Slide(*mainMenu, {0, 0});
  }
}

// Swaps the teaching and expand menus, and does nothing unless both are set.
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

// Opening brings the menu to x = 0 and pushes the expand menu to -775; closing sends the menu to
// 1334 and the expand menu back to 0.
void Globe_MainUIControl::SubMenu(Object& menu, bool open) {
  if (!expandUI) return;
  SetButtonsInteractable(*expandUI, false);
  SetButtonsInteractable(menu, false);
  Handle<Object> sub = &menu, expand = expandUI;
  Slide(menu, {open ? 0.f : kOffScreen, 0}, [sub, expand, open] {
    if (open && sub) {
      SetButtonsInteractable(*sub, true);
      // Runs again after each opening, which is why these methods clear a button's listeners
      // before adding one.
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
  // There is one outline object, so moving it under this button takes it off the previous one.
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
  // The raycast may hit a label or icon inside a button, so the walk climbs the parents until it
  // meets a marked menu's direct child.
  for (Object* at = ui.Raycast(input.mousePosition()); at; at = at->parent()) {
    // The teaching menu's back button is a direct child like the lessons, so it is excluded by
    // name.
    const bool marked =
        (buttons && at->parent() == buttons) ||
        (lessons && at->parent() == lessons && (!btn_TeachBack || at != &btn_TeachBack->object()));
    // Buttons disabled during a slide fail this test, so the outline stays where it was.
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
    // Removes every listener on the button, including those added elsewhere; without it a second
    // call would make one tap start the route twice.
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
    int index;
  };
  // These indices must agree with Spacecraft() and with the button order in OnFrame.
  for (const Craft& craft :
       {Craft{&btn_HaBo, 0}, Craft{&btn_GeLunBiYa, 1}, Craft{&btn_TianGong, 2}}) {
    if (!*craft.button) continue;
    (*craft.button)->onClick.Clear();
    (*craft.button)->onClick.Add([index = craft.index] {
      if (auto* control = Globe_SatelliteControl::instance.get()) {
        control->ShowTargetSatellite(index, Spacecraft(index).file, Spacecraft(index).title);
      }
    });
  }
}

void Globe_SatelliteUIControl::OnFrame() {
  Input& input = world().input();
  if (!input.GetMouseButton(0) || !Globe_SatelliteControl::instance) return;
  // A finger on a control is the control's, not the spacecraft's behind it.
  if (world().Service<UiSystem>().Raycast(input.mousePosition())) return;
  Camera* camera = Camera::main();
  if (!camera) return;
  auto hit = Physics::Raycast(world(), camera->ScreenPointToRay(input.mousePosition()), 1000);
  if (!hit || !hit->collider) return;
  const int index = SpacecraftNamed(hit->collider->object().name);
  // A negative index means the collider's object is no spacecraft; it must not reach the lookups
  // below.
  if (index < 0) return;
  Globe_SatelliteControl::instance->ShowTargetSatellite(index, Spacecraft(index).file,
                                                        Spacecraft(index).title);
  const Handle<Button>* buttons[] = {&btn_HaBo, &btn_GeLunBiYa, &btn_TianGong};
  // The spacecraft is already shown by now, so an unset button or menu costs only the outline.
  if (*buttons[index] && Globe_MainUIControl::instance) {
    Globe_MainUIControl::instance->ShowBtnOutLine((*buttons[index])->object());
  }
}

}  // namespace geo
