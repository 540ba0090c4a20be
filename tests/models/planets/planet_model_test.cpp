// The planet models in the model viewer: the mode menu and its panels, the comparison's camera
// move, the satellites, the probe button, the view scales, and missing texts and pictures.

#include <gtest/gtest.h>

#include "foundation/core/global.h"
#include "foundation/shell/shell_templates.h"
#include "models/host/model_main_ui_ctrl.h"
#include "models/host/model_scene.h"
#include "models/planets/planet_bodies.h"
#include "models/planets/star_main_control.h"
#include "models/planets/star_panels.h"
#include "models/planets/star_parts.h"
#include "models/rig/around_camera_controller.h"
#include "models/rig/rig_controls.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/camera.h"
#include "platform/scene/world.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "support/scratch_folders.h"

namespace geo {
namespace {

// Mars and Mercury are the only bodies with texts here; a test that opens Venus or the Moon can't
// check words from this file. The entries are keyed by body, while the tests open planets by
// target name, so "HXTarget" has to lead to "Mars".
constexpr const char* kTexts = R"({
  "Mars": {"introduce": "红色的行星", "starinfo": "直径：约6792千米", "detectortitle": "探测火星",
           "detector": "2021年 天问一号"},
  "Mercury": {"introduce": "最近", "starinfo": "88天", "detectortitle": "探测水星", "detector": "信使号"}})";
// The moon texts are told apart by their contents: the second satellite button must bring up "较小",
// the entry of Deimos.
constexpr const char* kSatellites = R"({"Mars": {
  "Phobos": {"title": "火卫一", "content": "较大"}, "Deimos": {"title": "火卫二", "content": "较小"}}})";
// The numbers are the same for every body. The default of 4 and the compare distance of 6 lie well
// inside 2 to 9, so the comparison's move isn't cut short by a limit, and its two ends are far
// enough apart to catch the camera between them.
constexpr const char* kCamera = R"({
  "Mars": {"min": 2, "max": 9, "default": 4, "zoomSpeed": 1, "rotateSpeed": 5, "compareDistance": 6},
  "Mercury": {"min": 2, "max": 9, "default": 4, "zoomSpeed": 1, "rotateSpeed": 5, "compareDistance": 6},
  "Venus": {"min": 2, "max": 9, "default": 4, "zoomSpeed": 1, "rotateSpeed": 5, "compareDistance": 6},
  "Moon": {"min": 2, "max": 9, "default": 4, "zoomSpeed": 1, "rotateSpeed": 5, "compareDistance": 6}})";

// The model viewer on one planet, with its texts and camera data in the scratch assets.
struct Planet {
  // The order matters: the data files and the model's name must be in place before LoadScene,
  // because the scene is built from them. The closing second of frames lets the opening settle, so
  // a test starts with an idle menu. With texts false the camera data is still written.
  explicit Planet(const char* name = "HXTarget", bool texts = true) {
    scratch.Put("assets/Resources/planets/PlanetCameraData.json", kCamera);
    if (texts) {
      scratch.Put("assets/Resources/planets/StarDataText.json", kTexts);
      scratch.Put("assets/Resources/planets/SatelliteInfo.json", kSatellites);
    }
    Global::ModelName = name;
    world.SetScreenSize({1920, 1080});
    RegisterShellTemplates(world);
    RegisterModelScenes(world);
    world.LoadScene("3DModel");
    Wait(1);
  }
  // The name is global and outlives the world, so it is set to a fixed value here; otherwise the
  // next test in the process would begin with this planet's name.
  ~Planet() { Global::ModelName = "SolarSystem"; }

