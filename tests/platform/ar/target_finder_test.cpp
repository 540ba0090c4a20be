#include "platform/ar/target_finder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/ext/quaternion_trigonometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "platform/ar/practice_frames.h"

namespace geo {
namespace {

// Three printed pictures known to the finder, one it does not know, over clutter, seen by a
// 640 × 480 camera with blur and noise.
class TargetFinderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
      pictures_.push_back(
          std::make_shared<Picture>(PracticePicture(seed, 480, seed == 2 ? 480 : 340)));
      auto added = finder_.AddPicture({"target" + std::to_string(seed), pictures_.back(), 1});
      ASSERT_TRUE(added) << added.error();
    }
  }

  PracticeFrame Frame(int picture, TargetPose pose, std::uint32_t seed) {
    return RenderPractice(background_, camera_, {{pictures_[picture].get(), 1, pose}},
                          {.blur = 1.2f, .noise = 6, .seed = seed});
  }

  static float CornerError(const Sighting& sighting, const std::array<Vec2, 4>& truth) {
    float worst = 0;
    for (int i = 0; i < 4; ++i)
      worst = std::max(worst, glm::length(sighting.corners[i] - truth[i]));
    return worst;
  }

  TargetFinder finder_;
  std::vector<std::shared_ptr<Picture>> pictures_;
  Picture background_ = PracticeBackground(9, 640, 480);
  PinholeCamera camera_ = PinholeCamera::ForFrame(640, 480);
};

struct View {
  int picture;
  float tilt, turn, distance;
};

// Each picture, held at tilts up to 45° and moved a little from frame to frame: found within
// 10 frames, its corners then within 2 px, its pose where it was put, and no other target seen.
TEST_F(TargetFinderTest, FindsAndFollowsEveryTargetAtEveryTilt) {
  const View views[] = {{2, 45, -20, 2.2f}, {0, 0, 0, 2.4f},    {1, 25, 30, 2.6f},
                        {0, 45, 90, 2.3f},  {1, 40, 180, 2.8f}, {2, -35, 10, 2.5f}};
  for (const View& view : views) {
    SCOPED_TRACE(testing::Message()
                 << "picture " << view.picture << " tilt " << view.tilt << " turn " << view.turn);
    finder_.Reset();
    int found_at = -1;
    float worst = 0;
    for (int frame = 0; frame < 30; ++frame) {
      float drift = 0.01f * static_cast<float>(frame);
      TargetPose pose = PracticePose(view.distance, view.tilt + 10 * drift, view.turn + 20 * drift,
                                     {0.05f - drift * 0.3f, 0.02f});
      PracticeFrame practice = Frame(view.picture, pose, 100 + frame);
      TrackingResult result = finder_.Track(practice.frame, frame + 1);
      for (const Sighting& sighting : result.sightings)
        ASSERT_EQ(sighting.target, view.picture) << "frame " << frame;
      if (result.sightings.empty()) {
        EXPECT_LT(found_at, 0) << "lost at frame " << frame;
        continue;
      }
      if (found_at < 0) found_at = frame;
      const Sighting& sighting = result.sightings[0];
      worst = std::max(worst, CornerError(sighting, practice.corners[0]));
      EXPECT_NEAR(glm::length(sighting.pose.position - pose.position), 0, 0.05f);
      float angle = glm::degrees(glm::angle(sighting.pose.rotation * Inverse(pose.rotation)));
      EXPECT_LT(std::min(angle, 360 - angle), 3.0f);
    }
    EXPECT_GE(found_at, 0);
    EXPECT_LT(found_at, 10);
    EXPECT_LT(worst, 2.0f);
  }
}

TEST_F(TargetFinderTest, AnUnknownPictureFindsNothing) {
  Picture stranger = PracticePicture(77, 480, 360);
  for (int frame = 0; frame < 20; ++frame) {
    PracticeFrame practice =
        RenderPractice(background_, camera_, {{&stranger, 1, PracticePose(2.4f, 20, 10)}},
                       {.seed = static_cast<std::uint32_t>(frame)});
    EXPECT_TRUE(finder_.Track(practice.frame, frame + 1).sightings.empty());
  }
}

