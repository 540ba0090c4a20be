/*
 * Covers the profile editor, the picture picker, the announcements panel, the code watermark, an
 * avatar dressed as the pupil and the reading of the notice reply. Screen tests set the current
 * user first and open the screen afterwards, because the screen fills itself from that user. They
 * then work its widgets and look at the toast, the request sent or the objects shown. Announcement
 * replies are handed over by the test, and the reply parser is also tested alone on raw text.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "../api/account_fixture.h"
#include "account/api/user_helper.h"
#include "account/avatar/avatar_item.h"
#include "account/avatar/avatar_stage.h"
#include "account/profile/notice_panel.h"
#include "account/profile/profile_templates.h"
#include "account/profile/user_edit.h"
#include "account/profile/user_icon_manager.h"
#include "account/profile/user_id_code.h"
#include "foundation/kit/crop_image.h"
#include "foundation/kit/kit_templates.h"
#include "foundation/ui/guide_manager.h"
#include "foundation/ui/widgets.h"
#include "platform/ui/input_field.h"
#include "platform/ui/selectable.h"

namespace geo::testing {
namespace {

class ProfileScreens : public AccountTest {
 protected:
  ProfileScreens() {
    RegisterKitTemplates(world);
    RegisterProfileTemplates(world);
  }
  // A complete profile, so that a test spoils only the field it is about. Gender 2 is female and 1
  // is male; the face is a colour and no picture is stored.
  UserInfo Pupil() {
    return {.Id = 9,
            .NickName = "小红",
            .MobilePhone = "13812345678",
            .Gender = 2,
            .Avatar_Face = "#33AAFFFF",
            .Avatar_Clothes = "0005",
            .Api_token = "tok"};
  }
  UserEdit& Open(UserInfo pupil) {
    User::SetCurrentUser(std::move(pupil));
    UserEdit& edit = OpenUserEdit();
    Step();
    return edit;
  }
  bool HasIconPart() { return !api.last().spec.files.empty(); }
};

TEST_F(ProfileScreens, AnAccountWithAPictureFaceOpensWithThePictureOnTheFace) {
  UserInfo pupil = Pupil();
  // Picture and face hold the same address, and the editor must open with the toggle already on,
  // without a press.
  pupil.Icon = pupil.Avatar_Face = "https://pictures.example/me.png";
  UserEdit& edit = Open(pupil);
  EXPECT_TRUE(edit.togUseAvatarFace->object().activeSelf());
  EXPECT_TRUE(edit.togUseAvatarFace->isOn());
  EXPECT_TRUE(edit.isUseAvatar);
  EXPECT_EQ(edit.avatarItem->avatar_face, pupil.Icon);
  EXPECT_TRUE(edit.tog_Female->isOn());
  // The four middle digits are hidden: 13812345678 shows as 138****5678.
  EXPECT_EQ(edit.textPhoneNo->text, "138****5678");
}

TEST_F(ProfileScreens, ThePictureAsFaceNeedsAPicture) {
  UserEdit& edit = Open(Pupil());
  edit.togUseAvatarFace->SetIsOn(true);
  EXPECT_EQ(Toast(), "请点击头像上传图片");
  // The toggle springs back by itself, since this pupil has neither stored nor picked a picture.
  EXPECT_FALSE(edit.togUseAvatarFace->isOn());
  EXPECT_FALSE(edit.isUseAvatar);
}

TEST_F(ProfileScreens, SavingChecksTheFormAndSendsTheFace) {
  UserInfo pupil = Pupil();
  pupil.Gender = 0;
  pupil.NickName = "<i>星星</i>🌟";  // kept and sent as typed
  UserEdit& edit = Open(pupil);
  const int before = api.count();
  edit.SendEdit();
  // Saving sends only after a delay, so the test waits longer than that before it concludes that
  // nothing was sent.
  Step(60);
  EXPECT_EQ(Toast(), "请完善个人资料");
  EXPECT_EQ(api.count(), before);

  edit.tog_Male->SetIsOn(true);
  edit.TakePicture(Picture(300, 300, Color::Hex(0x3366CC)));
  edit.togUseAvatarFace->SetIsOn(true);
  edit.SendEdit();
  Step(40);  // half a second
  ASSERT_EQ(api.count(), before + 1);
  EXPECT_EQ(api.Field("nickname"), "<i>星星</i>🌟");
  EXPECT_EQ(api.Field("gender"), "1");
  // The word "icon" is sent in place of a colour or an address, and the picture itself travels as
  // a file part of the same request.
  EXPECT_EQ(api.Field("avatar_face"), "icon");
  EXPECT_EQ(api.Field("avatar_clothes"), "0005");
  EXPECT_TRUE(HasIconPart());

  // With a stored picture and none picked now: "icon" without a file part.
  UserInfo with_icon = Pupil();
  with_icon.Icon = "https://pictures.example/me.png";
  // The first editor is closed before the second pupil's profile is opened.
  edit.object().SetActive(false);
  UserEdit& again = Open(with_icon);
  again.togUseAvatarFace->SetIsOn(true);
  again.SendEdit();
  Step(40);
  EXPECT_EQ(api.Field("avatar_face"), "icon");
  EXPECT_FALSE(HasIconPart());
}

TEST_F(ProfileScreens, ANewPupilCannotLeaveWithoutANickname) {
  UserInfo pupil = Pupil();
  pupil.NickName.clear();
  UserEdit& edit = Open(pupil);
  edit.Back();
  EXPECT_EQ(Toast(), "请完善下个人资料吧");
  EXPECT_TRUE(edit.object().activeInHierarchy());
  edit.nickName->SetText("小刚");
  // Typing a name is enough to leave; nothing has been saved in between.
  edit.Back();
  EXPECT_FALSE(edit.object().activeInHierarchy());
}

TEST_F(ProfileScreens, APickedFileThatIsNoPictureIsRefused) {
  Open(Pupil());
  const std::string broken = scratch.Path("broken.png");
  const std::string good = scratch.Path("good.png");
  std::ofstream(broken) << "not a picture";
  // The unnamed stream is destroyed at the end of the statement, which closes the file, so it is
  // complete before the picker reads it.
  std::ofstream(good, std::ios::binary) << EncodePng(Picture(1200, 800, Color::Hex(0x44AA66)));
  // Steps the world and sleeps in turn, because loading a picture may need real time as well as
  // frames. It gives up after 400 rounds, at least 0.8 seconds of sleep, and leaves the failure to
  // the check that follows.
  auto wait_for = [&](auto done) {
    for (int i = 0; i < 400 && !done(); ++i) {
      Step(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  };
  UserIconManager& picker = UserIconManager::Get();
  picker.PickFile(broken);
  wait_for([&] { return !Toast().empty(); });
  EXPECT_EQ(Toast(), "这张图片打不开，请换一张");
  EXPECT_TRUE(LogMentions("Couldn't load texture from " + broken));
  EXPECT_FALSE(CropImageManager::m_instance && CropImageManager::m_instance->isShown());

  // A large picture comes to the crop frame at most 256 pixels large.
  picker.PickFile(good);
  wait_for([&] { return CropImageManager::m_instance && CropImageManager::m_instance->isShown(); });
  ASSERT_TRUE(CropImageManager::m_instance);
  const auto part = CropImageManager::m_instance->FramedPart();
  // 1200 x 800 shrinks to a width of 256, and 800 * 256 / 1200 = 170.67 rounds to 171.
  EXPECT_EQ(part.side, 171);  // the shorter side of 256 x 171
}

// ---- announcements

std::string Notices(int count, bool with_content = true) {
  std::string items;
  for (int i = 0; i < count; ++i) {
    if (i) items += ",";
    items += fmt::format(R"({{"id":{},"title":"t","content":"{}","image":"","click_url":"{}"}})", i,
                         with_content ? "说明" : "",
                         i == 0 ? "https://example.org" : "file:///etc/passwd");
  }
  return R"({"code":0,"msg":"ok","data":[)" + items + "]}";
}

class Announcements : public ProfileScreens {
 protected:
  Announcements() {
    User::SetCurrentUser(Pupil());
    world.RegisterScene("Home", [this](Scene& scene) {
      Object& canvas = ui::MakeCanvas(scene, "Canvas");
      Button& notice = ui::MakeButton(canvas, "btnNotice", {.label = "公告"});
      // Each load of the scene builds a new panel and stores it here. The pointer is good only
      // while Home is loaded, so a test that leaves has to enter again before using it.
      panel = &PlaceNoticePanel(canvas, &notice);
    });
  }
  void EnterHome() {
    world.LoadScene("Home");
    Step();
  }
  // The first child is what opens and closes, so it is asked instead of the controller's own
  // object.
  bool PanelShown() { return panel->object().child(0).activeInHierarchy(); }

  NoticePanelController* panel = nullptr;
};

TEST_F(Announcements, NoneHideTheButtonAndShowNothing) {
  EnterHome();
  api.AnswerLast(200, Notices(0));
  Step();
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(panel->btnNotice->object().activeSelf());
}

TEST_F(Announcements, CardsInARowOnceAProcess) {
  EnterHome();
  // Taken after entering, so it already includes the fetch that opening the scene made.
  const int fetches = api.count();
  api.AnswerLast(200, Notices(3, false));
  Step();
  ASSERT_TRUE(PanelShown());
  const auto cards = panel->cards();
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_EQ(panel->imageRoot->rect()->sizeDelta.x, 3 * panel->cardWidth + 15);
  // Without a description the card shows its picture alone; only a web link makes it a link.
  auto& first = *cards[0]->Get<NoticeImageControl>();
  auto& second = *cards[1]->Get<NoticeImageControl>();
  EXPECT_FALSE(first.descObject->activeSelf());
  EXPECT_TRUE(first.btnUrl->interactable);
  EXPECT_FALSE(second.btnUrl->interactable);
  EXPECT_TRUE(second.url.empty());

  panel->EventClose();
  world.LoadScene("Login");
  Step();
  // The scene has built a fresh panel, so the three cards found below come from notices kept
  // outside it. The panel stays closed this time until its button is pressed.
  EnterHome();
  EXPECT_EQ(api.count(), fetches);  // no fetch again
  EXPECT_FALSE(PanelShown());
  panel->btnNotice->Press();
  Step();
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(panel->cards().size(), 3u);
}

}  // namespace
}  // namespace geo::testing

namespace geo::testing {
namespace {

// The watermark shows the pupil's code in every label, one label at a time; with nobody logged
// in the labels keep what they had.
TEST_F(ProfileScreens, TheWatermarkShowsThePupilsCodeOnlyWhenThereIsOne) {
  auto make = [&](const char* name) {
    Object& root = world.activeScene().Create(name);
    for (int i = 0; i < 3; ++i) {
      world.activeScene().Create("spot" + std::to_string(i), &root).Add<Text>().text = "—";
    }
    // Added after the labels, so they are already its children when it starts.
    root.Add<UserIdCode>();
    return &root;
  };
  User::LogOut();
  Object* nobody = make("nobody");
  Step();
  for (Object* spot : nobody->children()) EXPECT_EQ(spot->Get<Text>()->text, "—");

  User::SetCurrentUser(Pupil());
  Object* pupil = make("pupil");
  Step();
  int shown = 0;
  for (Object* spot : pupil->children()) {
    EXPECT_EQ(spot->Get<Text>()->text, UserHelper::GetConvertPhoneNO("13812345678"));
    // Adds 1 for each label that is switched on. All three carry the code, hidden ones included,
    // but only one may be visible.
    shown += spot->activeSelf();
  }
  EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace geo::testing

namespace geo::testing {
namespace {

// The home screen's avatar wears what the pupil saved in the editor once it shows again.
TEST_F(ProfileScreens, AnAvatarThatDressesAsThePupilFollowsASavedEdit) {
  User::SetCurrentUser(Pupil());
  Object& root = world.activeScene().Create("Avatar");
  BuildAvatarItem(root);
  AvatarItem& avatar = *root.Get<AvatarItem>();
  // Set before the first step, so the avatar already wears the pupil's clothes when it is first
  // looked at.
  avatar.autoSet = true;
  Step();
  EXPECT_EQ(avatar.avatar_clothes, "0005");
  UserInfo saved = Pupil();
  saved.Avatar_Clothes = "0021";
  saved.Avatar_Face = "#112233FF";
  User::SetCurrentUser(saved);
  // Changing the user does not need to reach a visible avatar. Hiding and showing it makes it read
  // the user again, and the new look is there without a step.
  root.SetActive(false);
  root.SetActive(true);
  EXPECT_EQ(avatar.avatar_clothes, "0021");
  EXPECT_EQ(avatar.avatar_face, "#112233FF");
}

}  // namespace
}  // namespace geo::testing

namespace geo {
namespace {

TEST(NoticeReply, ReadsOnlyWhatIsThere) {
  struct Case {
    const char* json;
    bool ok;
    size_t notices;
  };
  // Broken text and a code other than 0 are failures, while null data is a valid reply without
  // notices. In the last case the number and the string are skipped and the two objects are kept,
  // which gives 2.
  for (const Case& c : {
           Case{"nonsense", false, 0},
           Case{R"({"code":3,"msg":"登录已过期"})", false, 0},
           Case{R"({"code":0,"data":null})", true, 0},
           Case{R"({"code":0,"data":[1,"x",{"id":"seven","image":5},{"id":2}]})", true, 2},
       }) {
    const NoticeReply reply = ReadNoticeReply(c.json);
    EXPECT_EQ(reply.ok, c.ok) << c.json;
    EXPECT_EQ(reply.notices.size(), c.notices) << c.json;
  }
  const NoticeReply refused = ReadNoticeReply(R"({"code":3,"msg":"登录已过期"})");
  EXPECT_EQ(refused.msg, "登录已过期");
  // A field of the wrong type falls back to 0 or an empty string, and the notice itself is not
  // lost.
  const NoticeReply odd = ReadNoticeReply(R"({"code":0,"data":[{"id":"seven","image":5}]})");
  ASSERT_EQ(odd.notices.size(), 1u);
  EXPECT_EQ(odd.notices[0].id, 0);
  EXPECT_EQ(odd.notices[0].image, "");
}

}  // namespace
}  // namespace geo