  // A fixed step keeps slides and camera moves the same on each run, whatever the machine's speed.
  void Frame() { world.Step(1 / 60.f); }
  // Adding a half before the cast rounds to the nearest frame: 0.7 s gives 42 frames even if the
  // float product falls just below 42.
  void Wait(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) Frame();
  }
  // Each event gets a frame of its own, so a press and its release are never seen in the same
  // step.
  void Mouse(WindowEvent::Type type, Vec2 at) {
    world.input().Feed({.type = type, .position = at});
    Frame();
  }
  // Layout runs first so that the centre is taken from the object's present place, even if it has
  // just been shown or moved. A tap costs three frames, which animations also use. A failed ASSERT
  // leaves only this helper; the test goes on with the failure recorded.
  void Tap(const Object& object) {
    UiSystem& ui = world.Service<UiSystem>();
    ui.Layout();
    const UiNode* node = ui.NodeOf(object);
    ASSERT_TRUE(node) << object.name;
    const Vec2 at = node->pixels.center();
    Mouse(WindowEvent::Type::MouseMove, at);
    Mouse(WindowEvent::Type::MouseDown, at);
    Mouse(WindowEvent::Type::MouseUp, at);
  }
  ModelMainUICtrl& controls() { return *ModelMainUICtrl::Instance(); }
  Globe_StarMainControl& star() { return *world.FindFirst<Globe_StarMainControl>(); }
  AroundCameraController& rig() { return *world.FindFirst<AroundCameraController>(); }
  // The handle is checked before it is followed, since a button that the prefab lacks would
  // otherwise be dereferenced as null.
  void Press(const Handle<Button>& button) {
    ASSERT_TRUE(button);
    Tap(button->object());
  }
  // True only if every menu button is enabled; one disabled button is enough to count the menu as
  // held. An empty list would also give true.
  bool MenuEnabled() {
    for (const Handle<Button>& button : star().btns) {
      if (!button->enabled()) return false;
    }
    return true;
  }
  float X(const Handle<Object>& panel) { return panel->rect()->anchoredPosition.x; }

  ::geo::testing::ScratchFolders scratch;
  // Declared after the scratch folders, so it is destroyed before them and its files exist for as
  // long as it runs.
  World world;
};

TEST(PlanetModel, OpensInTheRigsViewWithTheBodysTexts) {
  Planet mars;
  Globe_StarMainControl& star = mars.star();
  EXPECT_TRUE(star.isNormalModle);
  // Index 1 holds the "starinfo" text of the planet's entry.
  EXPECT_EQ(star.infoText[1], "直径：约6792千米");
  EXPECT_EQ(mars.controls().titleText->text, "火星");
  // The rig's camera draws; the viewer's own gives way to it until the planet goes.
  Camera* viewer = mars.world.FindObject("Main Camera")->Get<Camera>();
  EXPECT_FALSE(viewer->enabled());
  EXPECT_NEAR(mars.rig().currentDistance, 4, 1e-3f);
}

TEST(PlanetModel, TheInfoButtonOpensItsPanelAndClosesItAgain) {
  Planet mars;
  Globe_StarMainControl& star = mars.star();
  mars.Press(star.btns[0]);
  EXPECT_EQ(star.selectModel, "StarInfo");
  EXPECT_TRUE(star.starInfoPanel->activeSelf());
  EXPECT_FALSE(mars.MenuEnabled());  // held while the panel slides in
  EXPECT_EQ(mars.controls().titleText->text, "火星 · 信息");
  // The slide must be over within 42 frames; the check above ran right after the tap, while it was
  // still under way.
  mars.Wait(0.7f);
  EXPECT_TRUE(mars.MenuEnabled());
  EXPECT_NEAR(mars.X(star.starInfoPanel), Globe_StarMainControl::kPanelIn, 0.01f);
  // The figures first; the tab shows the introduction.
  auto& info = *star.starInfoPanel->Get<Globe_StarLoadDataControl>();
  EXPECT_TRUE(info.panel_Date->activeSelf());
  mars.Press(info.btn_Introduce);
  EXPECT_TRUE(info.panel_Introduce->activeSelf());
  EXPECT_FALSE(info.panel_Date->activeSelf());

  mars.Press(star.btns[0]);  // again: no mode
  EXPECT_EQ(star.selectModel, "");
  EXPECT_EQ(mars.controls().titleText->text, "火星");
  mars.Wait(0.7f);
  // The panel stays active while it slides out, so it is checked only after the wait, together
  // with its resting place.
  EXPECT_FALSE(star.starInfoPanel->activeSelf());
  EXPECT_NEAR(mars.X(star.starInfoPanel), Globe_StarMainControl::kPanelOut, 0.01f);
}

TEST(PlanetModel, CompareMovesTheCameraAndASecondPressStopsItWhereItIs) {
  Planet mars;
  Globe_StarMainControl& star = mars.star();
  mars.Press(star.btns[1]);
  EXPECT_TRUE(star.starCompare->activeSelf());
  EXPECT_FALSE(star.starNormal->activeSelf());
  EXPECT_FALSE(star.slider_Speed->activeSelf());
  // The move runs from 4 to 6. After 0.4 s it must have passed 4.3, so it has begun, and still be
  // below 6, so the second press really interrupts it.
  mars.Wait(0.4f);
  const float halfway = mars.rig().targetDistance;
  EXPECT_GT(halfway, 4.3f);
  EXPECT_LT(halfway, 6);
  mars.Press(star.btns[1]);
  EXPECT_EQ(star.selectModel, "");
  EXPECT_TRUE(star.starNormal->activeSelf());
  mars.Wait(1);
  // The tolerance is wide because halfway was read before the second tap, and the camera still
  // moves during the frames that the tap takes.
  EXPECT_NEAR(mars.rig().targetDistance, halfway, 0.1f);  // no further move

  mars.Press(star.btns[1]);  // a full move ends at the compare distance
  mars.Wait(1.5f);
  EXPECT_NEAR(mars.rig().targetDistance, 6, 1e-3f);
}

