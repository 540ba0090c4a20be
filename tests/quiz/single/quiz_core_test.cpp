/*
 * Checks the rules of the single-player quiz: the counts, the 15-second question clock, and the
 * tables of courses and achievements read from JSON. The quiz tests send commands through the
 * architecture, which change the model and the countdown system, and then read both. Time comes
 * from a wall clock that the fixture replaces, so a test moves it by hand and calls Update where a
 * time-out should be noticed. The catalogue tests need no fixture, as those tables are static.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/wall_clock.h"
#include "foundation/shell/shell_templates.h"
#include "platform/scene/world.h"
#include "quiz/single/count_down.h"
#include "quiz/single/course_catalogue.h"
#include "quiz/single/kuzo_gavo.h"
#include "quiz/single/quiz_commands.h"
#include "quiz/single/quiz_model.h"

namespace geo {
namespace {

// Each test runs in a process of its own, so each gets a fresh architecture.
class QuizCore : public ::testing::Test {
 protected:
  QuizCore() {
    // The function reads a member of this fixture, which is why the destructor takes it out again.
    SetWallClock([this] { return now; });
    model->Questions.resize(8);
  }
  ~QuizCore() override { SetWallClock({}); }

  // Answers the current question and moves on. Index has to move after the command, which marks
  // the question at the current Index: the fourth call marks Questions[3].
  void Pass(bool right) {
    SingelQAPassQuestionCommand pass;
    pass.IsCorrect = right;
    quiz->SendCommand(pass);
    model->Index.SetValue(model->Index.Value() + 1);
  }
  // No real time passes; only the value that the replaced wall clock returns moves forward.
  void Wait(double seconds) {
    now += std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::duration<double>(seconds));
  }

  WallTime now{std::chrono::seconds(1'800'000'000)};
  // The model and the clock below are fetched through this pointer, so it must be declared before
  // them.
  Framework::IArchitecture* quiz = KuzoGavo::Interface();
  ISingelQAModel* model = quiz->GetModel<ISingelQAModel>();
  ICountDownSystem* clock = quiz->GetSystem<ICountDownSystem>();
};

TEST_F(QuizCore, TheCountsFollowTheirRules) {
  // The combo runs 1, 2, 3, then 0 at the wrong answer, then 1, 2, so it ends at 2 while the best
  // stays at 3.
  for (bool right : {true, true, true, false, true, true}) Pass(right);
  EXPECT_EQ(model->Correct.Value(), 5);
  EXPECT_EQ(model->Wrong.Value(), 1);
  EXPECT_EQ(model->Combo.Value(), 2);
  EXPECT_EQ(model->BestCombo.Value(), 3);
  EXPECT_EQ(model->Questions[3].State, QuestionState::Wrong);
  EXPECT_EQ(model->Questions[4].State, QuestionState::Correct);
  model->Correct.SetValue(5);  // the value it has: nothing moves
  EXPECT_EQ(model->Combo.Value(), 2);
  // The quiz start's reset ends with every count at 0.
  for (auto* count :
       {&model->Index, &model->Correct, &model->Wrong, &model->Combo, &model->BestCombo}) {
    // Combo and BestCombo are cleared after Correct and Wrong, so anything that those two changes
    // do to the combo is wiped as well.
    count->SetValue(0);
  }
  for (auto* count : {&model->Correct, &model->Wrong, &model->Combo, &model->BestCombo}) {
    EXPECT_EQ(count->Value(), 0);
  }
}

TEST_F(QuizCore, AnAnswerFreezesTheWholeSecondsLeftAndAddsItsTime) {
  EXPECT_EQ(quiz->GetSystem<SingelQACountDownSystem>(), nullptr);  // only under its interface
  quiz->SendCommand<SingelQAStartQuestionCommand>();
  EXPECT_EQ(clock->CurrentRemainSeconds(), 15);
  // 15 - 7.4 leaves 7.6 s, shown as 8. Without the freeze, the 3 s after the answer would bring it
  // down to 4.6.
  Wait(7.4);
  EXPECT_EQ(clock->CurrentRemainSeconds(), 8);
  Pass(true);
  Wait(3);
  EXPECT_EQ(clock->CurrentRemainSeconds(), 8);
  EXPECT_NEAR(clock->UseTime, 7.4, 1e-3);
}

TEST_F(QuizCore, ATimeOutPassesOnceAsWrongAndCountsFifteenSeconds) {
  // Each event adds two entries: the result, and whether the clock was running when the event
  // arrived. Exactly "wrong", "stopped" therefore means one event, sent after the clock had
  // stopped.
  std::vector<std::string> order;
  auto listen =
      quiz->RegisterEvent<SingelQAPassQuestionEvent>([&](const SingelQAPassQuestionEvent& e) {
        order.push_back(e.IsCorrect ? "right" : "wrong");
        order.push_back(static_cast<SingelQACountDownSystem*>(clock)->isRunning() ? "running"
                                                                                  : "stopped");
      });
  quiz->SendCommand<SingelQAStartQuestionCommand>();
  Wait(15);
  clock->Update();  // exactly 15 s: not yet
  EXPECT_TRUE(order.empty());
  Wait(0.02);
  clock->Update();
  // The second call is still past the limit and must not pass the question again.
  clock->Update();
  EXPECT_EQ(order, (std::vector<std::string>{"wrong", "stopped"}));
  EXPECT_EQ(model->Wrong.Value(), 1);
  // 15.02 s have gone by, but the time added is held at the limit of 15.
  EXPECT_FLOAT_EQ(clock->UseTime, 15);
  EXPECT_EQ(clock->CurrentRemainSeconds(), 0);
}

TEST_F(QuizCore, AStoppedClockSendsNoTimeOut) {
  quiz->SendCommand<SingelQAStartQuestionCommand>();
  clock->Stop();
  // Well past the 15 s limit, so a clock still running would have sent its time-out at the next
  // Update.
  Wait(20);
  clock->Update();
  EXPECT_EQ(model->Wrong.Value(), 0);
}

TEST(Catalogue, LooksUpCoursesAndReadsTheRecord) {
  World world;  // for the toasts
  RegisterShellTemplates(world);
  ChapterInfoManager::ReadJsonFile(R"({"code":0,"msg":"","data":[
    {"id":1,"tag":"a","name":"A","course":[
      {"id":11,"tag":"earth","name":"E","chapter_id":1,"urlPrefix":"http://h/p/","version":"3",
       "point":[{"id":1,"tag":"p","name":"P","chapter_id":1,"section_id":2,"level":9}]}]},
    "junk", {"id":2,"tag":"b","name":"B"}]})");
  ASSERT_TRUE(ChapterInfoManager::isLoad);
  // The string "junk" between the chapters is skipped without losing the one after it, and a
  // chapter without courses still counts.
  EXPECT_EQ(ChapterInfoManager::dic_ChapterInfo.size(), 2u);
  EXPECT_EQ(ChapterInfoManager::GetCourseID("earth"), 11);
  // An unknown course gives a different answer by lookup: -1 for the id, no value for the version,
  // null for the record and 0 for the stars.
  EXPECT_EQ(ChapterInfoManager::GetCourseID("moon"), -1);
  EXPECT_EQ(ChapterInfoManager::GetCourseUrl("earth"), "http://h/p/");
  EXPECT_EQ(ChapterInfoManager::GetCourseUrlVersion("moon"), std::nullopt);
  EXPECT_EQ(ChapterInfoManager::GetCourseInfo(12), nullptr);
  EXPECT_EQ(ChapterInfoManager::GetCourseInfo(11)->points.at(0).level, 9);

  CourseAchievement::ReadJsonFile(
      R"({"code":0,"data":[{"course_id":11,"star_count":2,"time":40},
                           {"course_id":11,"star_count":4,"time":37}]})");
  EXPECT_EQ(CourseAchievement::Stars(11), 4);  // a repeated id keeps its last entry
  EXPECT_EQ(CourseAchievement::Time(11), 37);
  EXPECT_EQ(CourseAchievement::Stars(12), 0);
  // A refusal keeps what the tables held.
  CourseAchievement::ReadJsonFile(R"({"code":1,"msg":"请重新登录","data":null})");
  EXPECT_EQ(CourseAchievement::Stars(11), 4);
  CourseAchievement::Record(11, 0, 52);  // a worse run keeps the stars, not the time
  EXPECT_EQ(CourseAchievement::Stars(11), 4);
  EXPECT_EQ(CourseAchievement::Time(11), 52);
}

TEST(Catalogue, AReplyOfTheWrongShapeLoadsNothing) {
  World world;
  RegisterShellTemplates(world);
  // Two kinds of bad reply: text that is not JSON at all, and a valid object that carries an error
  // code and no data.
  ChapterInfoManager::ReadJsonFile("<html>");
  ChapterInfoManager::ReadJsonFile(R"({"code":3,"msg":"no"})");
  EXPECT_FALSE(ChapterInfoManager::isLoad);
}

}  // namespace
}  // namespace geo
