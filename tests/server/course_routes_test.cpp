/*
 * Tests the catalogue, question and training record routes on a single small chapter, and the
 * chapter loader on a broken file. Each route test has its own server and a newly signed-in pupil,
 * all set up by the fixture's member initialisers. Levels in the training routes count from 0
 * while those in the chapter's questions count from 1, so level "0" goes with questions marked 1.
 */
#include <gtest/gtest.h>

#include "api_fixture.h"
#include "platform/base/json.h"
#include "server/api/course_content.h"

namespace geo::testing {
namespace {

// One chapter with one course: a basic and an advanced question, the right option second.
constexpr const char* kChapter = R"({"tag": "earth_and_map", "name": "地球和地图", "courses": [
  {"tag": "earth_globe", "name": "地球和地球仪", "icon": "Globe", "description": "认识地球",
   "points": [{"tag": "earth_globe_shape", "name": "地球的形状", "level": 1, "narration": "…"}],
   "questions": [
     {"level": 1, "content": "地球的平均半径约为？", "options": ["4万千米", "6371千米", "1千米", "1亿千米"],
      "answer": 1, "analysis": "约6371千米。"},
     {"level": 2, "content": "0°经线又叫什么？", "options": ["赤道", "本初子午线", "回归线", "极圈"],
      "answer": 1, "analysis": "本初子午线。"}]}]})";

class CourseRoutes : public ::testing::Test {
 protected:
  // Runs inside the initialiser of `api`, so the chapter file is on disk before the service opens.
  // This relies on the declaration order: scratch, then api, then token, which needs a running
  // server to sign in.
  static ApiSettings WithCourses(const ScratchFolders& scratch) {
    scratch.Put("course/01_earth_and_map.json", kChapter);
    return {.courses = scratch.Path("course")};
  }
  ScratchFolders scratch;
  ApiFixture api{WithCourses(scratch)};
  std::string token = api.SignIn("13800000000")["api_token"];
};

TEST_F(CourseRoutes, TheCatalogueNamesEachCourseAndItsPackage) {
  const Json reply = api.Get("/api/chapter/list", {{"api_token", token}});
  ASSERT_EQ(reply["code"], 0);
  const Json& course = reply["data"][0]["course"][0];
  EXPECT_EQ(course["tag"], "earth_globe");
  EXPECT_EQ(course["urlPrefix"], api.base() + "/course/packages/");
  EXPECT_FALSE(course["version"].get<std::string>().empty());
  EXPECT_EQ(course["point"][0]["level"], 1);
  // An unknown token gives code 1, apart from the code 2 that the tests below expect for a bad tag
  // or level.
  EXPECT_EQ(api.Get("/api/chapter/list", {{"api_token", "nobody"}})["code"], 1);
}

TEST_F(CourseRoutes, QuestionsFollowThePupilsLevel) {
  Json reply = api.Get("/api/question/earth_globe", {{"api_token", token}});
  ASSERT_EQ(reply["code"], 0);
  // The chapter has two questions for this course, and a new pupil gets just the basic one.
  ASSERT_EQ(reply["data"].size(), 1u);
  const Json& question = reply["data"][0];
  EXPECT_EQ(question["level"], 1);
  // "answer" in the chapter file counts from 0, so 1 marks the second option.
  EXPECT_EQ(question["question_option"][1]["is_correct"], 1);
  EXPECT_EQ(question["question_option"][0]["is_correct"], 0);
  EXPECT_EQ(question["question_option"][1]["question_id"], question["id"]);

  // The question request carries no level: the choice is kept with the account, and "1" brings the
  // question marked 2.
  api.Post("/api/trainingCamp/selectLevel", {{"api_token", token}, {"level", "1"}});
  reply = api.Get("/api/question/earth_globe", {{"api_token", token}});
  EXPECT_EQ(reply["data"][0]["content"], "0°经线又叫什么？");
  for (const char* tag : {"moon", "..", "a%20b"}) {
    EXPECT_EQ(api.Get(std::string("/api/question/") + tag, {{"api_token", token}})["code"], 2)
        << tag;
  }
}

TEST_F(CourseRoutes, TheRecordGivesCourseIdsAtTheAskedLevel) {
  api.Post("/api/trainingRecord/save", {{"api_token", token},
                                        {"level", "0"},
                                        {"tag", "earth_globe"},
                                        {"star_count", "4"},
                                        {"time", "37"}});
  api.Post("/api/trainingRecord/save", {{"api_token", token},
                                        {"level", "0"},
                                        {"tag", "gone_course"},
                                        {"star_count", "1"},
                                        {"time", "9"}});
  Json reply = api.Get("/api/trainingRecord/0", {{"api_token", token}});
  ASSERT_EQ(reply["code"], 0);
  ASSERT_EQ(reply["data"].size(), 1u);  // a course not in the catalogue is left out
  // Results are saved under the course's tag but come back with its number in the catalogue, which
  // is 1 for the only course here.
  EXPECT_EQ(reply["data"][0]["course_id"], 1);
  EXPECT_EQ(reply["data"][0]["star_count"], 4);
  EXPECT_EQ(reply["data"][0]["time"], 37);
  // Results are kept apart by level. A valid level without results gives an empty list, while a
  // level that does not exist is refused with code 2.
  EXPECT_TRUE(api.Get("/api/trainingRecord/1", {{"api_token", token}})["data"].empty());
  EXPECT_EQ(api.Get("/api/trainingRecord/7", {{"api_token", token}})["code"], 2);
}

TEST(CourseContentFiles, ABrokenChapterFileIsNamed) {
  ScratchFolders scratch;
  // The text stops in the middle of an object, so parsing fails. Load must then fail as a whole,
  // with an error naming the file to mend.
  scratch.Put("course/01_a.json", "{\"tag\": ");
  auto content = CourseContent::Load(scratch.Path("course"));
  ASSERT_FALSE(content);
  EXPECT_NE(content.error().find("01_a.json"), std::string::npos);
}

}  // namespace
}  // namespace geo::testing
