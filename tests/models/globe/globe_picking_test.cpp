// Taps the globe of the model viewer where the camera shows known places, from the baked
// content, and saves a picture of each module as /tmp/globe-<module>.png for a person to look at.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "foundation/core/global.h"
#include "foundation/shell/shell_templates.h"
#include "models/globe/globe_controls.h"
#include "models/globe/globe_info_panel.h"
#include "models/globe/globe_load_asset_control.h"
#include "models/globe/globe_menu.h"
#include "models/globe/globe_navigator.h"
#include "models/globe/globe_pickers.h"
#include "models/globe/surface_tint.h"
#include "models/host/model_scene.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/window.h"
#include "platform/scene/camera.h"
#include "platform/scene/world.h"
#include "platform/storage/folders.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_node.h"
#include "platform/ui/ui_system.h"
#include "support/scratch_folders.h"

namespace geo {
namespace {

// The window, the world's screen size and the fed pointer positions share these pixels. That is
// what lets a point from WorldToScreenPoint or from the UI layout be used as a tap without
// conversion.
constexpr int kWidth = 1920, kHeight = 1080;

// Presses a control where the UI shows it.
Vec2 CentreOf(World& world, const char* name) {
  // Layout runs first so that the pixels include slides since the last frame. The named object
  // must exist; one without a UI node gives (-1, -1), a point outside the window.
  UiSystem& ui = world.Service<UiSystem>();
  ui.Layout();
  const UiNode* node = ui.NodeOf(*world.FindObject(name));
  return node ? node->pixels.center() : Vec2(-1, -1);
}

class GlobeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The assets are looked for beside the test program itself, so the working folder does not
    // matter.
    const auto beside = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::string assets = (beside / "assets").string();
    if (!std::filesystem::exists(assets + "/Resources/Data/Countries.json")) {
      // Skipping returns from SetUp before a window or world is made; TearDown still runs, and
      // resetting the empty world pointer does nothing.
      GTEST_SKIP() << "the globe's data is not baked";
    }
    // SDL reads these when its video and audio start, so they must be set before the window opens.
    // With them the test needs neither a display nor a sound device.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto opened = Window::Open({.width = kWidth, .height = kHeight, .vsync = false});
    ASSERT_TRUE(opened) << opened.error();
    window = std::move(*opened);
    Folders folders = GetFolders();
    folders.streaming_assets = assets;
    SetFolders(folders);
    // A global that outlives the test, so it is set before the scene loads and put back in
    // TearDown for the tests that follow in the same process.
    Global::ModelName = "Globe";
    world = std::make_unique<World>();
    world->SetScreenSize({kWidth, kHeight});
    // The renderer is given a bare pointer to the window before the scene loads; the window must
    // therefore live longer than the world.
    world->Service<SceneRenderer>().SetWindow(window.get());
    RegisterShellTemplates(*world);
    RegisterModelScenes(*world);
    world->LoadScene("3DModel");
    Wait(1.5f);
  }
  void TearDown() override {
    world.reset();
    Global::ModelName = "SolarSystem";
  }

  // Counts simulated time, not real time: 1.5 s is 90 steps run as fast as the machine can. Work
  // on other threads may not be done when it returns.
  void Wait(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world->Step(1 / 60.f);
  }
  void Show(const char* module) {
    Globe_MainControl::instance->LoadTargetModularResource(std::string("Prefabs/Globe/") + module);
    Wait(1.5f);
  }
  // Looked up anew at each call because loading another module replaces the object. A reference
  // kept across Show would point at the old globe.
  Object& Earth() { return *Globe_MainControl::instance->selectModular->Find("EarthAxis/Earth"); }
  // Where the camera shows the place on the globe, in pixels.
  Vec2 ScreenOf(LonLat place) {
    // OnSphere gives the place in the globe's own space, so the result follows the globe's present
    // turn. Call it again after turning the globe.
    const Vec3 at = Earth().transform().TransformPoint(OnSphere(place));
    const Vec3 pixel = Camera::main()->WorldToScreenPoint(at);
    return {pixel.x, pixel.y};
  }
  // Each event gets its own frame, so press and release are seen apart. Both are at the same
  // point, which makes it a tap and not a drag.
  void Tap(Vec2 at) {
    for (auto type :
         {WindowEvent::Type::MouseMove, WindowEvent::Type::MouseDown, WindowEvent::Type::MouseUp}) {
      world->input().Feed({.type = type, .position = at, .button = 0});
      world->Step(1 / 60.f);
    }
    Wait(0.2f);
  }
  std::string Title() {
    auto* loader = world->FindFirst<Globe_LoadAssetControl>();
    return loader && loader->features ? loader->features->text : "";
  }
  // The simulated wait lets cards and globe settle. The loop then gives the worker up to 500 * 10
  // ms, about 5 real seconds, and FinishLoading comes before the draw so that the picture is not
  // taken with images still loading.
  void Save(const char* name) {
    Wait(1.2f);
    // The tints are laid on the worker thread: wait for them, in real time.
    for (int i = 0; i < 500; ++i) {
      auto* paint = world->FindFirst<EarthPaint>();
      if (!paint || !paint->busy()) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      world->Step(1 / 60.f);
    }
    SceneRenderer& drawing = world->Service<SceneRenderer>();
    drawing.FinishLoading();
    world->DrawNow();
    EXPECT_TRUE(drawing.SaveScreenshot(std::string("/tmp/globe-") + name + ".png"));
  }