TEST(PlanetModel, ProfileAndProbesReplaceTheBodyAndEachModeGoesThroughReset) {
  Planet mars;
  Globe_StarMainControl& star = mars.star();
  mars.Press(star.btns[2]);
  EXPECT_TRUE(star.starProfile->activeSelf());
  EXPECT_FALSE(star.starNormal->activeSelf());
  mars.Wait(0.8f);  // opened: its labels show
  EXPECT_TRUE(star.starProfile->Get<Globe_StarProfileEventControl>()->tags->activeSelf());
  // Pressed straight from the profile, without leaving that mode first, so the switch itself has
  // to clear the old mode.
  mars.Press(star.btns[4]);  // probes: the profile goes, the probe panel comes
  EXPECT_FALSE(star.starProfile->activeSelf());
  EXPECT_TRUE(star.detector->activeSelf());
  // The chosen button is marked by hanging the outline under it, so the outline's parent tells
  // which button is selected.
  EXPECT_EQ(star.outLine->parent(), &star.btns[4]->object());
  mars.Wait(0.7f);
  EXPECT_NEAR(mars.X(star.detectorPanel), Globe_StarMainControl::kPanelIn, 0.01f);
  Text* words = star.detectorPanel->Find("ScreenView/DetectorContent")->GetInChildren<Text>(true);
  EXPECT_EQ(words->text, "2021年 天问一号");
  mars.Press(star.btns[4]);
  mars.Wait(0.7f);
  EXPECT_FALSE(star.detectorPanel->activeSelf());
  // The probe model has to go as well as its panel, and the normal body has to return; checking
  // the panel alone would miss a model left standing.
  EXPECT_FALSE(star.detector->activeSelf());
  EXPECT_TRUE(star.starNormal->activeSelf());
}

TEST(PlanetModel, TheProbeButtonIsTheFourthWithoutMoonsAndTheFifthWithThem) {
  for (const auto& [name, index] :
       {std::pair{"SXTarget", 3}, {"JXTarget", 3}, {"Moon", 3}, {"HXTarget", 4}}) {
    // Built anew on each pass; its destructor resets the global name before the next body is
    // opened.
    Planet body(name);
    Globe_StarMainControl& star = body.star();
    // The probe button is the last one, so the count is its index plus one: 4 buttons for index 3,
    // 5 for index 4. The ASSERT also guards the indexing below.
    ASSERT_EQ(static_cast<int>(star.btns.size()), index + 1) << name;
    // The handler is called directly, without a tap, so it must find its own button from the body
    // shown.
    star.BtnDetectorClickEvent();
    EXPECT_EQ(star.outLine->parent(), &star.btns[index]->object()) << name;
    EXPECT_EQ(star.selectModel, "DetectorInfo");
  }
}

TEST(PlanetModel, TheSatelliteModeShowsTheFirstMoonAndReturnsToTheMenu) {
  Planet mars;
  Globe_StarMainControl& star = mars.star();
  mars.Press(star.btns[3]);
  // Entering the mode selects the first moon by itself; no satellite button has been pressed yet.
  EXPECT_TRUE(star.satellites[0]->activeSelf());
  EXPECT_FALSE(star.satellites[1]->activeSelf());
  EXPECT_EQ(star.satelliteOutLine->parent(), &star.satelliteBtns[0]->object());
  mars.Wait(1);
  // The two menus move on different axes: the main one leaves along y, while the satellite one
  // comes in along x. Its places in and out are satelliteUIMoveX and the same value negated.
  EXPECT_NEAR(star.mainMenuPanel->rect()->anchoredPosition.y, Globe_StarMainControl::kMenuOut,
              0.01f);
  EXPECT_NEAR(mars.X(star.satelliteMenuPanel), star.satelliteUIMoveX, 0.01f);

  mars.Press(star.satelliteBtns[1]);
  EXPECT_TRUE(star.satellites[1]->activeSelf());
  EXPECT_FALSE(star.satellites[0]->activeSelf());
  Text* words =
      star.satelliteInfoPanel->Find("ScreenView/DetectorContent")->GetInChildren<Text>(true);
  EXPECT_EQ(words->text, "较小");

  // A tap on the return while the menus slide leaves everything usable.
  mars.Tap(*star.satelliteMenuPanel->Find("btn_SatelliteReturn"));
  mars.Wait(1.2f);
  EXPECT_EQ(star.selectModel, "");
  EXPECT_NEAR(star.mainMenuPanel->rect()->anchoredPosition.y, Globe_StarMainControl::kMenuIn,
              0.01f);
  EXPECT_NEAR(mars.X(star.satelliteMenuPanel), -star.satelliteUIMoveX, 0.01f);
  EXPECT_FALSE(star.satelliteInfoPanel->activeSelf());
  EXPECT_TRUE(mars.MenuEnabled());
  EXPECT_TRUE(star.starNormal->activeSelf());
}

