#include "platform/ar/session.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "platform/ar/camera_image_renderer.h"
#include "platform/ar/practice_frames.h"
#include "platform/ar/target_controllers.h"
#include "platform/scene/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "support/scratch_folders.h"

namespace geo {
namespace {

// An AR scene as the host builds it: a session with its two trackers, one picture target and
// the camera picture behind the scene, fed by hand with made-up frames.
class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world_.SetScreenSize({1920, 1080});
    world_.RegisterScene("AR", [this](Scene& scene) {
      Object& eye = scene.Create("ARCamera");
      camera_ = &eye.Add<Camera>();
      Object& root = scene.Create("ARSession");
      session_ = &root.Add<Session>();
      session_->arCamera = camera_;
      images_ = &scene.Create("ImageTracker", &root).Add<ImageTracker>();
      scene.Create("ObjectTracker", &root).Add<ObjectTracker>();
      target_ = &scene.Create("Earth").Add<ImageTargetController>();
      target_->target = {"", picture_, 1};
      target_->SetTracker(images_);
      target_->targetFound.Add([this](TargetController&) { ++found_; });
      target_->targetLost.Add([this](TargetController&) { ++lost_; });
      renderer_ = &BuildCameraBackground(scene, *session_);
      auto source = std::make_unique<FedCameraSource>();
      feed_ = source.get();
      session_->UseSource(std::move(source));
    });
    world_.LoadScene("AR");
  }

  // Hands in one frame and steps the world until the session has applied its result.
  void Show(const std::vector<PracticePlacement>& placed) {
    PracticeFrame frame =
        RenderPractice(background_, PinholeCamera::ForFrame(640, 480), placed, {.seed = ++frames_});
    feed_->Push(std::make_shared<Picture>(std::move(frame.frame)));
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    do {
      world_.Step(1 / 60.f);
    } while (session_->trackedPictureNumber() < feed_->pictureNumber() &&
             std::chrono::steady_clock::now() < deadline);
    ASSERT_EQ(session_->trackedPictureNumber(), feed_->pictureNumber());
  }
  void ShowTarget(TargetPose pose) { Show({{picture_.get(), 1, pose}}); }

  World world_;
  std::shared_ptr<Picture> picture_ = std::make_shared<Picture>(PracticePicture(5, 480, 320));
  Picture background_ = PracticeBackground(3, 640, 480);
  Camera* camera_ = nullptr;
  Session* session_ = nullptr;
  ImageTracker* images_ = nullptr;
  ImageTargetController* target_ = nullptr;
  CameraImageRenderer* renderer_ = nullptr;
  FedCameraSource* feed_ = nullptr;
  int found_ = 0, lost_ = 0;
  std::uint32_t frames_ = 0;
};

TEST_F(SessionTest, FoundMovesTheTargetOntoThePictureAndLostComesOnce) {
  EXPECT_EQ(session_->imageTracker(), images_);
  ASSERT_NE(session_->objectTracker(), nullptr);
  TargetPose pose = PracticePose(2.5f, 30, 15, {0.1f, -0.05f});
  for (int i = 0; i < 10 && !found_; ++i) ShowTarget(pose);
  ASSERT_EQ(found_, 1);
  ASSERT_NE(target_->loadedTarget(), nullptr);
  EXPECT_NEAR(target_->loadedTarget()->aspectRatio(), 1.5f, 1e-4f);
  EXPECT_TRUE(target_->isTracked());
  EXPECT_NEAR(glm::length(target_->transform().position() - pose.position), 0, 0.05f);
  // The scene camera sees what the pinhole camera sees, cropped to 16:9.
  EXPECT_NEAR(camera_->fieldOfView, session_->pinhole().CoveringFieldOfView(16.f / 9), 1e-3f);

  // Moving the camera moves the target with it: the pose is relative to the camera.
  camera_->transform().SetPosition({0, 1, 0});
  ShowTarget(pose);
  EXPECT_NEAR(glm::length(target_->transform().position() - (pose.position + Vec3{0, 1, 0})), 0,
              0.05f);

  for (int i = 0; i < 6; ++i) Show({});
  EXPECT_FALSE(target_->isTracked());
  EXPECT_EQ(lost_, 1);
  EXPECT_EQ(found_, 1);
}

TEST_F(SessionTest, DetachingStopsWithoutALostEventAndAttachingFindsAfresh) {
  TargetPose pose = PracticePose(2.4f, 10, 0);
  for (int i = 0; i < 10 && !found_; ++i) ShowTarget(pose);
  ASSERT_EQ(found_, 1);
  target_->SetTracker(nullptr);
  EXPECT_FALSE(target_->isTracked());
  EXPECT_TRUE(images_->targets().empty());
  for (int i = 0; i < 5; ++i) ShowTarget(pose);
  EXPECT_EQ(found_, 1);
  EXPECT_EQ(lost_, 0);
  EXPECT_FALSE(target_->isTracked());

  target_->SetTracker(images_);
  for (int i = 0; i < 10 && found_ < 2; ++i) ShowTarget(pose);
  EXPECT_EQ(found_, 2);

  // Detached and attached again within one frame, as a host does to look afresh: found anew.
  target_->SetTracker(nullptr);
  target_->SetTracker(images_);
  EXPECT_FALSE(target_->isTracked());
  for (int i = 0; i < 10 && found_ < 3; ++i) ShowTarget(pose);
  EXPECT_EQ(found_, 3);
  EXPECT_EQ(lost_, 0);
}

