#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/picture/picture.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class AvatarItem;
class Button;
class ColorManager;
class InputField;
class Object;
class RawImage;
class Text;
class Toggle;

// The pupil's profile: nickname, gender, picture, and the avatar's face and clothes. A panel
// of the home screen; every opening reloads the account. Saving goes through User::EditUserInfo.
class UserEdit : public Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/Home/UserEdit";
  static inline Handle<UserEdit> instance;

  Handle<InputField> nickName;
  Handle<Toggle> tog_Male, tog_Female;
  Handle<Text> textPhoneNo;
  Handle<RawImage> icon;
  Handle<Object> noIcon;  // stands in the ring while there is no picture
  Handle<Button> btnAlbum;
  Handle<Toggle> togUseAvatarFace;
  Handle<Button> btnReplace;
  Handle<Button> btnSure, btnBack, btnChangeUser, btnLogout;
  Handle<AvatarItem> avatarItem;
  bool userHasIcon = false;
  bool isUseAvatar = false;
  std::optional<std::string> iconBytes;  // JPEG of a picture picked in this opening
  std::string avatar_face, avatar_clothes;

  // The face colour and the clothes, beyond what the account's panel had.
  Handle<Button> btnFaceColour, btnClothesPrev, btnClothesNext;
  Handle<Object> colourPanel;
  Handle<ColorManager> colourPicker;
  Handle<Button> btnColourOk, btnColourCancel;

  // Called by the home screen when its own avatar and icon should follow a saved edit.
  static inline std::function<void()> onSaved;   // HomeManager::RefreshIcon
  static inline std::function<void()> onClosed;  // HomeManager::ShowHomeAvatar

  void ChooseRandomAvatar();
  void ShowAlbum();
  void IsUseAvatarFace(bool on);
  void SendEdit();
  void EditSuccess();
  void Back();
  void ChangeUser();
  void LogOut();
  // The handler of a picked and cropped picture.
  void TakePicture(Picture picture);
  void StepClothes(int step);

 protected:
  void OnCreate() override;
  void OnShown() override;

 private:
  void ShowIcon(bool has_picture);
  std::shared_ptr<const Picture> picked_;
};

// Opens the profile editor on the home screen's scene, making it on first use; the entry that
// the home screen's profile button and its check for a missing nickname call.
UserEdit& OpenUserEdit();

// The editor's scenery: a card over the screen with the avatar on the left.
void BuildUserEdit(Object& root);

}  // namespace geo