TEST(PlanetModel, VenusLosesItsCloudsAndGetsThemBackOnReset) {
  Planet venus("JXTarget");
  Globe_StarMainControl& star = venus.star();
  auto& control = *star.starNormal->Get<Globe_StarVenusControl>();
  ASSERT_TRUE(control.btn_Change);
  venus.Press(control.btn_Change);
  EXPECT_EQ(star.selectModel, "ChangeMat");
  // The same renderer is kept and only its material is swapped, so the clouds are checked by which
  // material it holds.
  EXPECT_EQ(control.venusRenderer->material, control.mat_Normal);
  venus.Press(star.btns[1]);  // another mode: the clouds come back
  EXPECT_EQ(control.venusRenderer->material, control.mat_Cloud);
}

TEST(PlanetModel, MissingTextsAndPicturesLeaveThePanelsEmpty) {
  // The camera data is still written, so only the words and pictures are lacking.
  Planet mars("HXTarget", false);  // no texts, and no picture bundle in the scratch assets
  Globe_StarMainControl& star = mars.star();
  EXPECT_EQ(star.infoText[0], "");
  mars.Press(star.btns[0]);
  mars.Wait(1);
  auto& info = *star.starInfoPanel->Get<Globe_StarLoadDataControl>();
  EXPECT_FALSE(info.pointManager->activeSelf());
  EXPECT_EQ(info.content->childCount(), 1);  // the first page stays, empty
  mars.Press(star.btns[3]);
  mars.Wait(1);
  EXPECT_EQ(star.selectModel, "Satellite");  // the moon's panel is empty, the mode works
}

TEST(PlanetModel, TheRingShadowsMaskWidensWithTheTurn) {
  EXPECT_EQ(Globe_StarRingShadow::MaskScale(0), Vec2(1, 1));
  // At -90 the height is 1 + 0.06 · sin(2), about 1.055, with the 2 in radians.
  EXPECT_NEAR(Globe_StarRingShadow::MaskScale(-90).y, 1 + 0.06f * std::sin(2.f), 1e-6f);
}

TEST(PlanetModel, OnAPictureTheModelIsDoubledAndTheFreeViewPutsItBack) {
  ::geo::testing::ScratchFolders scratch;
  // The view on a picture reads its own camera file, with AR in the name; here it gets the same
  // numbers.
  scratch.Put("assets/Resources/planets/PlanetCameraDataAR.json", kCamera);
  World world;
  world.SetScreenSize({1920, 1080});
  RegisterModelScenes(world);
  // The scene holds nothing but the parent for the prefab, so the fixture above, which opens the
  // viewer's scene, can't be used.
  world.RegisterScene("picture", [](Scene& scene) { scene.Create("Content"); });
  world.LoadScene("picture");
  world.Step(1 / 60.f);
  Object* root = world.Instantiate("Prefabs/AR/PlanetMars", world.FindObject("Content"));
  ASSERT_TRUE(root);
  // A few frames let the new components start before their state is read.
  for (int i = 0; i < 3; ++i) world.Step(1 / 60.f);
  auto& star = *world.FindFirst<Globe_StarMainControl>();
  EXPECT_FALSE(star.isNormalModle);
  EXPECT_EQ(root->transform().localScale(), Vec3(2));
  star.NormalModel();
  EXPECT_EQ(root->transform().localScale(), Vec3(1));
  EXPECT_TRUE(star.isNormalModle);
  EXPECT_TRUE(root->Find("CameraCenter/CameraHolder")->activeSelf());
  // Going back sets the scale to 2 again and switches the rig's camera holder off, so the two
  // calls undo each other.
  star.ARModel();
  EXPECT_EQ(root->transform().localScale(), Vec3(2));
  EXPECT_FALSE(root->Find("CameraCenter/CameraHolder")->activeSelf());
}

}  // namespace
}  // namespace geo
