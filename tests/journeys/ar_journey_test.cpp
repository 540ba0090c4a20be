// The AR scene on the baked camera film (ar/sample.mp4, whose timeline is ar/sample.json): the
// globe found, lost (the lesson pauses) and found again, closed while lost, then the colouring
// page, the avatar's stage and the cube found in turn; and the camera's failures.

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "journey.h"
#include "models/ar/ar_ctrl.h"
#include "models/ar/coloring_3d.h"
#include "models/ar/default_trackable_ctrl.h"
#include "models/globe/globe_controls.h"
#include "platform/ar/camera_source.h"
#include "platform/ar/session.h"
#include "platform/ar/target_controllers.h"
#include "platform/audio/audio_listener.h"
#include "platform/motion/clock.h"
#include "platform/picture/picture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/selectable.h"

namespace geo {
namespace {

constexpr const char* kFilm = "ar/sample.mp4";  // beside the baked assets

class ARJourney : public Journey {
 protected:
  void OpenAR(const std::string& camera, const std::string& size = "1920x1080") {
    settings.camera = camera;
    ASSERT_NO_FATAL_FAILURE(Open(size));
    if (!world().HasScene("Home")) {
      world().RegisterScene("Home", [](Scene& scene) { scene.Create("ground"); });
    }
    Do("load AR");
    Do("until scene AR");
    // The film waits while the tracker reads the target pictures, within 20 real seconds.
    Session* s = session();
    ASSERT_NE(s, nullptr);
    s->SetPaused(true);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!TargetsLoaded() && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      Do("wait 0.001");
    }
    ASSERT_TRUE(TargetsLoaded());
    s->SetPaused(false);
  }

  bool TargetsLoaded() {
    for (TargetController* target : world().FindAll<TargetController>()) {
      if (!target->loadedTarget()) return false;
    }
    return true;
  }

  World& world() { return app->world(); }
  AR_Ctrl& host() { return *AR_Ctrl::Instance(); }
  Session* session() { return world().FindFirst<Session>(); }

  // One step of the film: a picture, then the film holds while the tracker works on it, so
  // that the tracker sees the film's moments in order however slow this machine is.
  void Step() {
    Session* s = session();
    if (!s) return;
    const std::uint64_t before = s->cameraPictureNumber();
    Do("wait 0.04");
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    const auto waiting = [&] { return std::chrono::steady_clock::now() < end; };
    // The film's decoder may lag a little behind the clock: on to its next picture. Each frame
    // moves the film's clock on, so the decoder is given real time between them.
    while (s->cameraPictureNumber() == before && waiting()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(40));
      Do("wait 0.001");
    }
    s->SetPaused(true);
    while (s->trackedPictureNumber() < s->cameraPictureNumber() && waiting()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      Do("wait 0.001");
    }
    s->SetPaused(false);
  }
  // Seconds into the film (ar/sample.json gives what is in view when).
  double FilmTime() { return session()->cameraPictureNumber() / 25.0; }
  // Steps on until the film reaches the moment.
  void UntilFilm(double seconds) {
    while (FilmTime() < seconds) Step();
  }
  // Steps the film until the condition holds; false after `seconds` of the film.
  template <class F>
  bool Until(F condition, double seconds) {
    for (int i = 0; i < seconds / 0.04; ++i) {
      if (condition()) return true;
      Step();
    }
    return condition();
  }
  std::string Chosen() {
    return host().crrent_Select_Obj ? host().crrent_Select_Obj->name : std::string();
  }
  bool Lost() { return host().panel_TrackingLostTips->activeSelf(); }
  // The chosen target's content root holds the content's instance.
  bool ContentMade() {
    Object* target = host().crrent_Select_Obj.get();
    return target && target->childCount() > 0 && target->child(0).activeSelf() &&
           target->child(0).childCount() > 0;
  }
  bool Stopped() { return world().clock().scale() == 0 && AudioListener::pause(); }
  bool Running() { return world().clock().scale() == 1 && !AudioListener::pause(); }
};

class ARFilmJourney : public ARJourney, public ::testing::WithParamInterface<const char*> {
 protected:
  // The shot's name with the screen's shape: "ar-globe-16x9".
  void ShotOf(const std::string& name) {
    const std::string size = GetParam();
    const char* shape = size == "1920x1080" ? "16x9" : size == "1440x1080" ? "4x3" : "20x9";
    Shot(name + "-" + shape);
  }
};

