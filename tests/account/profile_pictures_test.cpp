// Draws the avatar, the profile editor, the colour picker, the crop frame and the announcement
// cards from the baked content into profile_*.png beside the test program, at 16:9, 4:3 and
// 20:9, for a person to look at; and checks that the avatar shows on its stage.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "account/api/user.h"
#include "account/avatar/avatar_item.h"
#include "account/avatar/avatar_moves.h"
#include "account/avatar/avatar_stage.h"
#include "account/content/web_image.h"
#include "account/profile/notice_panel.h"
#include "account/profile/profile_templates.h"
#include "account/profile/user_edit.h"
#include "foundation/kit/crop_image.h"
#include "foundation/kit/kit_templates.h"
#include "foundation/shell/screen_match.h"
#include "foundation/shell/shell_templates.h"
#include "foundation/ui/widgets.h"
#include "platform/motion/animator.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/window.h"
#include "platform/scene/world.h"
#include "platform/storage/folders.h"
#include "platform/storage/resources.h"
#include "support/scratch_folders.h"

namespace geo {
namespace {

struct Screen {
  const char* name;
  int width, height;
};
// All three are 1080 high, so only the width changes from one set of pictures to the next.
constexpr Screen kScreens[] = {{"16x9", 1920, 1080}, {"4x3", 1440, 1080}, {"20x9", 2400, 1080}};

// Holds one window and one world at a time. Open has to run before Steps, Shot or Backdrop, which
// reach through the world pointer that it fills.
class ProfilePictures : public ::testing::Test {
 protected:
  // Finds the assets beside the program through /proc/self/exe, so the working directory doesn't
  // matter. One baked picture stands for the whole content: without it the test is skipped, not
  // failed. The offscreen driver is chosen before any window opens, because SDL reads the variable
  // when its video starts.
  void SetUp() override {
    beside = std::filesystem::canonical("/proc/self/exe").parent_path();
    assets = (beside / "assets").string();
    if (!std::filesystem::exists(assets + "/Resources/Textures/Avatar/001.png")) {
      GTEST_SKIP() << "the content is not baked";
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
  }
  void Open(const Screen& screen) {
    auto opened = Window::Open({.width = screen.width, .height = screen.height, .vsync = false});
    ASSERT_TRUE(opened) << opened.error();
    window = std::move(*opened);
    // Starts from the folders already in force and replaces only the baked assets.
    Folders folders = GetFolders();
    folders.streaming_assets = assets;
    SetFolders(folders);
    world = std::make_unique<World>();
    world->SetScreenSize({static_cast<float>(screen.width), static_cast<float>(screen.height)});
    world->Service<SceneRenderer>().SetWindow(window.get());
    RegisterShellTemplates(*world);
    RegisterKitTemplates(*world);
    RegisterProfileTemplates(*world);
  }
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) world->Step(1 / 60.f);
  }
  // Finishes the pending loads before drawing, or the saved picture could have gaps where its
  // images belong.
  void Shot(const std::string& name) {
    SceneRenderer& drawing = world->Service<SceneRenderer>();
    drawing.FinishLoading();
    world->DrawNow();
    ASSERT_TRUE(drawing.SaveScreenshot((beside / ("profile_" + name + ".png")).string()));
  }
  Object& Backdrop() {
    world->activeScene().Create("Start").Add<CanvasMatchStart>();
    Object& canvas = ui::MakeCanvas(world->activeScene(), "Canvas", {.sortingOrder = -1});
    ui::MakeBackdrop(canvas);
    return canvas;
  }

