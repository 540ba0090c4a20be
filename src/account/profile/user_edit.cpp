/*
 * Runs the profile editor, from opening it to sending the changed profile. OpenUserEdit makes the
 * editor once and later shows the same one again; OnShown then refills it from the current user.
 * Edits stay local, in the preview avatar, the input fields and iconBytes, until SendEdit gathers
 * them and EditUserInfo sends them. Where the face comes from depends on isUseAvatar: either the
 * account's picture, or whatever face the preview avatar has. BuildUserEdit creates the objects
 * and fills the handles that the methods use, and the methods accept most of them being empty.
 */
#include "account/profile/user_edit.h"

#include "account/api/user.h"
#include "account/api/user_helper.h"
#include "account/avatar/avatar_item.h"
#include "account/avatar/avatar_stage.h"
#include "account/content/web_image.h"
#include "account/profile/user_icon_manager.h"
#include "foundation/core/global.h"
#include "foundation/core/names.h"
#include "foundation/core/tools.h"
#include "foundation/kit/color_picker.h"
#include "foundation/shell/scene_loader.h"
#include "foundation/shell/screen_match.h"
#include "foundation/shell/shell_templates.h"
#include "foundation/shell/tips_canvas.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/widgets.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace geo {
namespace {

constexpr int kClothesCount = 39;  // the ids "001" … "0039"
constexpr int kEditCanvasOrder = 40;

// The two zeros are a fixed prefix, not padding to a width: 7 gives "007" and 12 gives "0012".
std::string ClothesId(int number) { return "00" + std::to_string(number); }
// The reverse of ClothesId, tolerant of ids from elsewhere: "0012" gives 12, "0050" is held to 39,
// and "101" or an id without a number gives 1.
int ClothesNumber(const std::string& id) {
  if (!id.starts_with("00")) return 1;
  try {
    // stoi throws on text without digits and on numbers too large for an int; both end in the
    // catch below.
    return std::clamp(std::stoi(id.substr(2)), 1, kClothesCount);
  } catch (...) {
    return 1;
  }
}

}  // namespace

UserEdit& OpenUserEdit() {
  if (!UserEdit::instance) {
    World& world = World::Current();
    Object* made = world.Instantiate(UserEdit::kTemplate);
    // If the template cannot be instantiated, the same builder is run on a bare object, so the
    // editor opens either way.
    if (!made) {
      Object& root = world.activeScene().Create(UserEdit::kTemplate);
      BuildUserEdit(root);
      made = &root;
    }
    made->SetActive(true);
    made->Awaken();
    // The component sits on the panel below the canvas root, so it has to be looked up among the
    // children.
    UserEdit::instance = made->GetInChildren<UserEdit>(true);
  }
  UserEdit& edit = *UserEdit::instance;
  // Back hides the panel rather than destroying it, so reopening must switch it on again.
  edit.object().SetActive(true);
  return edit;
}

void UserEdit::OnCreate() {
  instance = this;
  Handle<UserEdit> self = *this;
  auto bind = [&](Handle<Button>& button, void (UserEdit::*action)()) {
    if (button)
      button->onClick.Add([self, action] {
        if (self) (self.get()->*action)();
      });
  };
  bind(btnAlbum, &UserEdit::ShowAlbum);
  bind(btnChangeUser, &UserEdit::ChangeUser);
  bind(btnBack, &UserEdit::Back);
  bind(btnSure, &UserEdit::SendEdit);
  bind(btnLogout, &UserEdit::LogOut);
  bind(btnReplace, &UserEdit::ChooseRandomAvatar);
  if (togUseAvatarFace) {
    togUseAvatarFace->onValueChanged.Add([self](bool on) {
      if (self) self->IsUseAvatarFace(on);
    });
  }
  if (btnClothesPrev)
    btnClothesPrev->onClick.Add([self] {
      if (self) self->StepClothes(-1);
    });
  if (btnClothesNext)
    btnClothesNext->onClick.Add([self] {
      if (self) self->StepClothes(1);
    });
  if (btnFaceColour) {
    btnFaceColour->onClick.Add([self] {
      if (self && self->colourPanel) self->colourPanel->SetActive(true);
    });
  }
  if (btnColourCancel) {
    btnColourCancel->onClick.Add([self] {
      if (self && self->colourPanel) self->colourPanel->SetActive(false);
    });
  }
  if (btnColourOk) {
    btnColourOk->onClick.Add([self] {
      if (!self) return;
      // The order matters: switching the toggle off runs IsUseAvatarFace(false), which paints the
      // face white. The chosen colour has to be set after that or it would be lost.
      if (self->togUseAvatarFace && self->togUseAvatarFace->isOn()) {
        self->togUseAvatarFace->SetIsOn(false);
      }
      if (self->avatarItem && self->colourPicker) {
        self->avatarItem->SetFace(self->colourPicker->chosen());
      }
      if (self->colourPanel) self->colourPanel->SetActive(false);
    });
  }
}