  // Members are destroyed in reverse order, so even without TearDown the world goes before the
  // window it draws to.
  std::unique_ptr<Window> window;
  std::unique_ptr<World> world;
  testing::ScratchFolders scratch;
};

TEST_F(GlobeTest, TapsNameTheCountryUnderThePointer) {
  Show("Earth_Country");
  auto* picker = world->FindFirst<Globe_CountryControl>();
  ASSERT_NE(picker, nullptr);
  struct Case {
    LonLat place;
    const char* country;
    const char* title;
  };
  // Each place is turned to the front before it is tapped: the globe's root already turns
  // 105° E there.
  for (const Case& c :
       {Case{{116.4f, 39.9f}, "CHN", "中国"}, Case{{2.35f, 48.86f}, "FRA", "法国"},
        Case{{178.0f, -17.8f}, "FJI", "斐济"}, Case{{175.0f, 66.0f}, "RUS", "俄罗斯"},
        Case{{-155.0f, 65.0f}, "USA", "美国"}, Case{{-58.4f, -34.6f}, "ARG", "阿根廷"},
        Case{{151.2f, -33.9f}, "AUS", "澳大利亚"}}) {
    Object& axis = *Earth().parent();
    // The mover is switched off so that it cannot turn the globe between setting the angle,
    // finding the pixel and tapping.
    axis.Get<Globe_Move>()->SetEnabled(false);
    // The root already turns by 105°, so only the difference is added: for France 2.35 - 105 =
    // -102.65.
    Earth().transform().SetLocalEulerAngles({0, c.place.lon - 105, 0});
    Wait(0.1f);
    const Vec2 at = ScreenOf(c.place);
    // Tells a place that is out of view apart from a place that was tapped but named wrongly.
    ASSERT_TRUE(at.x > 0 && at.x < kWidth && at.y > 0 && at.y < kHeight) << c.country;
    Tap(at);
    EXPECT_EQ(picker->selectCountry, c.country);
    EXPECT_EQ(Title(), c.title) << c.country;
    Tap(at);  // the same again clears the choice
    EXPECT_EQ(picker->selectCountry, "");
    EXPECT_EQ(Title(), "");
  }
  Earth().transform().SetLocalEulerAngles({0, 0, 0});
  Tap(ScreenOf({116.4f, 39.9f}));
  Wait(1.5f);
  Save("country");
}

TEST_F(GlobeTest, TheEarthIsNotMirroredAndASecondCountrySwitches) {
  Show("Earth_Country");
  const Vec2 china = ScreenOf({105, 35}), japan = ScreenOf({139.7f, 35.7f});
  EXPECT_GT(japan.x, china.x + 50);  // east lies to the right when north is up
  auto* picker = world->FindFirst<Globe_CountryControl>();
  Tap(china);
  // Taken before the second tap, which puts Japan's object into the picker. The first object is
  // hidden, not destroyed, so it can still be asked afterwards.
  Object* first = picker->selectCountryObj.get();
  Tap(japan);
  EXPECT_EQ(picker->selectCountry, "JPN");
  EXPECT_EQ(Title(), "日本");
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_TRUE(picker->selectCountryObj->activeSelf());
  EXPECT_TRUE(world->FindFirst<Globe_InfoPanelControl>()->isShow);
}

TEST_F(GlobeTest, ADragOrAPressOnTheCardPicksNothing) {
  Show("Earth_Country");
  auto* picker = world->FindFirst<Globe_CountryControl>();
  const Vec2 china = ScreenOf({105, 35});
  auto send = [&](WindowEvent::Type type, Vec2 at) {
    world->input().Feed({.type = type, .position = at, .button = 0});
    world->Step(1 / 60.f);
  };
  // The second tap clears the choice but leaves the card out, so the arrow can be pressed while no
  // country is chosen.
  Tap(china);
  Tap(china);  // chosen and cleared: the card is out, with its arrow beside it
  Wait(1.2f);
  send(WindowEvent::Type::MouseMove, china + Vec2(-40, 0));
  // The press begins 40 pixels to the left and the release falls on China, so a picker that looked
  // at the release alone would choose it.
  send(WindowEvent::Type::MouseDown, china + Vec2(-40, 0));
  send(WindowEvent::Type::MouseMove, china);
  send(WindowEvent::Type::MouseUp, china);  // a drag ending over China
  EXPECT_EQ(picker->selectCountry, "");
  const Vec2 arrow = CentreOf(*world, "btn_Arrow");
  Tap(arrow);
  EXPECT_EQ(picker->selectCountry, "");
  // Shows that the picker still works, so the empty results above come from the drag and the
  // arrow.
  Tap(china);
  EXPECT_EQ(picker->selectCountry, "CHN");
}

