/*
 * Builds the login scene's controls and the phone login window in code, and hands each control to
 * the component that runs it. BuildLoginUi puts LoginManager on the start object and fills its
 * handles, including the parent under which the window is later loaded. BuildLoginWindow does the
 * same for LoginWindow on the window's own root. Both set up layout and handles without attaching
 * click handlers, and leave hidden what the logic must reveal.
 */
#include "account/screens/login_ui.h"

#include "account/screens/login_manager.h"
#include "account/screens/login_window.h"
#include "foundation/shell/screen_match.h"
#include "foundation/ui/menu_widgets.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/input_field.h"

namespace geo {

using ui::Anchor;

void BuildLoginUi(Scene& scene, Object& start) {
  LoginManager& manager = start.Add<LoginManager>();
  Object& canvas = ui::MakeCanvas(scene, "LoginCanvas", {.sortingOrder = 1});
  canvas.Add<CanvasMatch>();

  Button& enter = ui::MakeButton(
      canvas, "btn_LoginUser",
      {.label = "进入课堂", .kind = ui::ButtonKind::Primary, .textSize = theme::kHeadingSize});
  // Clear of the toasts, which rise from 180 units above the bottom.
  ui::Place(enter.object(), Anchor::Bottom, {520, 112}, {0, 300});
  manager.btn_LoginUser = &enter;

  Object& account = ui::Child(canvas, "account");
  // The row starts at 440, which is 28 units above the top of the main button (300 + 112 = 412).
  ui::Place(account, Anchor::Bottom, {900, theme::kTouch}, {0, 440});
  Text& line = ui::MakeLabel(account, "text_UserInfo", "",
                             {.size = 40, .bold = true, .align = TextAlign::Right, .wrap = false});
  // The text ends 340 units from the row's right edge: 300 for the switch button and a gap of 40.
  // Together with its own 560 it fills the row's 900.
  ui::Place(line.object(), Anchor::Right, {560, theme::kTouch}, {-340, 0});
  manager.text_UserInfo = &line;
  Button& change = ui::MakeButton(
      account, "btn_SwitchUser",
      {.label = "切换账号", .icon = "Icons/users", .kind = ui::ButtonKind::Secondary});
  ui::Place(change.object(), Anchor::Right, {300, theme::kTouch}, {0, 0});
  // Stays hidden until LoginManager::SetLoginUI has an account to show.
  change.object().SetActive(false);
  manager.btn_SwitchUser = &change;

  // The window's place covers the whole screen, so its shade does.
  Object& parent = ui::Child(canvas, "loginWindowPanelParent");
  ui::Fill(parent);
  manager.loginWindowPanelParent = &parent;
}

void BuildLoginWindow(Object& root) {
  ui::Fill(root);
  LoginWindow& window = root.Add<LoginWindow>();
  Image& shade = root.Add<Image>();
  shade.color = theme::kShade;  // takes the taps that miss the card

  Image& card = ui::MakePanel(root, "card");
  Object& box = card.object();
  // The card's upper rows are placed from its top edge by fixed offsets, so a change in one row's
  // height means moving those below. The phone field, for example, ends at 170 + 104 = 274 and the
  // code field starts at 306.
  ui::Place(box, Anchor::Center, {960, 780}, {0, -30});

  Text& title = ui::MakeLabel(
      box, "title", "手机号登录",
      {.size = theme::kTitleSize, .bold = true, .align = TextAlign::Centre, .wrap = false});
  ui::Place(title.object(), Anchor::Top, {700, 90}, {0, -44});
  Button& close =
      ui::MakeButton(box, "btn_Close", {.icon = "Icons/x", .kind = ui::ButtonKind::Round});
  ui::Place(close.object(), Anchor::TopRight, {theme::kTouch, theme::kTouch}, {-32, -36});
  window.btn_Close = &close;

  InputField& phone =
      ui::MakeInputField(box, "inputField_Phone", "请输入手机号", "Icons/smartphone");
  ui::Place(phone.object(), Anchor::Top, {800, 104}, {0, -170});
  phone.contentType = ContentType::IntegerNumber;
  phone.characterLimit = 11;
  window.inputField_Phone = &phone;

  InputField& code =
      ui::MakeInputField(box, "inputField_Code", "请输入验证码", "Icons/message-square-more");
  ui::Place(code.object(), Anchor::Top, {800, 104}, {0, -306});
  code.contentType = ContentType::IntegerNumber;
  code.characterLimit = 6;
  window.inputField_Code = &code;
  // The button is a child of the code field and sits inside its right end. At 80 units high in a
  // field of 104 it has 12 above and below, matching the inset of 12 at the side.
  Button& send = ui::MakeButton(code.object(), "Btn_Code", {.label = "获取"});
  ui::Place(send.object(), Anchor::Right, {220, 80}, {-12, 0});
  window.Btn_Code = &send;
  // The window gets the button's label as well as the button, so it can reach the text directly.
  window.verifyText = ui::LabelOf(send);

  Object& agree = ui::Child(box, "agreement");
  ui::Place(agree, Anchor::Top, {800, theme::kTouch}, {0, -436});
  Toggle& check = ui::MakeCheckBox(agree, "tog_IsAgree", "我已阅读并同意", 290);
  window.tog_IsAgree = &check;
  // Makes one of the two agreement links: a ghost button in the accent colour, placed by its left
  // edge within the row.
  auto link = [&](const char* name, const char* label, float x) -> Button& {
    Button& button = ui::MakeButton(
        agree, name,
        {.label = label, .kind = ui::ButtonKind::Ghost, .textSize = theme::kSmallSize});
    ui::Place(button.object(), Anchor::Left, {230, theme::kTouch}, {x, 0});
    if (Text* text = ui::LabelOf(button)) text->color = theme::kAccent;
    return button;
  };
  // The row is laid out by hand: this link covers 270 to 500, the joining word 500 to 540 and the
  // second link 540 to 770, within a width of 800. A longer label needs the later offsets moved
  // too.
  window.btn_UserAgreement = &link("btn_UserAgreement", "《用户协议》", 270);
  Text& and_text = ui::MakeLabel(agree, "and", "和",
                                 {.size = theme::kSmallSize,
                                  .color = theme::kTextSoft,
                                  .align = TextAlign::Centre,
                                  .wrap = false});
  ui::Place(and_text.object(), Anchor::Left, {40, theme::kTouch}, {500, 0});
  window.btn_UserPrivacy = &link("btn_UserPrivacy", "《隐私政策》", 540);

  Button& ok = ui::MakeButton(
      box, "Btn_OK",
      {.label = "登 录", .kind = ui::ButtonKind::Primary, .textSize = theme::kHeadingSize});
  ui::Place(ok.object(), Anchor::Bottom, {800, 112}, {0, 64});
  window.Btn_OK = &ok;
  // The window is made hidden, so whoever loads it must activate it, as LoginManager::SwitchLogin
  // does with the window it receives.
  root.SetActive(false);
}

}  // namespace geo