TEST_F(SessionTest, TheCameraPictureIsHandedAsATextureAndCoversTheScreen) {
  std::shared_ptr<const CameraTexture> texture;
  renderer_->RequestRenderTexture([&](std::shared_ptr<const CameraTexture> t) { texture = t; });
  EXPECT_EQ(texture, nullptr);  // no picture yet
  ShowTarget(PracticePose(2.5f, 0, 0));
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 640);
  EXPECT_EQ(texture->height(), 480);
  std::uint64_t version = texture->version();
  auto picture = texture->picture();
  Show({});
  EXPECT_GT(texture->version(), version);
  EXPECT_EQ(texture->picture(), picture);  // the same picture, changed in place

  // A 16:9 screen shows the middle three quarters of a 4:3 frame's height.
  const Rect& uv = renderer_->targetImage->uvRect;
  EXPECT_NEAR(uv.height, 0.75f, 1e-4f);
  EXPECT_NEAR(uv.y, 0.125f, 1e-4f);
  EXPECT_FLOAT_EQ(uv.width, 1);
}

// A camera given a still picture of the target finds it, and keeps it for as long as it shows.
TEST_F(SessionTest, AStillPictureOfTheTargetIsFoundAndStaysFound) {
  testing::ScratchFolders scratch;
  PracticeFrame frame = RenderPractice(background_, PinholeCamera::ForFrame(640, 480),
                                       {{picture_.get(), 1, PracticePose(2.5f, 20, 10)}});
  scratch.Put("desk.png", EncodePng(frame.frame));
  auto source = CameraSource::Open(scratch.Path("desk.png"));
  ASSERT_TRUE(source) << source.error();
  session_->UseSource(std::move(*source));
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (found_ == 0 && std::chrono::steady_clock::now() < deadline) {
    world_.Step(1 / 30.f);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_EQ(found_, 1) << "a still picture was never found";
  // Thirty pictures later, the last one tracked, it is still there.
  const std::uint64_t later = session_->cameraPictureNumber() + 30;
  deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while ((session_->cameraPictureNumber() < later ||
          session_->trackedPictureNumber() < session_->cameraPictureNumber()) &&
         std::chrono::steady_clock::now() < deadline) {
    world_.Step(1 / 30.f);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_GE(session_->trackedPictureNumber(), later);
  EXPECT_TRUE(target_->isTracked());
  EXPECT_EQ(lost_, 0);
}

// What each kind of bad camera says, at once or at a later frame.
TEST(CameraSourceTest, BadSourcesSayWhatIsWrong) {
  testing::ScratchFolders scratch;
  scratch.Put("notes.mp4", "these are words, not a video");
  scratch.Put("broken.png", std::string("\x89PNG\r\n\x1a\n", 8) + "cut short");
  struct Case {
    std::string spec;
    CameraProblem problem;
  } cases[] = {
      {"/dev/video-that-is-not-there", CameraProblem::NoCamera},
      {scratch.Path("missing.mp4"), CameraProblem::NotReadable},
      {scratch.Path("broken.png"), CameraProblem::NotReadable},
      {scratch.Path("notes.mp4"), CameraProblem::NotReadable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spec);
    World world;
    std::vector<CameraFailure> failures;
    world.RegisterScene("AR", [&](Scene& scene) {
      Session& session = scene.Create("ARSession").Add<Session>();
      session.cameraSpec = c.spec;
      session.cameraFailed.Add([&](const CameraFailure& f) { failures.push_back(f); });
    });
    world.LoadScene("AR");
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (failures.empty() && std::chrono::steady_clock::now() < deadline) world.Step(1 / 60.f);
    for (int i = 0; i < 10; ++i) world.Step(1 / 60.f);
    ASSERT_EQ(failures.size(), 1u);  // said once
    EXPECT_EQ(failures[0].problem, c.problem);
    EXPECT_FALSE(failures[0].detail.empty());
  }
}

TEST(CameraSourceTest, APictureIsShownForEver) {
  testing::ScratchFolders scratch;
  scratch.Put("page.png", EncodePng(PracticePicture(2, 320, 240)));
  CameraFailure why;
  auto source = CameraSource::Open(scratch.Path("page.png"), &why);
  ASSERT_TRUE(source) << source.error();
  EXPECT_EQ(why.problem, CameraProblem::None);
  EXPECT_TRUE((*source)->Update(0.01));
  ASSERT_NE((*source)->picture(), nullptr);
  const Picture* first = (*source)->picture().get();
  EXPECT_EQ(first->width, 320);
  EXPECT_EQ((*source)->pictureNumber(), 1u);
  // Handed on again like a camera's pictures, ten a second, the same picture each time.
  EXPECT_FALSE((*source)->Update(0.05));
  EXPECT_TRUE((*source)->Update(0.06));
  EXPECT_EQ((*source)->pictureNumber(), 2u);
  EXPECT_EQ((*source)->picture().get(), first);
}

// A video plays in a loop: pictures keep coming after its end.
TEST(CameraSourceTest, AVideoLoops) {
  testing::ScratchFolders scratch;
  std::string path = scratch.Path("walk.mp4");
  std::string command =
      "ffmpeg -loglevel error -y -f lavfi -i testsrc=size=320x240:rate=10:duration=0.5 "
      "-c:v libx264 -preset ultrafast -pix_fmt yuv420p " +
      path;
  ASSERT_EQ(std::system(command.c_str()), 0);
  auto source = CameraSource::Open(path);
  ASSERT_TRUE(source) << source.error();
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // 30 frames of 0.05 s: three times the length of the clip.
  int fresh = 0;
  for (int i = 0; i < 30 || (fresh < 12 && std::chrono::steady_clock::now() < deadline); ++i) {
    if ((*source)->Update(0.05)) ++fresh;
    if (i >= 30) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_GE(fresh, 12);  // more than the clip's 5 pictures
  EXPECT_EQ((*source)->failure().problem, CameraProblem::None);
  EXPECT_EQ((*source)->picture()->width, 320);
}

}  // namespace
}  // namespace geo