void UserEdit::OnShown() {
  const auto& user = User::CurrentUser();
  // Leftovers of an earlier showing are dropped first. With iconBytes empty, SendEdit passes no
  // new picture unless the pupil picks one this time.
  iconBytes.reset();
  picked_.reset();
  userHasIcon = false;
  isUseAvatar = false;
  if (colourPanel) colourPanel->SetActive(false);
  if (nickName) nickName->SetTextWithoutNotify(user ? user->NickName : "");
  if (textPhoneNo) {
    textPhoneNo->SetText(UserHelper::GetHideUserMobilePhone(user ? user->MobilePhone : ""));
  }
  if (togUseAvatarFace) {
    // Switched off quietly, without the handler, because this is a reset and not the pupil's
    // choice. The toggle stays hidden until there is a picture to use.
    togUseAvatarFace->SetIsOn(false, false);
    togUseAvatarFace->object().SetActive(false);
  }
  ShowIcon(false);
  if (!user) return;
  if (!user->Icon.empty()) {
    userHasIcon = true;
    ShowIcon(true);
    if (icon) WebImage::Set(*icon, user->Icon);
    if (togUseAvatarFace) togUseAvatarFace->object().SetActive(true);
  }
  avatar_face = user->Avatar_Face;
  avatar_clothes = user->Avatar_Clothes;
  if (avatarItem) {
    avatarItem->SetFace(avatar_face);
    // An account without clothes starts with the first set.
    avatarItem->SetBody(avatar_clothes.empty() ? "001" : avatar_clothes);
  }
  if (user->Avatar_Face.find("http") != std::string::npos && togUseAvatarFace) {
    // A web address as the face means that the account uses a picture for it. This time the
    // handler is meant to run, so that IsUseAvatarFace puts the picture on the avatar; it relies
    // on userHasIcon, set above.
    togUseAvatarFace->SetIsOn(true);
  }
  // Gender is 1 for male and 2 for female. Any other value leaves both off, and SendEdit then
  // insists on a choice.
  if (tog_Female) tog_Female->SetIsOn(user->Gender == 2, false);
  if (tog_Male) tog_Male->SetIsOn(user->Gender == 1, false);
  // An empty nickname marks a profile not filled in yet, which gets a random look to start from.
  if (user->NickName.empty()) ChooseRandomAvatar();
}

void UserEdit::ShowIcon(bool has_picture) {
  if (noIcon) noIcon->SetActive(!has_picture);
  if (!icon) return;
  icon->object().SetActive(has_picture);
  // Clearing the source keeps an earlier picture from coming back when the icon is next shown.
  if (!has_picture) icon->SetSource({});
}

void UserEdit::ChooseRandomAvatar() {
  if (!avatarItem) return;
  // While the account's picture serves as the face, only the clothes are changed.
  if (!isUseAvatar) avatarItem->SetFaceRandom();
  avatarItem->SetBodyRandom();
}