// Continent and ocean exclude each other: choosing one must empty the other's field, checked in
// both directions.
TEST_F(GlobeTest, ContinentsAndOceansArePicked) {
  Show("Earth_Continent");
  auto* picker = world->FindFirst<Globe_PlateControl>();
  ASSERT_NE(picker, nullptr);
  Tap(ScreenOf({100, 40}));
  EXPECT_EQ(picker->selectPlate, "Asia");
  EXPECT_EQ(Title(), "亚洲");
  Save("continent-asia");
  Tap(ScreenOf({80, -20}));
  ASSERT_TRUE(picker->selectOcean);
  EXPECT_EQ(picker->selectOcean->name, "IndianOcean");
  EXPECT_EQ(Title(), "印度洋");
  EXPECT_EQ(picker->selectPlate, "");
  Save("ocean-indian");
  // Land again: the ocean is let go and its mark hidden.
  Object* ocean_mark = picker->selectOcean->Get<WorldMap_PlateControl>()->plateObjEffect.get();
  Tap(ScreenOf({20, 5}));
  EXPECT_EQ(picker->selectPlate, "Africa");
  EXPECT_FALSE(picker->selectOcean);
  EXPECT_FALSE(ocean_mark->activeSelf());
}

// Unlike the country module, this one has a title before anything is tapped, and a tap replaces
// it.
TEST_F(GlobeTest, PlatesArePickedAndTheirTheoryIsShownFirst) {
  Show("Earth_Plate");
  EXPECT_EQ(Title(), "板块构造学说");
  auto* picker = world->FindFirst<Globe_PlateControl>();
  ASSERT_NE(picker, nullptr);
  Tap(ScreenOf({100, 45}));
  EXPECT_EQ(picker->selectPlate, "EurasianPlate");
  EXPECT_EQ(Title(), "亚欧板块");
  Tap(ScreenOf({134, -25}));
  EXPECT_EQ(picker->selectPlate, "IndianOceanPlate");  // Australia rides it, as the books say
  EXPECT_EQ(Title(), "印度洋板块");
  Save("plate-indian-ocean");
}

TEST_F(GlobeTest, TheMenuOpensModulesAndTheVoyages) {
  Tap(CentreOf(*world, "btn_Country"));
  Wait(0.5f);
  auto* globe = Globe_MainControl::instance.get();
  EXPECT_EQ(globe->selectModular->name, "Earth_Country(Clone)");
  Object* outline = world->FindObject("btnOutLine");
  ASSERT_NE(outline, nullptr);
  // One outline serves the menu: it is moved under the button of the open module, so its parent
  // tells which is marked.
  EXPECT_EQ(outline->parent()->name, "btn_Country");

  Tap(CentreOf(*world, "btn_Expand"));
  // The menu must finish sliding first, as CentreOf gives the button's place at that moment and a
  // tap during the slide could miss.
  Wait(1.2f);
  Tap(CentreOf(*world, "btn_Navigator"));
  Wait(1.5f);
  EXPECT_EQ(globe->selectModular->name, "Earth_Navigator(Clone)");
  Tap(CentreOf(*world, "btn_ZhengHe"));
  Wait(1.5f);
  Object& routes = *globe->selectModular->Find("EarthAxis/Earth/navigators");
  // The routes are children in a fixed order, 0 Columbus, 1 Zheng He and 2 Magellan, the same
  // numbers ShowTargetNavigator takes. One is shown at a time.
  EXPECT_FALSE(routes.child(0).activeSelf());
  EXPECT_TRUE(routes.child(1).activeSelf());
  EXPECT_EQ(Title(), "郑和的航行");
  Save("navigator");
}

TEST_F(GlobeTest, BackToThePlainEarthHidesTheOutlineAndKeepsAPlainEarth) {
  Tap(CentreOf(*world, "btn_Country"));
  Wait(0.3f);
  Object& outline = *Globe_MainUIControl::instance->btnOutLine;
  EXPECT_TRUE(outline.activeSelf());
  auto* globe = Globe_MainControl::instance.get();
  globe->DeleteSelectModular();
  Wait(0.1f);
  // Kept to compare identity later: an equal name would not show whether the plain globe was
  // destroyed and made again.
  Object* plain = globe->selectModular.get();
  ASSERT_EQ(plain->name, "Earth_Normal(Clone)");
  EXPECT_FALSE(outline.activeSelf());
  Tap(CentreOf(*world, "btn_Earth"));  // the same again: not made anew
  Wait(0.1f);
  EXPECT_EQ(globe->selectModular.get(), plain);
  EXPECT_FALSE(outline.activeSelf());
}

// Checks only that each picture can be saved; whether it looks right is left to the person who
// opens the files.
TEST_F(GlobeTest, EachModuleDraws) {
  Show("Earth_Normal");
  Save("normal");
  Show("Earth_Plate");
  Save("plate");
  Show("Earth_JingWeiWang");
  Save("jingweiwang");
  Show("Earth_Navigator");
  Globe_NavigatorControl::instance->ShowTargetNavigator(2);
  Save("voyage-magellan");
  Globe_NavigatorControl::instance->ShowTargetNavigator(0);
  Save("voyage-columbus");
}

}  // namespace
}  // namespace geo
