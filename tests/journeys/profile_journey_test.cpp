#include <filesystem>
#include <fstream>

#include "account/api/user.h"
#include "account/avatar/avatar_item.h"
#include "account/profile/user_edit.h"
#include "foundation/shell/tips_canvas.h"
#include "journey.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/input_field.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace geo {
namespace {

class ProfileJourney : public Journey {
 protected:
  std::string Toast() {
    Messages& toast = Messages::Instance();
    return toast.group->object().activeInHierarchy() ? toast.text->text : "";
  }
};

// A pupil opens the profile editor from the home screen and goes through it with the pointer,
// through the real hit-testing: every control it needs can be reached.
TEST_F(ProfileJourney, ThroughTheEditorFromHome) {
  const auto pictures = std::filesystem::path(scratch->Path("Pictures"));
  std::filesystem::create_directories(pictures);
  std::ofstream(pictures / "me.png", std::ios::binary)
      << EncodePng(Picture(600, 400, Color::Hex(0x66AADD)));
  setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
  Open();
  User::SetCurrentUser({.Id = 5, .MobilePhone = "13812345678", .Gender = 0, .Api_token = "t"});
  Do("load Home");
  Do("wait 0.5");
  // A pupil without a nickname meets the editor at once.
  Do("until \"个人资料\"");
  UserEdit& edit = *UserEdit::instance;
  Do("tap nickName");
  Do("type 小明🌏<b>");
  EXPECT_EQ(edit.nickName->text(), "小明🌏<b>");
  EXPECT_EQ(edit.nickName->textComponent->text, "小明🌏<b>");  // shown as typed
  Do("tap btnSure");
  EXPECT_EQ(Toast(), "请完善个人资料");
  Do("tap tog_Male");
  EXPECT_TRUE(edit.tog_Male->isOn());

  // Clothes, one on and back again, and a face colour from the picker.
  const std::string clothes = edit.avatarItem->avatar_clothes;
  Do("tap btnClothesNext");
  EXPECT_NE(edit.avatarItem->avatar_clothes, clothes);
  Do("tap btnClothesPrev");
  EXPECT_EQ(edit.avatarItem->avatar_clothes, clothes);
  Do("tap btnFaceColour");
  const Quat facing = edit.avatarItem->transform().rotation();
  Do("drag 400,540 700,540");  // over the avatar, under the picker's shade
  Do("tap btnColourOk");
  EXPECT_EQ(edit.avatarItem->transform().rotation(), facing);  // the panel took the drag
  EXPECT_FALSE(edit.colourPanel->activeSelf());
  EXPECT_NE(edit.avatarItem->avatar_face, "#FFFFFFFF");

  // A picture from the gallery, through the permission question and the crop frame.
  Do("tap btnAlbum");
  Do("tap \"确 定\"");
  Do("until picture0");
  Do("tap picture0");
  Do("until btnSubmit");
  Do("tap btnSubmit");
  Do("wait 0.2");
  ASSERT_TRUE(edit.iconBytes);
  EXPECT_TRUE(edit.togUseAvatarFace->object().activeInHierarchy());
  Do("tap togUseAvatarFace");
  EXPECT_TRUE(edit.isUseAvatar);
  Shot("profile_journey_editor");

  Do("tap btnBack");
  EXPECT_FALSE(edit.object().activeInHierarchy());
}

}  // namespace
}  // namespace geo