void UserEdit::StepClothes(int step) {
  if (!avatarItem) return;
  int number = ClothesNumber(avatarItem->avatar_clothes) + step;
  // The steps go round in a circle: back from 1 gives 0 and becomes 39, and on from 39 gives 40
  // and becomes 1.
  if (number < 1) number = kClothesCount;
  if (number > kClothesCount) number = 1;
  avatarItem->SetBody(ClothesId(number));
}

void UserEdit::ShowAlbum() {
  Handle<UserEdit> self = *this;
  UserIconManager::ShowAlbumIcon([self](Picture picture) {
    if (self) self->TakePicture(std::move(picture));
  });
}

void UserEdit::TakePicture(Picture picture) {
  // An empty picture changes nothing, so the earlier choice stays.
  if (picture.empty()) return;
  // One 256 by 256 copy is shared by the icon, the avatar's face and the JPEG, so the preview
  // matches what is sent.
  auto square = std::make_shared<const Picture>(Tools::ScaleTexture(picture, 256, 256));
  picked_ = square;
  if (icon) {
    ImageSource source;
    source.picture = square;
    // The version goes up with each pick, so the new source differs from the one before it.
    source.version = icon->source.version + 1;
    icon->SetSource(source);
  }
  ShowIcon(true);
  iconBytes = EncodeJpeg(*square);
  userHasIcon = true;
  if (togUseAvatarFace) togUseAvatarFace->object().SetActive(true);
  if (isUseAvatar && avatarItem) avatarItem->SetFace(square);
}

// Handles three cases: on with a picture uses it as the face, on without one is turned back with a
// hint, and off returns to a plain white face.
void UserEdit::IsUseAvatarFace(bool on) {
  if (on && userHasIcon) {
    isUseAvatar = true;
    if (!avatarItem) return;
    // A picture picked just now goes before the account's icon, which is still the old one until
    // the profile is saved.
    if (picked_) {
      avatarItem->SetFace(picked_);
    } else if (const auto& user = User::CurrentUser(); user && !user->Icon.empty()) {
      avatarItem->SetFaceUrl(user->Icon);
    }
    return;
  }
  if (on) {
    // Set back quietly: a notification would enter this method again with false and wipe the
    // face's present colour.
    if (togUseAvatarFace) togUseAvatarFace->SetIsOn(false, false);
    Messages::Show("请点击头像上传图片");
    return;
  }
  isUseAvatar = false;
  if (avatarItem) avatarItem->SetFace(Color::White());
}

void UserEdit::SendEdit() {
  const std::string nick = nickName ? nickName->text() : "";
  const bool male = tog_Male && tog_Male->isOn();
  const bool female = tog_Female && tog_Female->isOn();
  // A nickname and one gender are required; otherwise nothing is sent and the editor stays open.
  if (nick.empty() || (!male && !female)) {
    Messages::Show("请完善个人资料");
    return;
  }
  const std::string face =
      isUseAvatar ? "icon" : (avatarItem ? avatarItem->avatar_face : avatar_face);
  const std::string clothes = avatarItem ? avatarItem->avatar_clothes : avatar_clothes;
  std::optional<std::string> bytes = iconBytes;
  LoadingPanel::Show();
  Handle<UserEdit> self = *this;
  Tools::DelayInvoke(
      [self, nick, male, face, clothes, bytes] {
        User::Instance().EditUserInfo(nick, male ? 1 : 2, face, clothes, bytes, [self] {
          if (self) self->EditSuccess();
        });
      },
      0.5f);
}

void UserEdit::EditSuccess() {
  Messages::Show("保存成功!");
  // onSaved runs before Back, so a listener hears of the save before onClosed.
  if (onSaved) onSaved();
  Back();
}

void UserEdit::Back() {
  // The field's text is checked, not the saved name, so the editor cannot be left while the
  // nickname is blank.
  if (nickName && nickName->text().empty()) {
    Messages::Show("请完善下个人资料吧");
    return;
  }
  object().SetActive(false);
  if (onClosed) onClosed();
}

