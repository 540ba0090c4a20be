/*
 * Runs the model scene in a new ModelViewer for each case and checks what taps, keys and waits
 * leave behind in the host, the controls, the camera, the clock and the sound. Input enters
 * through the viewer's Tap, Key, Drag and Mouse, and time passes only by Frame and Wait, so a
 * delayed effect can be read only once enough time has been waited. Some results, such as
 * Time::scale and AudioListener::pause, are read from statics that are not tied to one viewer.
 * Templates have to be registered before the host asks for them.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/shell/tips_canvas.h"
#include "foundation/ui/guide_manager.h"
#include "model_viewer.h"
#include "models/host/model_parameter.h"
#include "models/host/model_scene_parts.h"
#include "models/host/scene_ambient.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/motion/clock.h"
#include "platform/picture/picture.h"
#include "platform/scene/camera.h"
#include "platform/scene/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "support/wav_bytes.h"

namespace geo {
namespace {

using testing::ModelViewer;
using Type = WindowEvent::Type;

// An unset handle counts as hidden, so a false answer does not tell a missing button from a hidden
// one. activeInHierarchy also makes a button under a hidden parent count as hidden.
bool Shown(const Handle<Button>& button) { return button && button->object().activeInHierarchy(); }

// Reads the picture path from the Image on the button's "icon" child. Nothing is checked on the
// way, so the button must have that child.
std::string PauseFace(ModelViewer& viewer) {
  return viewer.controls().button_Pause->object().Find("icon")->Get<Image>()->source.path;
}

// A lesson opens as the lessons do: the pause control shows, the back control hides.
void OpenLesson(ModelViewer& viewer) {
  viewer.host().pauseControl()->SetActive(true);
  viewer.Frame();
}

// The key alone does not leave: it raises the message panel, whose OK button is then tapped.
// ASSERT_TRUE needs a void function and returns only from this helper, so the calling test goes on
// and its own checks still run.
void PressBackAndConfirm(ModelViewer& viewer) {
  viewer.Key(Key::Escape, true);
  viewer.Key(Key::Escape, false);
  ASSERT_TRUE(MessagesPanel::Instance().isShowing());
  viewer.Tap(MessagesPanel::Instance().BtnOK->object());
}

TEST(ModelHost, OpensTheNamedModelWithItsTitleAndLeavesForItsScene) {
  struct Case {
    const char* model;
    const char* title;
    const char* leave_to;
  } cases[] = {
      {"Globe", "地球仪", "ExploreMenu"},
      {"SolarSystem", "穿越太阳系", "Home"},
      {"ChineseMap", "中国地形图", "ExploreMenu"},
      {"WorldMap", "世界地形图", "ExploreMenu"},
      {"Volcano", "", "ExploreMenu"},  // unknown: its template is still asked for
  };
  for (const Case& c : cases) {
    ModelViewer viewer(c.model);
    // Registered for "Volcano" too, so the unknown name still yields "Volcano(Clone)", with an
    // empty title and ExploreMenu as the way out.
    viewer.world.RegisterTemplate(std::string("Prefabs/3DModel/") + c.model,
                                  [](Object& root) { root.Add<ModelParameter>(); });
    // Loaded after the registration, so the delay measured below starts here with the template
    // already in place.
    viewer.world.LoadScene("3DModel");
    viewer.Wait(0.05f);
    EXPECT_FALSE(viewer.host().crrent_Select_Obj) << c.model;  // 0.1 s after the start
    EXPECT_TRUE(LoadingPanel::Instance().panel->activeInHierarchy()) << c.model;
    // The waits add up to 0.15 s, past the 0.1 s at which the model is made; the 0.05 s before
    // fell short of it.
    viewer.Wait(0.1f);
    ASSERT_TRUE(viewer.host().crrent_Select_Obj) << c.model;
    EXPECT_EQ(viewer.host().crrent_Select_Obj->name, std::string(c.model) + "(Clone)");
    EXPECT_EQ(viewer.host().crrent_Select_Obj->parent(), viewer.host().ModelParent.get());
    EXPECT_FALSE(LoadingPanel::Instance().panel->activeInHierarchy()) << c.model;
    EXPECT_EQ(viewer.controls().titleText->text, c.title);
    EXPECT_TRUE(Shown(viewer.controls().button_Close));
    EXPECT_FALSE(Shown(viewer.controls().button_Back));
    viewer.Tap(viewer.controls().button_Close->object());
    // The tap only starts the leaving; the active scene's name is read after time has passed.
    viewer.Wait(0.2f);
    EXPECT_EQ(viewer.world.activeScene().name(), c.leave_to) << c.model;
  }
}

TEST(ModelHost, TheSolarSystemGreetsWithItsGuideLine) {
  ModelViewer viewer("SolarSystem");
  EXPECT_TRUE(GuideManager::Instance().bubbleShown());
  EXPECT_EQ(GuideManager::Instance().content->text, "点一点行星，看看它的样子。");
}

// Selections run Mars, Mars, Venus and an empty name, yet only two objects are made. A planet left
// by the back control is hidden and kept, and dic_Starts holds one entry for each planet made.
TEST(ModelHost, PlanetsAreMadeOnceAndSwappedWithTheMainModel) {
  ModelViewer viewer("SolarSystem");
  int made = 0;
  for (const char* planet : {"Mars", "Venus"}) {
    viewer.world.RegisterTemplate(std::string("Prefabs/3DModel/") + planet,
                                  [&made](Object&) { ++made; });
  }
  ModelManager& host = viewer.host();
  ModelMainUICtrl& ui = viewer.controls();
  host.SelectPlanet("Mars");
  viewer.Frame();
  // Kept so that the second selection can be shown to bring back this very object, not a new one
  // of the same name.
  Handle<Object> mars = host.planet;
  ASSERT_TRUE(mars);
  EXPECT_FALSE(host.crrent_Select_Obj && host.crrent_Select_Obj->activeSelf());
  EXPECT_TRUE(Shown(ui.button_Back) && Shown(ui.button_Reset));
  EXPECT_FALSE(Shown(ui.button_Close));

  viewer.Tap(ui.button_Back->object());
  EXPECT_FALSE(mars->activeSelf());
  EXPECT_TRUE(Shown(ui.button_Close));
  EXPECT_FALSE(Shown(ui.button_Back));
  host.SelectPlanet("Mars");
  EXPECT_EQ(host.planet, mars);
  EXPECT_TRUE(mars->activeSelf());
  host.BackEvent();
  host.SelectPlanet("Venus");
  // The count, the dictionary and the current planet below would each show it if the empty name
  // had made or replaced something.
  host.SelectPlanet("");  // ignored
  EXPECT_EQ(made, 2);
  EXPECT_EQ(host.dic_Starts.size(), 2u);
  EXPECT_EQ(host.planet->name, "Venus(Clone)");
}

TEST(ModelHost, ResetPutsThePresetBackAndTheDistanceAgainLater) {
  ModelViewer viewer;
  viewer.Wait(3);
  ModelCameraController& camera = viewer.camera();
  // From here to the reset, everything the preset covers is disturbed: the angles by the drag, the
  // distance by the wheel, the vertical range and the model's own turn. Otherwise the checks could
  // pass on values that never changed.
  viewer.Drag(ModelViewer::kMiddle, {15, 8}, 20);
  viewer.Send({.type = Type::Wheel, .wheel = 2});
  camera.rotateRange = {-10, 10};
  viewer.host().crrent_Select_Obj->transform().SetLocalEulerAngles({0, 0, 30});
  viewer.Tap(viewer.controls().button_Reset->object());
  EXPECT_EQ(camera.cameraAngle, Vec3(15, 0, 0));
  EXPECT_FLOAT_EQ(camera.targetDistance, 3.2f);
  EXPECT_FLOAT_EQ(camera.rotateRange.min, -80);
  EXPECT_FLOAT_EQ(camera.distanceRange.max, 6);
  EXPECT_TRUE(camera.canControl);
  // The 30 degrees put on z must be gone and y must stand at the preset's 105.
  const Vec3 turned = viewer.host().crrent_Select_Obj->transform().localEulerAngles();
  EXPECT_NEAR(turned.y, 105, 1e-3f);
  EXPECT_NEAR(turned.z, 0, 1e-3f);
  camera.targetDistance = 5;  // the pupil zooms at once; 0.1 s later the preset writes again
  viewer.Wait(0.15f);
  EXPECT_FLOAT_EQ(camera.targetDistance, 3.2f);
  viewer.Wait(3);
  // cameraAngle already read the preset right after the tap; CurrentAngles is compared only after
  // 3 s of play.
  EXPECT_NEAR(camera.CurrentAngles().x, 15, 1e-3f);
}

// With stop_time the two taps take the time scale from 1 to 0 and back to 1, and the sound is
// held, then released. Without it the scale stays 1 and the sound is held after both taps, which
// is why the last checks expect !stop_time and the play icon.
TEST(ModelHost, PauseStopsTimeOnlyWhereTheSceneSaysAndAlwaysHoldsTheSound) {
  for (bool stop_time : {true, false}) {
    ModelViewer viewer;
    viewer.host().needTimeScale = stop_time;
    OpenLesson(viewer);
    Object& pause = viewer.controls().button_Pause->object();
    EXPECT_EQ(PauseFace(viewer), "Icons/pause");
    viewer.Tap(pause);
    EXPECT_FLOAT_EQ(Time::scale(), stop_time ? 0 : 1);
    EXPECT_TRUE(AudioListener::pause());
    EXPECT_EQ(PauseFace(viewer), "Icons/play");
    viewer.Tap(pause);
    // Without stopping time a second press pauses again: time never reads 0.
    EXPECT_FLOAT_EQ(Time::scale(), 1);
    EXPECT_EQ(AudioListener::pause(), !stop_time);
    EXPECT_EQ(PauseFace(viewer), stop_time ? "Icons/pause" : "Icons/play");
  }
}

// The four cases cross both destinations with both ways out, the close button and the back key. A
// scale left at 0 or a held sound would carry over into the next scene, as both are static.
TEST(ModelHost, LeavingWhilePausedRestoresTimeAndSound) {
  struct Case {
    const char* model;
    bool back_key;
    const char* leave_to;
  } cases[] = {
      {"Globe", false, "ExploreMenu"},
      {"Globe", true, "ExploreMenu"},
      {"SolarSystem", false, "Home"},
      {"SolarSystem", true, "Home"},
  };
  for (const Case& c : cases) {
    ModelViewer viewer(c.model);
    viewer.world.RegisterTemplate(std::string("Prefabs/3DModel/") + c.model, [](Object&) {});
    OpenLesson(viewer);
    viewer.Tap(viewer.controls().button_Pause->object());
    // Makes sure the pause took hold, since otherwise the restored values below would prove
    // nothing.
    ASSERT_FLOAT_EQ(Time::scale(), 0);
    if (c.back_key) {
      PressBackAndConfirm(viewer);
    } else {
      viewer.Tap(viewer.controls().button_Close->object());
    }
    viewer.Wait(0.2f);
    // The message ends in the flag as a digit, so "Globe1" names the back key case and "Globe0"
    // the close button.
    EXPECT_EQ(viewer.world.activeScene().name(), c.leave_to) << c.model << c.back_key;
    EXPECT_FLOAT_EQ(Time::scale(), 1) << c.model << c.back_key;
    EXPECT_FALSE(AudioListener::pause()) << c.model << c.back_key;
  }
}

TEST(ModelHost, OnlyTheLatestSkipBindingRunsAndEndsTheIntro) {
  ModelViewer viewer;
  Scene& scene = viewer.world.activeScene();
  Object& intro = scene.Create("intro");
  Object& main_a = scene.Create("main_a");
  Object& main_b = scene.Create("main_b");
  main_a.SetActive(false);
  main_b.SetActive(false);
  LessonHost& host = *LessonHost::Current();
  // Lessons reach the host through LessonHost::Current; the cast compares both addresses as
  // pointers to that same base.
  EXPECT_EQ(&host, static_cast<LessonHost*>(&viewer.host()));
  host.EnvironmentLightingSet(0.2f);
  host.AddSkipQianYanClickEvent(&intro, &main_a, 0.7f);
  // The second binding must replace the first, not join it. The intensities differ so that the
  // result tells which one ran: 0.9 for main_b, 0.7 for main_a.
  host.AddSkipQianYanClickEvent(&intro, &main_b, 0.9f);
  Button& skip = *host.skipButton();
  EXPECT_TRUE(skip.object().activeInHierarchy());
  EXPECT_FLOAT_EQ(SceneAmbient(viewer.world).ambientIntensity, 0.2f);
  viewer.Tap(skip.object());
  EXPECT_FALSE(intro.activeSelf());
  EXPECT_FALSE(main_a.activeSelf());
  EXPECT_TRUE(main_b.activeSelf());
  EXPECT_FLOAT_EQ(SceneAmbient(viewer.world).ambientIntensity, 0.9f);
  EXPECT_FALSE(skip.object().activeInHierarchy());
}

TEST(ModelHost, ATakenPhotoPausesHalfASecondOfGameTimeLater) {
  ModelViewer viewer;
  viewer.host().PauseOfTakePhoto();
  // 0.4 s stays short of the half second, and 0.2 s more brings the total to 0.6 s, past it.
  viewer.Wait(0.4f);
  EXPECT_FLOAT_EQ(Time::scale(), 1);
  viewer.Wait(0.2f);
  EXPECT_FLOAT_EQ(Time::scale(), 0);
  EXPECT_TRUE(AudioListener::pause());
}

TEST(ModelHost, ATouchedCameraToggleHoldsTheOrbitCamera) {
  ModelViewer viewer;
  Object& canvas = *viewer.world.FindObject("Canvas");
  Object& strip = canvas.scene().Create("strip", &canvas);
  strip.MakeRect().Place({0.5f, 0}, {600, 200}, {0, 100});
  strip.Add<Image>();
  strip.Add<ModelCameraToggle>();
  viewer.Frame();
  const Vec2 on_strip = viewer.CentreOf(strip);
  // The pointer is brought over the strip before the press, and the release comes at the same
  // point. Control is lost only between the two.
  viewer.Mouse(Type::MouseMove, on_strip);
  viewer.Mouse(Type::MouseDown, on_strip);
  EXPECT_FALSE(viewer.camera().canControl);
  viewer.Mouse(Type::MouseUp, on_strip);
  EXPECT_TRUE(viewer.camera().canControl);
}

TEST(ModelHost, AHudLabelFollowsItsPointAndHidesBehindTheCamera) {
  ModelViewer viewer;
  viewer.Wait(3);
  Scene& scene = viewer.world.activeScene();
  Object& label = scene.Create("label");
  Object& point = scene.Create("point");
  ModelHUDText& hud = point.Add<ModelHUDText>();
  hud.hud = &label;
  hud.normalOffset = {10, 20, 0};
  viewer.Frame();
  // The point was never moved from the origin, so its screen position is that of {0, 0, 0}, and
  // the label should sit normalOffset away from it.
  const Vec3 screen = viewer.camera().Get<Camera>()->WorldToScreenPoint({0, 0, 0});
  EXPECT_TRUE(label.activeSelf());
  EXPECT_NEAR(label.transform().position().x, screen.x + 10, 1e-2f);
  EXPECT_NEAR(label.transform().position().y, screen.y + 20, 1e-2f);
  // One unit against the camera's forward puts the point behind it. A perspective projection still
  // gives such a point screen coordinates, so the label has to be hidden, not merely moved.
  point.transform().SetPosition(viewer.camera().transform().position() -
                                viewer.camera().transform().forward());
  viewer.Frame();
  EXPECT_FALSE(label.activeSelf());
}

}  // namespace
}  // namespace geo

namespace geo {
namespace {

TEST(ModelHost, TemplatePartsLightTheSceneAndFaceTheCamera) {
  testing::ModelViewer viewer;
  Scene& scene = viewer.world.activeScene();
  Object& lit = scene.Create("lit");
  lit.Add<ModelEnvironmentLighting>().intensity = 0.4f;
  Object& tag = scene.Create("tag");
  tag.Add<ModelTagFaceCamera>().Normal = {0, 0, -1};  // the tag's face looks down its -z
  viewer.Frame();
  EXPECT_FLOAT_EQ(SceneAmbient(viewer.world).ambientIntensity, 0.4f);
  EXPECT_NEAR(SceneAmbient(viewer.world).ambient.r, 60 / 255.f, 1e-6f);
  // Turns the camera about two axes, so a tag that kept its starting pose would fail, and gives it
  // 3 s to arrive.
  viewer.camera().cameraAngle = {30, 70, 0};
  viewer.Wait(3);
  const Vec3 face = tag.transform().up();  // where Normal has gone: its up axis now
  // The dot product of two unit vectors is 1 when they point the same way, here from the tag back
  // along the view. The tolerance of 0.0001 allows about 0.8 degrees between them.
  EXPECT_NEAR(glm::dot(face, -viewer.camera().transform().forward()), 1, 1e-4f);
}

}  // namespace
}  // namespace geo

namespace geo {
namespace {

// Each kind comes back a frame or more after the call, and none when the path holds another
// kind, nothing, or damaged bytes.
TEST(ModelHost, AsynchronousLoadsAnswerLaterWithTheirKindOrNone) {
  ModelViewer viewer;
  // The camera marks the instance, so the test can tell that this template was built.
  viewer.world.RegisterTemplate("Prefabs/Test/Marker", [](Object& root) { root.Add<Camera>(); });
  // Width and height differ, so 3 and 2 read back later also show that the sides were not swapped.
  viewer.scratch.Put("assets/Resources/Textures/Dot.png", EncodePng(Picture(3, 2, Color::White())));
  viewer.scratch.Put("assets/Resources/Textures/Broken.png", "not a picture");
  const float samples[] = {0, 0.5f, -0.5f, 0};
  viewer.scratch.Put("assets/Resources/Audios/Tick.wav",
                     testing_audio::WavBytes(samples, 1, 48000));
  ModelManager& host = viewer.host();

  Object* instance = nullptr;
  int answers = 0;
  host.LoadAsync<Object>("Prefabs/Test/Marker", [&](Object* made) {
    instance = made;
    ++answers;
  });
  std::shared_ptr<Picture> dot, broken, not_a_picture;
  std::shared_ptr<AudioClip> tick, picture_as_sound;
  std::shared_ptr<TextAsset> guide;
  // Starts as a made-up address that is never followed, so reading null later proves that the
  // callback ran and passed null. The empty shared pointers cannot show this, and for them the
  // count of answers does.
  Object* missing = reinterpret_cast<Object*>(1);
  host.LoadAsync<Picture>("Textures/Dot", [&](auto p) { dot = p, ++answers; });
  host.LoadAsync<Picture>("Textures/Broken", [&](auto p) { broken = p, ++answers; });
  host.LoadAsync<Picture>("Prefabs/Test/Marker", [&](auto p) { not_a_picture = p, ++answers; });
  host.LoadAsync<AudioClip>("Audios/Tick", [&](auto c) { tick = c, ++answers; });
  host.LoadAsync<AudioClip>("Textures/Dot", [&](auto c) { picture_as_sound = c, ++answers; });
  host.LoadAsync<TextAsset>("Text/GuideJson", [&](auto t) { guide = t, ++answers; });
  host.LoadAsync<Object>("Prefabs/Test/Nothing", [&](Object* o) { missing = o, ++answers; });
  EXPECT_EQ(answers, 0);  // never from within the call
  // Stops at the eighth answer, one for each call above, or gives up after 120 frames.
  for (int i = 0; i < 120 && answers < 8; ++i) viewer.Frame();
  ASSERT_EQ(answers, 8);

  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(instance->parent(), nullptr);  // at the scene root
  EXPECT_NE(instance->Get<Camera>(), nullptr);
  ASSERT_TRUE(dot);
  EXPECT_EQ(dot->width, 3);
  EXPECT_FALSE(broken);
  EXPECT_FALSE(not_a_picture);
  ASSERT_TRUE(tick);
  EXPECT_FALSE(picture_as_sound);
  ASSERT_TRUE(guide);
  EXPECT_NE(guide->text.find("SolarSystem"), std::string::npos);
  EXPECT_EQ(missing, nullptr);

  // The synchronous loads give the same.
  EXPECT_EQ(host.Load<Picture>("Textures/Dot")->height, 2);
  // The path exists but holds a picture, so asking for text gives none.
  EXPECT_FALSE(host.Load<TextAsset>("Textures/Dot"));
  // The second argument becomes the parent of the new instance, while the asynchronous load left
  // its own at the scene root.
  EXPECT_EQ(host.Load<Object>("Prefabs/Test/Marker", instance)->parent(), instance);

  // A load under way when the host goes never answers.
  bool answered = false;
  host.LoadAsync<Picture>("Textures/Dot", [&](auto) { answered = true; });
  // Leaves the model scene with the load still pending, since no frame has run after the call. The
  // wait then gives a late answer time to show itself.
  viewer.world.LoadScene("Home");
  viewer.Wait(0.5f);
  EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace geo
