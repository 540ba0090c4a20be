/*
 * Runs the video and course archive stages on a tiny course in a scratch folder, then opens what
 * they made. One test decodes the finished video for its length, size and sound and compares it
 * with the copy in the course's zip; the other feeds broken content and looks for the file's name
 * in the first failure. The fixture writes the files both tests share, and each test adds its
 * chapter before calling Run.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "bake/files.h"
#include "bake/runner.h"
#include "bake/stages.h"
#include "maps/map_data.h"
#include "platform/storage/asset_bundle.h"
#include "platform/video/video_decoding.h"
#include "scratch_folder.h"

namespace geo::bake {
namespace {

// The tags here decide the output paths: course earth_motion and point earth_motion_rotation give
// videos/earth_motion/earth_motion_rotation.mp4. Two short sentences would last far less than 20 s
// when spoken, which is what the length check needs.
constexpr const char* kChapter = R"({"tag": "earth_and_map", "courses": [{"tag": "earth_motion",
  "points": [{"tag": "earth_motion_rotation", "name": "地球的自转",
              "narration": "地球绕地轴旋转。自西向东转动！"}]}]})";

class PointVideosTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!FileExists(test::PackageFile("pinyin-pro/package.json"))) {
      GTEST_SKIP() << "the data packages are not installed";
    }
    // An empty table: the stage gets its pronunciation file, with no words listed.
    scratch_.Write("content/speech/pronunciation.json", "{}");
    scratch_.Write("content/videos/point_diagrams.json", R"({"earth_motion_rotation": "rotation"})");
  }
  RunReport Run() {
    // The archives pack what the videos stage writes, so both run in one call.
    return RunStages({PointVideosStage(), CourseArchivesStage()},
                     {.packages = ParentFolder(test::PackageFile("pinyin-pro")),
                      .content = scratch_ / "content",
                      .out = scratch_ / "out"},
                     {.jobs = 2});
  }
  ScratchFolder scratch_;
};

// A short narration still makes a video of 20 s at 720p, with sound, packed as the app unpacks it.
TEST_F(PointVideosTest, MakesAVideoOfTwentySecondsAndPacksItsCourse) {
  scratch_.Write("content/course/01_earth_and_map.json", kChapter);
  const RunReport report = Run();
  ASSERT_TRUE(report.failures.empty()) << report.failures[0];
  const std::string video = scratch_ / "out/videos/earth_motion/earth_motion_rotation.mp4";
  VideoDecoding decoding(video, nullptr);
  std::optional<Result<VideoInfo>> opened;
  // Opening happens in the background, so this asks every 10 ms and gives up after 500 tries,
  // about 5 s. `opened` then stays empty, which the assertion below tells apart from an error.
  for (int i = 0; i < 500 && !opened; ++i) {
    opened = decoding.TakeOpened();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(opened && *opened) << (opened ? opened->error() : "not opened");
  EXPECT_GE((*opened)->duration, 20);
  EXPECT_EQ((*opened)->width, 1280);
  EXPECT_EQ((*opened)->height, 720);
  EXPECT_TRUE((*opened)->has_audio);

  auto archive = AssetBundle::Open(scratch_ / "out/site/course/packages/earth_motion.zip");
  ASSERT_TRUE(archive) << archive.error();
  auto packed = archive->LoadBytes("earth_motion/earth_motion_rotation.mp4");
  ASSERT_TRUE(packed);
  // The zip must hold the video's exact bytes.
  EXPECT_EQ(*packed, *ReadFile(video));
}

TEST_F(PointVideosTest, BadContentNamesItsFile) {
  struct Case {
    std::string table, chapter, names;
  };
  // In turn: a diagram name that doesn't exist, a point without narration, and a course tag with a
  // space in it.
  const Case cases[] = {
      {R"({"earth_motion_rotation": "hologram"})", kChapter, "point_diagrams.json: no diagram"},
      {"{}", R"({"tag": "x", "courses": [{"tag": "c", "points": [{"tag": "p", "name": "n"}]}]})",
       "01_earth_and_map.json"},
      {"{}", R"({"tag": "x", "courses": [{"tag": "c d", "points": [{"tag": "p", "name": "n",
        "narration": "有。"}]}]})",
       "01_earth_and_map.json: course 0, point 0"},
  };
  for (const Case& c : cases) {
    // Both files are overwritten for each case, so nothing of the case before is left in the
    // content.
    scratch_.Write("content/videos/point_diagrams.json", c.table);
    scratch_.Write("content/course/01_earth_and_map.json", c.chapter);
    const RunReport report = Run();
    ASSERT_FALSE(report.failures.empty()) << c.names;
    EXPECT_NE(report.failures[0].find(c.names), std::string::npos) << report.failures[0];
  }
}

}  // namespace
}  // namespace geo::bake