TEST_P(ARFilmJourney, FindsLosesFindsAgainClosesAndFindsTheOthers) {
  ASSERT_NO_FATAL_FAILURE(OpenAR(kFilm, GetParam()));
  EXPECT_TRUE(host().panel_TrackingArea->activeSelf());

  ASSERT_TRUE(Until([&] { return ContentMade(); }, 8)) << "the globe was not found";
  EXPECT_EQ(Chosen(), "Globe");
  EXPECT_TRUE(host().buttonClose->activeSelf());
  EXPECT_FALSE(host().panel_TrackingArea->activeSelf());
  // Only the chosen target is still looked for.
  for (Object* other : host().imageTarget_Groups->children()) {
    if (other->name == "Globe") continue;
    EXPECT_EQ(other->Get<ImageTargetController>()->tracker(), nullptr) << other->name;
  }
  Step();
  ShotOf("ar-globe");

  ASSERT_TRUE(Until([&] { return Lost(); }, 6)) << "the globe was never lost";
  EXPECT_TRUE(Stopped());
  ShotOf("ar-globe-lost");

  ASSERT_TRUE(Until([&] { return !Lost(); }, 6)) << "the globe was not found again";
  EXPECT_TRUE(Running());
  EXPECT_EQ(Chosen(), "Globe");

  // Closed while lost, once the camera has left the globe: time and sound run again, and the
  // search starts over.
  ASSERT_TRUE(Until([&] { return Lost(); }, 6));
  UntilFilm(14);
  ASSERT_TRUE(Stopped());
  Do("tap buttonClose");
  EXPECT_TRUE(Running());
  EXPECT_FALSE(Lost());
  EXPECT_TRUE(host().panel_TrackingArea->activeSelf());
  EXPECT_EQ(Chosen(), "");

  ASSERT_TRUE(Until([&] { return ContentMade(); }, 8)) << "the colouring page was not found";
  EXPECT_EQ(Chosen(), "Coloring");
  Coloring3D* coloring = world().FindFirst<Coloring3D>();
  ASSERT_NE(coloring, nullptr);
  ASSERT_TRUE(Until([&] { return coloring->paintedTexture() && coloring->freezed; }, 2));
  for (int i = 0; i < 5; ++i) Step();
  // The page's crayon colours are on the earth: its texture is no longer the blank paper.
  const Picture painted = *coloring->paintedTexture();
  const Color blank = Color::Hex(0xDCE8F5);
  int coloured = 0;
  for (int y = 0; y < painted.height; y += 8) {
    for (int x = 0; x < painted.width; x += 8) {
      const Color c = painted.Get(x, y);
      coloured += std::abs(c.r - blank.r) + std::abs(c.g - blank.g) > 0.1f;
    }
  }
  EXPECT_GT(coloured, 200);
  ShotOf("ar-coloring");
  ASSERT_FALSE(Lost());
  Do("tap btnFreeze");
  ASSERT_TRUE(coloring->freezed && *coloring->freezed);
  const std::vector<std::uint8_t> frozen = coloring->paintedTexture()->rgba;
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_EQ(coloring->paintedTexture()->rgba, frozen) << "freezing keeps the colours";
  ASSERT_FALSE(Lost());
  Do("tap btnThaw");
  EXPECT_FALSE(*coloring->freezed);
  EXPECT_EQ(coloring->freezedTexture, nullptr);

  ASSERT_TRUE(Until([&] { return Lost(); }, 8));
  UntilFilm(23);
  Do("tap buttonClose");
  ASSERT_TRUE(Until([&] { return ContentMade() && Chosen() == "Avatar"; }, 10))
      << "the avatar's stage was not found";
  for (int i = 0; i < 10; ++i) Step();
  ShotOf("ar-avatar");

  ASSERT_TRUE(Until([&] { return Lost(); }, 8));
  UntilFilm(29.7);
  Do("tap buttonClose");
  ASSERT_TRUE(Until([&] { return ContentMade() && Chosen() == "Cube"; }, 10))
      << "the cube was not found";
  for (int i = 0; i < 15; ++i) Step();
  ShotOf("ar-cube");

  Do("tap buttonBack");
  Do("until scene Home");
  EXPECT_TRUE(Running());
}

INSTANTIATE_TEST_SUITE_P(Screens, ARFilmJourney,
                         ::testing::Values("1920x1080", "1440x1080", "2400x1080"));

// The globe's switch to the free 3D view lets the picture go; back in the AR view it is
// tracked afresh.
TEST_F(ARJourney, GlobeSwitchesBetweenTheARAndThe3DView) {
  ASSERT_NO_FATAL_FAILURE(OpenAR(kFilm, "1440x1080"));
  ASSERT_TRUE(Until([&] { return ContentMade(); }, 8));
  for (int i = 0; i < 10; ++i) Step();
  Shot("ar-globe-ar-view-4x3");
  auto* places = world().FindFirst<Globe_ModePosControl>();
  ASSERT_NE(places, nullptr);
  const auto at = [&](const std::vector<Vec3>& place) {
    return glm::length(places->transform().localPosition() - place[0]) < 1e-4f &&
           glm::length(places->transform().localScale() - place[2]) < 1e-4f;
  };
  EXPECT_TRUE(at(places->targetOriginVec3)) << "the globe stands on its picture";
  Do("tap btn_ARMode");
  EXPECT_TRUE(at(places->targetVec3)) << "the globe floats before the camera";
  auto* globe = host().crrent_Select_Obj->Get<ImageTargetController>();
  EXPECT_EQ(globe->tracker(), nullptr);
  EXPECT_FALSE(host().crrent_Select_Obj->Get<DefaultTrackable_Ctrl>()->lost_autoDisableObject);
  EXPECT_FALSE(host().graphicRaycaster->blocksRaycasts) << "the host's controls take no taps";
  // Losing the picture now neither hides nor pauses.
  for (int i = 0; i < 200; ++i) Step();
  EXPECT_TRUE(Running());
  EXPECT_FALSE(Lost());
  Shot("ar-globe-3d-4x3");
  Do("tap btn_ARMode");
  EXPECT_TRUE(at(places->targetOriginVec3)) << "back on its picture";
  EXPECT_NE(globe->tracker(), nullptr);
  EXPECT_TRUE(host().graphicRaycaster->blocksRaycasts);
}

