// Draws the model viewer on the placeholder globe from the baked content into
// model_viewer_globe.png and model_viewer_lesson.png beside the test program, for a person to
// look at, and checks that the earth, the stars and the controls are where they belong.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "foundation/core/global.h"
#include "foundation/shell/shell_templates.h"
#include "foundation/ui/theme.h"
#include "models/host/model_main_ui_ctrl.h"
#include "models/host/model_manager.h"
#include "models/host/model_scene.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/window.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/storage/folders.h"
#include "platform/ui/selectable.h"
#include "support/scratch_folders.h"

namespace geo {
namespace {

constexpr int kWidth = 1920, kHeight = 1080;

// x and y from the bottom left, as drawing counts them.
Color PixelAt(const Picture& picture, int x, int y) {
  return picture.Get(x, picture.height - 1 - y);
}
float Brightness(Color c) { return (c.r + c.g + c.b) / 3; }

TEST(ModelScenePicture, DrawsTheGlobeAmongTheStarsUnderItsControls) {
  const auto beside = std::filesystem::canonical("/proc/self/exe").parent_path();
  const std::string assets = (beside / "assets").string();
  if (!std::filesystem::exists(assets + "/Resources/Textures/Earth/Day2k.jpg")) {
    GTEST_SKIP() << "the content is not baked";
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  auto window = Window::Open({.width = kWidth, .height = kHeight, .vsync = false});
  ASSERT_TRUE(window) << window.error();
  testing::ScratchFolders scratch;
  Folders folders = GetFolders();
  folders.streaming_assets = assets;
  SetFolders(folders);
  Global::ModelName = "Globe";
  {
    World world;
    world.SetScreenSize({kWidth, kHeight});
    SceneRenderer& drawing = world.Service<SceneRenderer>();
    drawing.SetWindow(window->get());
    RegisterShellTemplates(world);
    RegisterModelScenes(world);
    world.LoadScene("3DModel");
    for (int frame = 0; frame < 120; ++frame) world.Step(1 / 60.f);
    drawing.FinishLoading();
    world.DrawNow();
    const Picture globe = drawing.Screenshot();
    ASSERT_TRUE(drawing.SaveScreenshot((beside / "model_viewer_globe.png").string()));

    // The middle is the lit earth; the corners of the screen are the dark sky.
    EXPECT_GT(Brightness(PixelAt(globe, kWidth / 2, kHeight / 2)), 0.15f);
    EXPECT_LT(Brightness(PixelAt(globe, 700, 100)), 0.25f);
    // The round close and reset buttons, in the controls' colour, at the top corners.
    for (const char* name : {"button_Close", "button_Reset"}) {
      const Object* button = world.FindObject(name);
      ASSERT_NE(button, nullptr) << name;
      EXPECT_TRUE(button->activeInHierarchy()) << name;
    }
    const Color reset_face = PixelAt(globe, kWidth - 48 - 20, kHeight - 48 - 44);
    EXPECT_NEAR(reset_face.b, theme::kControl.b, 0.08f);

    // As a lesson shows it: the pause control and the intro's skip button.
    ModelMainUICtrl& controls = *ModelMainUICtrl::Instance();
    controls.button_Pause->object().SetActive(true);
    controls.skipBtn->object().SetActive(true);
    ModelManager::Instance()->Pause(true);
    for (int frame = 0; frame < 3; ++frame) world.Step(1 / 60.f);
    drawing.FinishLoading();
    world.DrawNow();
    ASSERT_TRUE(drawing.SaveScreenshot((beside / "model_viewer_lesson.png").string()));
    ModelManager::Instance()->Pause(false);
  }
  Global::ModelName = "SolarSystem";
}

}  // namespace
}  // namespace geo
