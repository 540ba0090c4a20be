/*
 * Bakes the voices for a small quiz of two chapters and a few host lines, then reads back the two
 * lists the stage writes beside the mp3 files. index.json must give each spoken question its
 * number, text, file and length; host.json must give the lengths of the host's lines that are
 * used. It needs the pinyin package and is skipped without it.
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

// Two chapter files, read in name order; a question without words takes a number but no voice,
// as the server numbers every question.
TEST(QuizVoicesStage, SpeaksEachQuestionAndTheHostsLinesAndListsTheirLengths) {
  if (!FileExists(test::PackageFile("pinyin-pro/package.json"))) {
    GTEST_SKIP() << "the data packages are not installed";
  }
  ScratchFolder scratch;
  scratch.Write("content/speech/pronunciation.json", "{}");
  scratch.Write("content/quiz/host_lines.json",
                R"([{"id": "Begin", "text": "欢迎！"}, {"id": "EndFinish", "text": "再见！"},
                    {"id": "QuestionBegin1", "text": "第一题来了。"},
                    {"id": "QuestionEnd1", "text": "回答得真棒！"}])");
  // Written before 01_a.json on purpose of the check: its question must still be numbered last, by
  // file name and not by the order of writing.
  scratch.Write("content/course/02_b.json",
                R"({"courses": [{"questions": [{"content": "长江注入哪个海？"}]}]})");
  scratch.Write("content/course/01_a.json",
                R"({"courses": [{"questions": [{"content": "地球是什么形状？"}, {"level": 1}]},
                                 {"questions": [{"content": "赤道长约多少千米？"}]}]})");
  const RunReport report = RunStages({QuizVoicesStage()},
                                     {.packages = ParentFolder(test::PackageFile("pinyin-pro")),
                                      .content = scratch / "content",
                                      .out = scratch / "out"},
                                     {.jobs = 1});
  ASSERT_TRUE(report.failures.empty()) << report.failures[0];

  const auto index = nlohmann::json::parse(*ReadFile(scratch / "out/site/quiz/voices/index.json"));
  ASSERT_EQ(index.size(), 3u);
  // Numbers run on across courses and files: 01_a.json takes 1, 2 and 3, where 2 has a level but
  // no content and so is missing here, and 02_b.json goes on with 4.
  const std::pair<int, const char*> expected[] = {
      {1, "地球是什么形状？"}, {3, "赤道长约多少千米？"}, {4, "长江注入哪个海？"}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(index[i]["id"], expected[i].first);
    EXPECT_EQ(index[i]["text"], expected[i].second);
    const std::string file = index[i]["file"];
    EXPECT_EQ(file, std::to_string(expected[i].first) + ".mp3");
    // About four characters a second, as the voice speaks.
    EXPECT_GT(index[i]["seconds"].get<double>(), 1.0);
    // The questions have seven or eight characters, so about 2 s is expected; the bounds are wide
    // enough for pauses and for a change of pace.
    EXPECT_LT(index[i]["seconds"].get<double>(), 8.0);
    const auto mp3 = ReadFile(scratch / ("out/site/quiz/voices/" + file));
    ASSERT_TRUE(mp3);
    EXPECT_GT(mp3->size(), 1000u);
  }
  // The host's opening and the lines around a question, and no others.
  const auto host = nlohmann::json::parse(*ReadFile(scratch / "out/site/quiz/voices/host.json"));
  // Four lines went in; EndFinish is the one left out.
  EXPECT_EQ(host.size(), 3u);
  // A missing line reads as 0.0 and fails the comparison instead of throwing.
  EXPECT_GT(host.value("Begin", 0.0), 0.3);
  EXPECT_GT(host.value("QuestionBegin1", 0.0), 0.5);
  EXPECT_GT(host.value("QuestionEnd1", 0.0), 0.5);
}

}  // namespace
}  // namespace geo::bake
