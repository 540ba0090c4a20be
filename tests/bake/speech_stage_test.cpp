/*
 * Bakes lessons from a scratch content folder with the installed pinyin-pro package, then checks
 * the files written or the failure reported. SetUp writes the pronunciation table; each test adds
 * its lesson.json before calling Run, as the stage reads both from disk.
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

class SpeechStageTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!FileExists(test::PackageFile("pinyin-pro/package.json"))) {
      GTEST_SKIP() << "the data packages are not installed";
    }
    scratch_.Write("content/speech/pronunciation.json", R"({"西藏": "xi1 zang4"})");
  }
  RunReport Run() {
    // Only the packages are the real ones; content and output stay in the scratch folder.
    return RunStages({SpeechStage()},
                     {.packages = ParentFolder(test::PackageFile("pinyin-pro")),
                      .content = scratch_ / "content",
                      .out = scratch_ / "out"},
                     {.jobs = 1});
  }
  ScratchFolder scratch_;
};

// The converter alone reads 西藏 as "xi1 cang2"; the table's reading must reach the voice.
TEST_F(SpeechStageTest, SpeaksWithTheTablesReading) {
  scratch_.Write("content/speech/lesson.json", R"([{"id": "tibet", "text": "西藏"}])");
  const RunReport report = Run();
  // Stops here on a failure, since the lines below dereference the file's text without a check.
  ASSERT_TRUE(report.failures.empty()) << report.failures[0];
  const auto words =
      nlohmann::json::parse(*ReadFile(scratch_ / "out/assets/Resources/Audios/Speech/tibet.json"));
  EXPECT_EQ(words["text"], "西藏");
  EXPECT_EQ(words["pinyin"], "xi1 zang4");
  EXPECT_TRUE(FileExists(scratch_ / "out/assets/Resources/Audios/Speech/tibet.ogg"));
}

TEST_F(SpeechStageTest, BadEntryNamesTheFileAndEntry) {
  // Entry b has no text. Entries count from 0, so the second is reported as entry 1, with its id
  // in brackets.
  scratch_.Write("content/speech/lesson.json", R"([{"id": "a", "text": "你好"}, {"id": "b"}])");
  const RunReport report = Run();
  ASSERT_EQ(report.failures.size(), 1u);
  EXPECT_NE(report.failures[0].find("speech/lesson.json: entry 1 (b)"), std::string::npos)
      << report.failures[0];
}

}  // namespace
}  // namespace geo::bake