void UserEdit::ChangeUser() {
  MessagesPanel::Show(
      "确认切换用户?", std::string(kDialogIndent) + "点击确定将返回登录页面。",
      [] {
        // The account is not logged out here; the flag is set before the scene loads. LogOut below
        // drops the user instead.
        Global::swichUser = true;
        SceneLoader::Instance().LoadScene(SceneName::Login);
      },
      [] { Log::Info("取消"); });
}

void UserEdit::LogOut() {
  MessagesPanel::Show(
      "确认退出登录?", std::string(kDialogIndent) + "点击确定将退出登录并返回登录页面。",
      [] {
        User::LogOut();
        SceneLoader::Instance().LoadScene(SceneName::Login);
      },
      [] { Log::Info("取消"); });
}

// ---- scenery

namespace {

Toggle& MakeChoice(Object& parent, std::string name, std::string label, Vec2 size) {
  Object& object = ui::Child(parent, std::move(name));
  object.rect()->sizeDelta = size;
  Image& face = object.Add<Image>();
  face.color = theme::kControl;
  // Half the height as the radius rounds the ends fully into a pill.
  face.SetRadius(size.y / 2);
  face.borderWidth = theme::kEdge;
  face.borderColor = theme::kCardEdge;
  Toggle& toggle = object.Add<Toggle>();
  toggle.targetGraphic = face;
  Image& on =
      ui::MakePanel(object, "on", {.color = theme::kAccent, .edgeWidth = 0, .shadow = false});
  on.SetRadius(size.y / 2);
  ui::Fill(on.object());
  on.raycastTarget = false;
  Text& text =
      ui::MakeLabel(object, "label", std::move(label), {.align = TextAlign::Centre, .wrap = false});
  ui::Fill(text.object());
  // The toggle shows and hides this accent panel as its state changes. It starts hidden to match a
  // toggle that is off, and the label is a separate child, so it is visible in both states.
  toggle.graphic = on.object();
  on.object().SetActive(false);
  return toggle;
}

Text& FieldLabel(Object& parent, std::string name, std::string text, Vec2 at) {
  Text& label = ui::MakeLabel(parent, std::move(name), std::move(text),
                              {.color = theme::kTextSoft, .wrap = false});
  ui::Place(label.object(), ui::Anchor::TopLeft, {180, 60}, at);
  return label;
}

}  // namespace

