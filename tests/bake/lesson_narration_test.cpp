/*
 * Voices a small lesson script and checks the script and the sound files that the stage writes.
 * Each test writes the same two-part lesson, changing only when the second main line starts, and
 * runs the stage once. That start decides the outcome: at 8 seconds the first line has time to
 * finish, at 1.2 seconds it has not.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "bake/files.h"
#include "bake/runner.h"
#include "bake/stages.h"
#include "maps/map_data.h"
#include "scratch_folder.h"

namespace geo::bake {
namespace {

class LessonNarrationTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!FileExists(test::PackageFile("pinyin-pro/package.json"))) {
      GTEST_SKIP() << "the data packages are not installed";
    }
    scratch_.Write("content/speech/pronunciation.json", "{}");
  }
  RunReport Run() {
    return RunStages({LessonNarrationStage()},
                     {.packages = ParentFolder(test::PackageFile("pinyin-pro")),
                      .content = scratch_ / "content",
                      .out = scratch_ / "out"},
                     {.jobs = 1});
  }
  // The start is in seconds and is written as a decimal, 8 becoming 8.000000, which is still a
  // valid JSON number. The line before it starts at 0.5, so its voice has second_at - 0.5 seconds.
  static std::string Script(float second_at) {
    return R"({"title": "地球的自转",
      "intro": {"seconds": 6, "lines": [{"at": 0.5, "text": "地球自转。"}]},
      "main": {"seconds": 12, "lines": [{"at": 0.5, "text": "地球自西向东自转。"},
                                        {"at": )" +
           std::to_string(second_at) + R"(, "text": "一天。"}]}})";
  }
  ScratchFolder scratch_;
};

TEST_F(LessonNarrationTest, VoicesEveryLineAndWritesTheScriptWithEachVoicesLength) {
  scratch_.Write("content/lessons/rotation.json", Script(8));
  const RunReport report = Run();
  ASSERT_TRUE(report.failures.empty()) << report.failures[0];
  const auto script =
      nlohmann::json::parse(*ReadFile(scratch_ / "out/assets/Resources/Lessons/rotation.json"));
  EXPECT_EQ(script["title"], "地球的自转");
  const auto& line = script["main"]["lines"][1];
  EXPECT_EQ(line["text"], "一天。");
  // The clip's name is built from the lesson, the part and the line's index from zero, so the
  // second main line ends in main_1.
  EXPECT_EQ(line["clip"], "Audios/Speech/lesson_rotation_main_1.ogg");
  // The source lines give only "at" and "text"; the length is added by the bake.
  EXPECT_GT(line["seconds"].get<float>(), 0.3f);
  EXPECT_TRUE(
      FileExists(scratch_ / "out/assets/Resources/Audios/Speech/lesson_rotation_main_1.ogg"));
  EXPECT_TRUE(
      FileExists(scratch_ / "out/assets/Resources/Audios/Speech/lesson_rotation_intro_0.ogg"));
}

// A voice that would still speak when the next line starts would run the subtitles and the
// voice apart: the bake names the file, the part and the line.
TEST_F(LessonNarrationTest, ALineThatOverrunsTheNextIsBadContent) {
  // This leaves 0.7 seconds for a sentence of eight characters.
  scratch_.Write("content/lessons/rotation.json", Script(1.2f));
  const RunReport report = Run();
  ASSERT_EQ(report.failures.size(), 1u);
  EXPECT_NE(report.failures[0].find("lessons/rotation.json: \"main\" line 0 speaks"),
            std::string::npos)
      << report.failures[0];
  // A refused lesson must leave no script behind.
  EXPECT_FALSE(FileExists(scratch_ / "out/assets/Resources/Lessons/rotation.json"));
}

}  // namespace
}  // namespace geo::bake