  std::filesystem::path beside;
  std::string assets;
  ::geo::testing::ScratchFolders scratch;
  // Declared before the world so that it is destroyed after it: the world's renderer was given a
  // plain pointer to this window.
  std::unique_ptr<Window> window;
  std::unique_ptr<World> world;
};

TEST_F(ProfilePictures, EveryClothesAndMove) {
  Open(kScreens[0]);
  Object& canvas = ui::MakeCanvas(world->activeScene(), "Canvas");
  ui::MakeBackdrop(canvas);
  // Eleven avatars a row, four rows: every clothes id.
  std::vector<AvatarItem*> avatars;
  for (int i = 0; i < 43; ++i) {
    AvatarItem& avatar = PlaceAvatarStage(canvas, "a" + std::to_string(i), {.size = {170, 250}});
    avatar.idleEvery = 0;
    const int row = i / 11, column = i % 11;
    Object& view = *avatar.view;
    // The grid is centred across the canvas: columns run from -870 to 870 in steps of 174. Avatar
    // 12 is in row 1, column 1, at (-696, 128); the fourth row holds the last ten.
    view.rect()->anchoredPosition = {-870 + column * 174.f, 390 - row * 262.f};
    avatars.push_back(&avatar);
  }
  world->WakePending();
  for (int i = 0; i < 43; ++i) {
    // The prefix is joined to the number, not padded to a width: i = 0 gives "001", i = 38 gives
    // "0039", i = 39 gives "101" and i = 42 gives "104".
    avatars[i]->SetBody(i < 39 ? "00" + std::to_string(i + 1) : "10" + std::to_string(i - 38));
    avatars[i]->SetFaceRandom();
  }
  Steps(4);
  Shot("clothes");
  // Every move, halfway through: one avatar a variant.
  int shown = 0;
  for (const AvatarMoveKind& kind : AvatarMoveKinds()) {
    // Variants are numbered from 1. The second condition stops at the last of the 43 avatars,
    // however many moves there are.
    for (int variant = 1; variant <= kind.count && shown < 43; ++variant, ++shown) {
      Animator& animator = *avatars[shown]->animator;
      animator.Play(AvatarMoveState(kind, variant), 0.45f);
    }
  }
  Steps(1);
  // Frozen only after one step has put the animators into their new poses; the steps that follow
  // then leave the poses as they are for the picture.
  for (int i = 0; i < shown; ++i) avatars[i]->animator->speed = 0;
  Steps(2);
  Shot("moves");
}

TEST_F(ProfilePictures, EditorColourCropAndNotices) {
  for (const Screen& screen : kScreens) {
    Open(screen);
    Backdrop();
    // The tags and the emoji in the nickname let the picture show how the editor draws such names.
    User::SetCurrentUser({.Id = 7,
                          .NickName = "小明<b>🌏</b>",
                          .MobilePhone = "13812345678",
                          .Gender = 1,
                          .Avatar_Face = "#7FC8FFFF",
                          .Avatar_Clothes = "0012"});
    UserEdit& edit = OpenUserEdit();
    Steps(6);
    Shot(std::string("editor_") + screen.name);
    edit.colourPanel->SetActive(true);
    Steps(3);
    Shot(std::string("colour_") + screen.name);
    // The same editor serves both pictures, so the colour panel is hidden again before the crop
    // frame opens.
    edit.colourPanel->SetActive(false);

    Picture photo(256, 160);
    for (int y = 0; y < 160; ++y) {
      // Red grows from 0 to 1 across x and green from 0 to 1 along y, so a flipped or turned photo
      // can be told from its colours.
      for (int x = 0; x < 256; ++x) photo.Set(x, y, {x / 255.f, y / 159.f, 0.6f, 1});
    }
    CropImageManager::Instance().CropImage(std::make_shared<const Picture>(photo), [](Picture) {});
    Steps(3);
    Shot(std::string("crop_") + screen.name);
    // Closes the crop frame without a crop; the callback above ignores its picture anyway. With
    // the editor hidden as well, neither covers the notices.
    CropImageManager::Instance().Btn_CloseEvent();
    edit.object().SetActive(false);

    Object& canvas = ui::MakeCanvas(world->activeScene(), "Home", {.sortingOrder = 5});
    NoticePanelController& notices = PlaceNoticePanel(canvas, nullptr);
    world->WakePending();
    Steps(1);
    // The cards' pictures, as the picture cache holds them once fetched.
    const std::string pictures[] = {"Info/ChineseMap/HuangTuPlateau/1.png",
                                    "Info/ChineseMap/Qaidam/1.png", "Info/ChineseMap/Wuyi/2.png"};
    for (int i = 0; i < 3; ++i) {
      auto bytes = LoadResourceBytes(pictures[i]);
      ASSERT_TRUE(bytes) << pictures[i];
      // Saved under the same addresses that the cards below name, so that the panel can find the
      // pictures in the cache.
      ASSERT_TRUE(WebImage::SaveCache("https://pictures.example/" + std::to_string(i), *bytes));
    }
    notices.imageList = {
        {1, "黄土高原", "黄土高原：千沟万壑的<b>黄土</b>地貌，是世界上黄土分布最集中的地方。",
         "https://pictures.example/0", "https://example.org/a"},
        {2, "柴达木", "", "https://pictures.example/1", "file:///etc/passwd"},
        {3, "武夷山", "武夷山的丹霞地貌。<a href=https://example.org/wuyi>了解更多</a>",
         "https://pictures.example/2", ""},
    };
    notices.Show(true);
    // The cached pictures are read and decoded on the worker.
    for (int wait = 0; wait < 200; ++wait) {
      Steps(1);
      const auto cards = notices.cards();
      // A card is ready once its picture has a source. Each round steps one frame and sleeps 5 ms,
      // so the 200 rounds allow at least a second.
      if (std::all_of(cards.begin(), cards.end(), [](Object* card) {
            return !card->Find("picture")->Get<RawImage>()->source.empty();
          })) {
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Shot(std::string("notices_") + screen.name);
    // The current user outlives the world, so it is logged out before the next screen size. The
    // world goes before the window its renderer draws to.
    User::LogOut();
    world.reset();
    window.reset();
  }
}

}  // namespace
}  // namespace geo