// Two targets in view at once are both tracked, each as itself; one taken away is lost after a
// few frames while the other stays.
TEST_F(TargetFinderTest, TwoTargetsAtOnceAndOneTakenAway) {
  TargetPose left = PracticePose(3.2f, 20, 5, {-0.75f, 0});
  TargetPose right = PracticePose(3.2f, -15, -10, {0.75f, 0});
  int both = 0, lost_at = -1;
  for (int frame = 0; frame < 40; ++frame) {
    std::vector<PracticePlacement> placed{{pictures_[0].get(), 1, left}};
    if (frame < 20) placed.push_back({pictures_[2].get(), 1, right});
    PracticeFrame practice =
        RenderPractice(background_, camera_, placed, {.seed = static_cast<std::uint32_t>(frame)});
    TrackingResult result = finder_.Track(practice.frame, frame + 1);
    bool zero = false, two = false;
    for (const Sighting& s : result.sightings) {
      ASSERT_TRUE(s.target == 0 || s.target == 2);
      (s.target == 0 ? zero : two) = true;
    }
    if (zero && two) ++both;
    if (frame >= 20 && !two && lost_at < 0) lost_at = frame;
    if (frame >= 25) EXPECT_TRUE(zero);
  }
  EXPECT_GE(both, 8);
  EXPECT_GE(lost_at, 20);
  EXPECT_LE(lost_at, 24);
}

// A cube with a picture on each face, turned so that one, two or three faces show.
TEST_F(TargetFinderTest, FollowsACubeFromWhicheverFacesShow) {
  CubeTarget cube{.name = "cube", .size = 1};
  for (int side = 0; side < 6; ++side)
    cube.faces[side] = std::make_shared<Picture>(PracticePicture(40 + side, 400, 400));
  auto added = finder_.AddCube(cube);
  ASSERT_TRUE(added) << added.error();
  // The cube's faces are drawn as pictures at their places on it.
  auto placements = [&](TargetPose pose) {
    std::vector<PracticePlacement> out;
    const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    const Vec3 rights[6] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {1, 0, 0}};
    const Vec3 ups[6] = {{0, 1, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, -1}, {0, 1, 0}, {0, 1, 0}};
    for (int side = 0; side < 6; ++side) {
      Vec3 n = pose.rotation * normals[side];
      Vec3 centre = pose.position + pose.rotation * (normals[side] * 0.5f);
      if (glm::dot(n, centre) >= -0.05f) continue;  // faces away
      glm::mat3 axes(pose.rotation * rights[side], pose.rotation * ups[side], -n);
      out.push_back({cube.faces[side].get(), 1, {centre, glm::quat_cast(axes)}});
    }
    return out;
  };
  // Seen from a little above, then from well above (its top towards the camera, as a cube on a
  // desk), turning a quarter of the way round.
  struct CubeView {
    float yaw, tilt, step;
  };
  for (CubeView view : {CubeView{0, 25, 1.5f}, CubeView{35, 25, 1.5f}, CubeView{20, -55, 3}}) {
    const float yaw = view.yaw;
    finder_.Reset();
    int found_at = -1;
    for (int frame = 0; frame < 30; ++frame) {
      TargetPose pose{{0, 0, 3.5f},
                      AngleAxis(view.tilt, kRight) * AngleAxis(yaw + frame * view.step, kUp)};
      PracticeFrame practice = RenderPractice(background_, camera_, placements(pose),
                                              {.seed = static_cast<std::uint32_t>(frame)});
      TrackingResult result = finder_.Track(practice.frame, frame + 1);
      if (result.sightings.empty()) continue;
      ASSERT_EQ(result.sightings[0].target, 3);
      if (found_at < 0) found_at = frame;
      const TargetPose& seen = result.sightings[0].pose;
      EXPECT_NEAR(glm::length(seen.position - pose.position), 0, 0.08f)
          << "yaw " << yaw << " frame " << frame;
      // Its axes as the cube's own: the top (+y) and the front (−z) where they were put.
      for (Vec3 axis : {kUp, kForward, kRight})
        EXPECT_GT(glm::dot(seen.rotation * axis, pose.rotation * axis), 0.99f)
            << "yaw " << yaw << " frame " << frame << " axis " << axis.x << axis.y << axis.z;
    }
    EXPECT_GE(found_at, 0);
    EXPECT_LT(found_at, 10);
  }
}

TEST_F(TargetFinderTest, RefusesPicturesTooPlainToTrack) {
  auto plain = std::make_shared<Picture>(200, 200, Color::White());
  EXPECT_FALSE(finder_.AddPicture({"plain", plain, 1}));
  EXPECT_FALSE(finder_.AddPicture({"none", nullptr, 1}));
  EXPECT_EQ(finder_.targetCount(), 3);
}

}  // namespace
}  // namespace geo
