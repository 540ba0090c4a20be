/*
 * Bakes small text files written into a scratch content folder and checks what reaches the
 * resources folder. A test writes its inputs, calls Run, then looks at the run report and the
 * output files. The scratch folder is the state its steps share, so a second Run in the same test
 * starts from what the first one left behind.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "bake/files.h"
#include "bake/runner.h"
#include "bake/stages.h"
#include "scratch_folder.h"

namespace geo::bake {
namespace {

class ContentTextsTest : public testing::Test {
 protected:
  RunReport Run() {
    return RunStages({ContentTextsStage()},
                     {.content = scratch_ / "content", .out = scratch_ / "out"}, {.jobs = 1});
  }
  ScratchFolder scratch_;
};

TEST_F(ContentTextsTest, CopiesTextsKeepingPaths) {
  scratch_.Write("content/Text/Hello.json", R"({"a": [1, 2]})");
  scratch_.Write("content/pages/help.html", "<p>你好</p>");
  scratch_.Write("content/notes.md", "not a resource");
  EXPECT_TRUE(Run().failures.empty());
  // The text must match byte for byte, spaces included, so a copy that parsed the JSON and wrote
  // it out again in compact form would fail here.
  EXPECT_EQ(*ReadFile(scratch_ / "out/assets/Resources/Text/Hello.json"), R"({"a": [1, 2]})");
  EXPECT_TRUE(FileExists(scratch_ / "out/assets/Resources/pages/help.html"));
  EXPECT_FALSE(FileExists(scratch_ / "out/assets/Resources/notes.md"));
}

// Each broken file is named, with where the parser stopped; the good ones are still copied.
TEST_F(ContentTextsTest, BadJsonNamesTheFileAndThePlace) {
  scratch_.Write("content/Text/Good.json", "[1]");
  scratch_.Write("content/Text/Bad.json", "{\n  \"a\": 1,\n}\n");
  const RunReport report = Run();
  ASSERT_EQ(report.failures.size(), 1u);
  const std::string& failure = report.failures[0];
  EXPECT_NE(failure.find("content/Text/Bad.json"), std::string::npos) << failure;
  EXPECT_NE(failure.find("line 3"), std::string::npos) << failure;
  EXPECT_TRUE(FileExists(scratch_ / "out/assets/Resources/Text/Good.json"));
  EXPECT_FALSE(FileExists(scratch_ / "out/assets/Resources/Text/Bad.json"));
}

TEST_F(ContentTextsTest, GuideEntriesMustBeListsOfHints) {
  // Both entries are valid JSON, but "GameMenu" holds a bare string where "Home" holds a list, so
  // only a check of the shape can refuse it.
  scratch_.Write("content/Text/GuideJson.json", R"({"Home": ["你好"], "GameMenu": "玩吧"})");
  const RunReport report = Run();
  ASSERT_EQ(report.failures.size(), 1u);
  EXPECT_NE(report.failures[0].find("entry \"GameMenu\""), std::string::npos) << report.failures[0];
}

// A deleted content file takes its resource with it; a renamed one leaves no copy behind.
TEST_F(ContentTextsTest, RemovedTextsLeaveNoResource) {
  scratch_.Write("content/Text/Old.json", "[1]");
  scratch_.Write("content/Text/Kept.json", "[2]");
  ASSERT_TRUE(Run().failures.empty());
  std::filesystem::rename(scratch_ / "content/Text/Old.json", scratch_ / "content/Text/New.json");
  const RunReport report = Run();
  // Kept.json did not change, so the second run must not list it, yet its resource has to survive
  // the clearing of Old.json.
  EXPECT_EQ(report.ran_tasks, std::vector<std::string>{"content texts/Text/New.json"});
  EXPECT_FALSE(FileExists(scratch_ / "out/assets/Resources/Text/Old.json"));
  EXPECT_TRUE(FileExists(scratch_ / "out/assets/Resources/Text/New.json"));
  EXPECT_TRUE(FileExists(scratch_ / "out/assets/Resources/Text/Kept.json"));
}

}  // namespace
}  // namespace geo::bake
