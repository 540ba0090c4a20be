/*
 * Builds the start scene and passes straight through it to the login scene. BuildStartScene lays a
 * card with a text and two buttons over the backdrop, and XieYiPanel stores "OK" under the consent
 * key and loads Login as soon as it is created. The agree button does the same after hiding the
 * card, and the close button quits.
 */
#include "account/screens/xieyi_panel.h"

#include "foundation/core/names.h"
#include "foundation/ui/widgets.h"
#include "platform/scene/world.h"
#include "platform/storage/preferences.h"

namespace geo {
namespace {

constexpr const char* kConsentKey = "xieyi-user";

}  // namespace

void XieYiPanel::OnCreate() {
  // obj stays null when the object has no child at this point, so Btn_EnterOK tests it first.
  if (object().childCount() > 0) obj = &object().child(0);
  Preferences::SetString(kConsentKey, "OK");
  world().LoadScene(SceneName::Login);
}

void XieYiPanel::Btn_EnterOK() {
  if (obj) obj->SetActive(false);
  Preferences::SetString(kConsentKey, "OK");
  world().LoadScene(SceneName::Login);
}

void XieYiPanel::Btn_Close() { world().Quit(); }

void BuildStartScene(Scene& scene) {
  Object& canvas = ui::MakeCanvas(scene, "Canvas");
  ui::MakeBackdrop(canvas);
  Object& holder = ui::Child(canvas, "XieYiPanel");
  ui::Fill(holder);
  XieYiPanel& panel = holder.Add<XieYiPanel>();
  Image& card = ui::MakePanel(holder, "obj");
  ui::Place(card.object(), ui::Anchor::Center, {1000, 420});
  Text& text = ui::MakeLabel(card.object(), "text",
                             "欢迎来到地理课堂。使用前请阅读并同意用户协议和隐私政策。",
                             {.align = TextAlign::Centre});
  // The 160 at the bottom keeps the text clear of the buttons, which stand 48 above the card's
  // edge.
  ui::Fill(text.object(), 60, 160, 60, 60);
  Button& ok = ui::MakeButton(card.object(), "BtnOK",
                              {.label = "同意并继续", .kind = ui::ButtonKind::Primary});
  ui::Place(ok.object(), ui::Anchor::Bottom, {360, theme::kTouch}, {200, 48});
  Button& close = ui::MakeButton(card.object(), "BtnClose", {.label = "退出"});
  ui::Place(close.object(), ui::Anchor::Bottom, {300, theme::kTouch}, {-200, 48});
  Handle<XieYiPanel> self(&panel);
  ok.onClick.Add([self] {
    if (self) self->Btn_EnterOK();
  });
  close.onClick.Add([self] {
    if (self) self->Btn_Close();
  });
}

}  // namespace geo