// The canvas is on the root and UserEdit on the panel below it, so hiding the editor switches off
// the panel and leaves the canvas object active.
void BuildUserEdit(Object& root) {
  root.MakeRect();
  Canvas& canvas = root.Add<Canvas>();
  canvas.sortingOrder = kEditCanvasOrder;
  root.Add<CanvasMatch>();  // the card fits 4:3 and 20:9 alike
  Object& panel = ui::Child(root, "UserEdit");
  ui::Fill(panel);
  auto& edit = panel.Add<UserEdit>();
  Image& shade = panel.Add<Image>();
  shade.color = theme::kShade;

  Image& card = ui::MakePanel(panel, "card");
  ui::Place(card.object(), ui::Anchor::Center, {1560, 920});
  Object& body = card.object();
  Text& title = ui::MakeLabel(body, "title", "个人资料",
                              {.size = theme::kTitleSize, .bold = true, .wrap = false});
  ui::Place(title.object(), ui::Anchor::TopLeft, {600, 90}, {theme::kMargin, -28});
  Button& back =
      ui::MakeButton(body, "btnBack", {.icon = "Icons/x", .kind = ui::ButtonKind::Round});
  ui::Place(back.object(), ui::Anchor::TopRight, {theme::kTouch, theme::kTouch},
            {-theme::kMargin + 12, -28});
  edit.btnBack = back;

  // The avatar, on a soft stage of its own.
  Image& stage = ui::MakePanel(body, "stage", {.color = theme::kControl, .shadow = false});
  ui::Place(stage.object(), ui::Anchor::TopLeft, {500, 660}, {theme::kMargin, -140});
  edit.avatarItem = PlaceAvatarStage(stage.object(), "avatarItem", {.size = {500, 660}});
  Button& random = ui::MakeButton(body, "btnReplace", {.label = "随机换装"});
  // Counted from the card's top: 140 to the stage, its height of 660 and a gap of 24 put the
  // button at -824.
  ui::Place(random.object(), ui::Anchor::TopLeft, {500, theme::kTouch},
            {theme::kMargin, -140 - 660 - 24});
  edit.btnReplace = random;

  const float left = theme::kMargin + 500 + 72;  // the form's column
  Object& photo = ui::Child(body, "btnAlbum");
  ui::Place(photo, ui::Anchor::TopLeft, {180, 180}, {left, -140});
  Image& ring = photo.Add<Image>();
  ring.color = theme::kControl;
  ring.SetRadius(90);
  ring.borderWidth = 4;
  ring.borderColor = theme::kAccent;
  Button& album = photo.Add<Button>();
  album.targetGraphic = ring;
  Object& picture = ui::Child(photo, "icon");
  ui::Fill(picture, 8, 8, 8, 8);
  // Without a picture, a figure stands in the ring.
  Image& figure = ui::MakeIcon(photo, "noIcon", "Icons/user", theme::kTextSoft);
  ui::Fill(figure.object(), 40, 40, 40, 40);
  RawImage& shown = picture.Add<RawImage>();
  // The picture is inset by 8 on each side of the 180 ring, which leaves 164, and half of that
  // makes it a circle.
  shown.SetRadius(82);
  shown.raycastTarget = false;
  edit.icon = shown;
  edit.noIcon = figure.object();
  edit.btnAlbum = album;
  Text& hint = ui::MakeLabel(body, "albumHint", "点一下换头像",
                             {.size = theme::kSmallSize, .color = theme::kTextSoft, .wrap = false});
  ui::Place(hint.object(), ui::Anchor::TopLeft, {300, 50}, {left + 210, -160});
  Toggle& use_face = MakeChoice(body, "togUseAvatarFace", "用头像当脸", {300, theme::kTouch});
  ui::Place(use_face.object(), ui::Anchor::TopLeft, {300, theme::kTouch}, {left + 210, -226});
  edit.togUseAvatarFace = use_face;

  FieldLabel(body, "nickLabel", "昵称", {left, -356});
  Object& field = ui::Child(body, "nickName");
  ui::Place(field, ui::Anchor::TopLeft, {640, theme::kTouch}, {left + 160, -342});
  Image& box = field.Add<Image>();
  box.color = Color::Hex(0x10244A);
  box.SetRadius(theme::kSmallCorner);
  box.borderWidth = theme::kEdge;
  box.borderColor = theme::kCardEdge;
  // The mask cuts off a name that is wider than the field.
  field.Add<Mask>();
  auto& input = field.Add<InputField>();
  input.characterLimit = 16;
  Text& typed = ui::MakeLabel(field, "text", "", {.wrap = false});
  ui::Fill(typed.object(), 24, 0, 24, 0);
  Text& placeholder = ui::MakeLabel(field, "placeholder", "给自己起个名字",
                                    {.color = theme::kTextSoft, .wrap = false});
  ui::Fill(placeholder.object(), 24, 0, 24, 0);
  input.textComponent = typed;
  input.placeholder = placeholder;
  edit.nickName = input;

  FieldLabel(body, "genderLabel", "性别", {left, -470});
  Object& genders = ui::Child(body, "genders");
  ui::Place(genders, ui::Anchor::TopLeft, {640, theme::kTouch}, {left + 160, -456});
  auto& group = genders.Add<ToggleGroup>();
  Toggle& male = MakeChoice(genders, "tog_Male", "男", {200, theme::kTouch});
  ui::Place(male.object(), ui::Anchor::Left, {200, theme::kTouch});
  Toggle& female = MakeChoice(genders, "tog_Female", "女", {200, theme::kTouch});
  ui::Place(female.object(), ui::Anchor::Left, {200, theme::kTouch}, {232, 0});
  // Sharing a group keeps the two from being on together, which lets SendEdit derive the gender
  // from the male toggle alone.
  male.group = group;
  female.group = group;
  edit.tog_Male = male;
  edit.tog_Female = female;

  FieldLabel(body, "faceLabel", "脸色", {left, -584});
  Button& colour = ui::MakeButton(body, "btnFaceColour", {.label = "选颜色"});
  ui::Place(colour.object(), ui::Anchor::TopLeft, {200, theme::kTouch}, {left + 160, -570});
  edit.btnFaceColour = colour;
  FieldLabel(body, "clothesLabel", "衣服", {left + 420, -584});
  Button& prev = ui::MakeButton(body, "btnClothesPrev", {.label = "上一件"});
  ui::Place(prev.object(), ui::Anchor::TopLeft, {180, theme::kTouch}, {left + 540, -570});
  Button& next = ui::MakeButton(body, "btnClothesNext", {.label = "下一件"});
  ui::Place(next.object(), ui::Anchor::TopLeft, {180, theme::kTouch}, {left + 740, -570});
  edit.btnClothesPrev = prev;
  edit.btnClothesNext = next;

  FieldLabel(body, "phoneLabel", "手机号", {left, -694});
  Text& phone = ui::MakeLabel(body, "textPhoneNo", "", {.wrap = false});
  ui::Place(phone.object(), ui::Anchor::TopLeft, {640, 60}, {left + 160, -694});
  edit.textPhoneNo = phone;

  Button& change =
      ui::MakeButton(body, "btnChangeUser", {.label = "切换账号", .kind = ui::ButtonKind::Ghost});
  ui::Place(change.object(), ui::Anchor::BottomLeft, {220, theme::kTouch},
            {left - 20, theme::kMargin});
  Button& logout =
      ui::MakeButton(body, "btnLogout", {.label = "退出登录", .kind = ui::ButtonKind::Ghost});
  ui::Place(logout.object(), ui::Anchor::BottomLeft, {220, theme::kTouch},
            {left + 220, theme::kMargin});
  Button& sure =
      ui::MakeButton(body, "btnSure", {.label = "保存", .kind = ui::ButtonKind::Primary});
  ui::Place(sure.object(), ui::Anchor::BottomRight, {300, theme::kTouch},
            {-theme::kMargin, theme::kMargin});
  edit.btnChangeUser = change;
  edit.btnLogout = logout;
  edit.btnSure = sure;

  // The face colour's picker, over the card.
  Object& colours = ui::Child(panel, "colourPanel");
  // The picker fills the whole panel and is created after the card, with a shade of its own behind
  // it.
  ui::Fill(colours);
  Image& dim = colours.Add<Image>();
  dim.color = theme::kShade;
  Image& picker_card = ui::MakePanel(colours, "card");
  ui::Place(picker_card.object(), ui::Anchor::Center, {760, 780});
  Text& picker_title = ui::MakeLabel(picker_card.object(), "title", "选一种脸色",
                                     {.size = theme::kHeadingSize, .bold = true, .wrap = false});
  ui::Place(picker_title.object(), ui::Anchor::Top, {600, 80}, {0, -28});
  ColorPickerParts picker = BuildColorPicker(picker_card.object());
  picker.root->rect()->anchoredPosition = {0, 10};
  // The OK handler reads the colour from this picker at the moment of the tap; cancelling only
  // hides the panel, so the face stays as it was.
  edit.colourPicker = *picker.manager;
  Button& cancel = ui::MakeButton(picker_card.object(), "btnColourCancel", {.label = "取消"});
  ui::Place(cancel.object(), ui::Anchor::Bottom, {240, theme::kTouch}, {-140, 36});
  Button& ok = ui::MakeButton(picker_card.object(), "btnColourOk",
                              {.label = "确 定", .kind = ui::ButtonKind::Primary});
  ui::Place(ok.object(), ui::Anchor::Bottom, {240, theme::kTouch}, {140, 36});
  edit.colourPanel = colours;
  edit.btnColourOk = ok;
  edit.btnColourCancel = cancel;
  // Hidden until btnFaceColour opens it; OnShown hides it again whenever the editor is shown.
  colours.SetActive(false);
}

}  // namespace geo