// The latitude/longitude-net lesson on its card, at the end of the film: found, its lesson
// played on the AR host's controls (the intro skipped, paused and run on), then closed.
TEST_F(ARJourney, TheNetLessonRunsOnItsCardWithTheHostsControls) {
  ASSERT_NO_FATAL_FAILURE(OpenAR(kFilm));
  // Only the card is looked for, so that the pictures the film shows first are not chosen.
  for (Object* other : host().imageTarget_Groups->children()) {
    if (other->name != "LessonJingWeiWang")
      other->Get<ImageTargetController>()->SetTracker(nullptr);
  }
  for (Object* other : host().objectTarget_Groups->children()) {
    other->Get<ObjectTargetController>()->SetTracker(nullptr);
  }
  ASSERT_TRUE(Until([&] { return ContentMade(); }, 46)) << "the lesson card was not found";
  EXPECT_EQ(Chosen(), "LessonJingWeiWang");
  for (int i = 0; i < 30; ++i) Step();  // the side panel slides out
  ASSERT_FALSE(Lost());
  Shot("ar-net-lesson-16x9");
  Do("tap btn_NetAnimation");
  EXPECT_TRUE(host().pausePanel->activeSelf());
  EXPECT_TRUE(host().skipBtn->object().activeSelf());
  Do("tap skipBtn");
  EXPECT_FALSE(host().skipBtn->object().activeSelf());
  for (int i = 0; i < 25; ++i) Step();
  Shot("ar-net-lesson-animation-16x9");
  ASSERT_FALSE(Lost());
  Do("tap pausePanel");
  EXPECT_TRUE(Stopped());
  Do("tap pausePanel");
  EXPECT_TRUE(Running());
  Do("tap buttonClose");
  EXPECT_TRUE(Running());
  EXPECT_FALSE(host().pausePanel->activeSelf()) << "the lesson took its controls with it";
  EXPECT_EQ(Chosen(), "");
}

// A camera that gives nothing says why, and its OK goes home.
TEST_F(ARJourney, CameraFailuresShowADialogAndTheWayHome) {
  const std::string not_video = scratch->Path("notes.mp4");
  std::ofstream(not_video) << "these are words, not pictures";
  for (const std::string& camera : {not_video, std::string("/dev/video-none")}) {
    SCOPED_TRACE(camera);
    ASSERT_NO_FATAL_FAILURE(OpenAR(camera));
    Do("until \"摄像头无法使用\"");
    Shot("ar-no-camera");
    Do("tap \"确 定\"");
    Do("until scene Home");
    driver.reset();
    app.reset();
  }
}

// A camera that sees a picture that is none of the targets shows nothing and keeps the aiming
// hint, where the globe's own picture is found.
TEST_F(ARJourney, AnUnknownPictureShowsNothing) {
  for (const char* seen :
       {"assets/Resources/Textures/Avatar/0011.png", "assets/Resources/Textures/AR/Globe.png"}) {
    SCOPED_TRACE(seen);
    const bool known = std::string(seen).ends_with("Globe.png");
    std::ifstream file(seen, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), {});
    auto picture = DecodePicture(bytes);
    ASSERT_TRUE(picture);
    auto frame = std::make_shared<const Picture>(Resized(*picture, 640, 480));
    ASSERT_NO_FATAL_FAILURE(OpenAR(kFilm));
    auto source = std::make_unique<FedCameraSource>();
    FedCameraSource* camera = source.get();
    session()->UseSource(std::move(source));
    for (int i = 0; i < 30 && !ContentMade(); ++i) {
      camera->Push(frame);
      Do("wait 0.04");
      const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
      while (session()->trackedPictureNumber() < session()->cameraPictureNumber() &&
             std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Do("wait 0.001");
      }
    }
    EXPECT_EQ(Chosen(), known ? "Globe" : "");
    EXPECT_EQ(host().panel_TrackingArea->activeSelf(), !known);
    EXPECT_EQ(host().buttonClose->activeSelf(), known);
    driver.reset();
    app.reset();
  }
}

// Leaving by the back key while paused: the next scene runs, and is heard.
TEST_F(ARJourney, LeavingWhilePausedLetsTimeAndSoundRun) {
  ASSERT_NO_FATAL_FAILURE(OpenAR("assets/Resources/Textures/Avatar/0011.png"));
  host().Pause(true);
  ASSERT_TRUE(Stopped());
  Do("back");
  Do("tap \"确 定\"");
  Do("until scene Home");
  EXPECT_TRUE(Running());
}

}  // namespace
}  // namespace geo
