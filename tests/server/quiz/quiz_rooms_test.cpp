// The quiz server over real loopback sockets: sign-in, rooms, robots, confirmation, games.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <set>
#include <thread>

#include "platform/base/log.h"
#include "quiz/net/socket_data.h"
#include "quiz_pupil.h"
#include "server/api/secrets.h"
#include "server/quiz/host_lines.h"
#include "server/quiz/quiz_server.h"
#include "server/store/account_store.h"
#include "support/scratch_folders.h"

namespace geo::testing {
namespace {

using namespace std::chrono_literals;
namespace act = QA::ReceiveAct;

// Six questions of four options; the right one is the (i % 4)-th.
std::string CourseFile() {
  std::string questions;
  for (int i = 0; i < 6; ++i) {
    if (i > 0) questions += ",";
    questions += fmt::format(
        R"({{"level": 1, "content": "第{}题：哪一个对？", "options": ["甲", "乙", "丙", "丁"],
             "answer": {}, "analysis": "因为。"}})",
        i + 1, i % 4);
  }
  return fmt::format(
      R"({{"tag": "t", "name": "章", "courses": [{{"tag": "c", "name": "课", "points": [],
           "questions": [{}]}}]}})",
      questions);
}

// Voices for the first five questions, each a tenth of a second long.
std::string VoiceIndex() {
  std::string list;
  for (int i = 0; i < 5; ++i) {
    if (i > 0) list += ",";
    list += fmt::format(
        R"({{"id": {}, "text": "第{}题：哪一个对？", "file": "{}.mp3", "seconds": 0.1}})", i + 1,
        i + 1, i + 1);
  }
  return "[" + list + "]";
}

struct Pupil {
  std::int64_t id = 0;
  std::string token;
};

class QuizRoomsTest : public ::testing::Test {
 protected:
  QuizRoomsTest() {
    folders_.Put("site/course/01.json", CourseFile());
    folders_.Put("site/quiz/voices/index.json", VoiceIndex());
    auto store = AccountStore::Open(folders_.Path("api.db"));
    EXPECT_TRUE(store) << store.error();
    store_ = std::shared_ptr<AccountStore>(std::move(*store));
  }

  // A quick show: robots after 0.3 s, 1.5 s to confirm, 3 s to answer.
  QuizSettings Settings() {
    QuizSettings settings;
    settings.listen = "127.0.0.1";
    settings.port = 0;
    settings.site = folders_.Path("site");
    settings.http_port = 8080;
    settings.robot_wait = 0.3;
    settings.confirm_time = 1.5;
    settings.opening = 0.05;
    settings.intro = 0.05;
    settings.answer_time = 3;
    settings.answer_grace = 0.2;
    settings.result_delay = 0.05;
    settings.result_hold = 0.05;
    settings.seed = 7;
    return settings;
  }

  void Start(QuizSettings settings) {
    server_ = std::make_unique<QuizServer>(settings, store_);
    auto port = server_->Start();
    ASSERT_TRUE(port) << port.error();
    port_ = *port;
  }
  void Start() { Start(Settings()); }

  Pupil NewPupil(const std::string& phone) {
    auto user = store_->LogIn(phone, {}, "2026-01-01 08:00:00");
    EXPECT_TRUE(user);
    Pupil pupil{user->id, RandomToken()};
    EXPECT_TRUE(store_->AddSession(Sha256Hex(pupil.token), pupil.id, Now(), 3600));
    return pupil;
  }

  static std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
  }

  // Signs in and asks for a room.
  std::unique_ptr<QuizPupil> Matched(const Pupil& pupil) {
    auto app = std::make_unique<QuizPupil>(port_);
    EXPECT_EQ(app->SignIn(pupil.token), pupil.id);
    app->Send(QA::SendMsgController::MathMsg(0));
    return app;
  }

  ScratchFolders folders_;
  std::shared_ptr<AccountStore> store_;
  std::unique_ptr<QuizServer> server_;
  int port_ = 0;
};

template <class T>
T DataOf(const QA::AnyReceiveMsg& msg) {
  const T* data = std::get_if<T>(&msg.data);
  EXPECT_NE(data, nullptr) << "message " << msg.act;
  return data ? *data : T{};
}

// The room list of the last room message of `app` that has `count` players.
QA::Data_RoomUsers RoomOf(QuizPupil& app, std::size_t count) {
  for (;;) {
    auto users = DataOf<QA::Data_RoomUsers>(app.Next(act::RoomUsers));
    if (users.userList.size() == count || users.userList.empty()) return users;
  }
}

QA::SendMsg AnswerMsg(int question, int answer, int robot = 0, float time = 0.5f) {
  return QA::AnswerQuestionMsg(
      {.questionIndex = question, .answerIndex = answer, .time = time, .robotUserId = robot}, 0);
}

TEST_F(QuizRoomsTest, RobotsFillARoomThatNoOtherPupilJoins) {
  Start();
  const Pupil pupil = NewPupil("13800000001");
  auto app = Matched(pupil);

  const auto alone = DataOf<QA::Data_RoomUsers>(app->Next(act::RoomUsers));
  ASSERT_EQ(alone.userList.size(), 1u);
  EXPECT_TRUE(alone.userList[0].is_master);
  EXPECT_FALSE(alone.userList[0].is_robot);

  const auto full = RoomOf(*app, 6);
  ASSERT_EQ(full.userList.size(), 6u);
  std::set<std::string> names;
  for (std::size_t i = 1; i < 6; ++i) {
    const QA::UserInfo& robot = full.userList[i];
    EXPECT_TRUE(robot.is_robot);
    EXPECT_FALSE(robot.is_master);
    EXPECT_FALSE(robot.nickname.empty());
    EXPECT_TRUE(robot.avatar_face.starts_with("#"));
    EXPECT_FALSE(robot.avatar_clothes.empty());
    names.insert(robot.nickname);
  }
  EXPECT_EQ(names.size(), 5u) << "robots share a name";

  EXPECT_EQ(DataOf<QA::Data_ConfirmEnter>(app->Next(act::ConfirmEnter)).totalCount, 6);
  const auto questions = DataOf<QA::Data_RoomQuestions>(app->Next(act::RoomQuestions));
  ASSERT_EQ(questions.questionList.size(), 5u);
  for (const QA::QuestionInfo& question : questions.questionList) {
    EXPECT_EQ(question.option.size(), 4u);
    EXPECT_EQ(question.answer_time, 3);
    if (question.id <= 5) {  // voiced: the length is the voice's, the URL the content host's
      EXPECT_FLOAT_EQ(question.audio_time, 0.1f);
      EXPECT_EQ(question.audio,
                fmt::format("http://127.0.0.1:8080/quiz/voices/{}.mp3", question.id));
    } else {  // not voiced: a guess from the words, and no URL
      EXPECT_GT(question.audio_time, 1.f);
      EXPECT_EQ(question.audio, "");
    }
  }
  const auto confirm = DataOf<QA::Data_RoomConfirmInfos>(app->Next(act::RoomConfirmInfos));
  EXPECT_EQ(confirm.totalCount, 6);
  EXPECT_EQ(confirm.nowCount, 5);  // the robots
  EXPECT_FALSE(confirm.enterGame);
}

// With the host's lines baked, a question waits for its introduction (the last has its own) and
// a result for the host's comment, each with a breath of 0.3 s.
TEST_F(QuizRoomsTest, TheHostsLinesPaceTheQuestionsAndResults) {
  std::string host = R"({"QuestionBeginLast": 0.5)";
  for (int i = 1; i <= 5; ++i) host += fmt::format(R"(, "QuestionBegin{}": 0.2)", i);
  for (int i = 1; i <= 7; ++i) host += fmt::format(R"(, "QuestionEnd{}": 0.4)", i);
  folders_.Put("site/quiz/voices/host.json", host + "}");
  Start();
  auto app = Matched(NewPupil("13800000001"));
  const auto questions = DataOf<QA::Data_RoomQuestions>(app->Next(act::RoomQuestions));
  ASSERT_EQ(questions.questionList.size(), 5u);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(questions.questionList[i].index_time, 0.5f);
  EXPECT_FLOAT_EQ(questions.questionList[4].index_time, 0.8f);

  app->Send(QA::SendMsgController::ConfirmMsg(true));
  const auto shown = DataOf<QA::Data_ShowQuestion>(app->Next(act::ShowQuestion));
  app->Send(AnswerMsg(0, 0));
  for (const auto& rule : shown.robotAnswerRuleList) app->Send(AnswerMsg(0, 0, rule.robotUserId));
  EXPECT_FLOAT_EQ(DataOf<QA::Data_AnswerResult>(app->Next(act::AnswerResult)).showTime, 0.7f);
}

TEST(HostLines, TheOpeningWaitsForBothLinesAndTheJingle) {
  const quiz::HostLines host({{"Begin", 4.0}, {"StartGame2", 5.0}, {"QuestionBegin1", 2.0}});
  EXPECT_DOUBLE_EQ(host.Opening(1, 14), 1.6 + 4 + 5 + 1.5 + 0.3);
  EXPECT_DOUBLE_EQ(host.Opening(0, 14), 14);  // "StartGame1" unknown
  EXPECT_DOUBLE_EQ(host.Intro(0, 5, 3), 2.3);
  EXPECT_DOUBLE_EQ(host.Intro(4, 5, 3), 3);  // the last question's own line is unknown
  EXPECT_DOUBLE_EQ(host.Outro(6, 2), 2);
}

TEST_F(QuizRoomsTest, TwoPupilsPlayAWholeGameAndTheWinnerGainsItsPoints) {
  Start();
  const Pupil first = NewPupil("13800000001"), second = NewPupil("13800000002");
  const int before = (*store_->FindUser(first.id))->score;
  auto a = Matched(first);
  auto b = Matched(second);
  const auto room = RoomOf(*a, 6);
  ASSERT_EQ(room.userList.size(), 6u);
  EXPECT_TRUE(room.userList[0].is_master);
  EXPECT_FALSE(room.userList[1].is_master);
  const auto questions = DataOf<QA::Data_RoomQuestions>(a->Next(act::RoomQuestions));
  ASSERT_EQ(questions.questionList.size(), 5u);

  for (auto* app : {a.get(), b.get()}) {
    app->Send(QA::SendMsgController::ReadyMsg());
    app->Send(QA::SendMsgController::ConfirmMsg(true));
  }
  for (auto* app : {a.get(), b.get()}) {
    for (;;) {
      const auto info = DataOf<QA::Data_RoomConfirmInfos>(app->Next(act::RoomConfirmInfos));
      if (info.enterGame) {
        EXPECT_EQ(info.nowCount, 6);
        break;
      }
    }
  }

  for (int q = 0; q < 5; ++q) {
    const auto shown = DataOf<QA::Data_ShowQuestion>(a->Next(act::ShowQuestion));
    EXPECT_EQ(shown.questionIndex, q);
    ASSERT_EQ(shown.robotAnswerRuleList.size(), 4u);
    for (const auto& rule : shown.robotAnswerRuleList) {
      EXPECT_GE(rule.correctRate, 0);
      EXPECT_LE(rule.correctRate, 100);
      EXPECT_GE(rule.time, 1.5f);
    }
    EXPECT_EQ(DataOf<QA::Data_ShowQuestion>(b->Next(act::ShowQuestion)).questionIndex, q);
    const int right = questions.questionList[q].correct_index;
    // The first pupil is always right, the second always wrong; the master plays the robots.
    a->Send(AnswerMsg(q, right, 0, 0.5f));
    QA::Data_AnswerStatus ack;
    do {  // skipping the acknowledgements of the last question's other answers
      ack = DataOf<QA::Data_AnswerStatus>(a->Next(act::AnswerStatus));
    } while (ack.questionIndex != q);
    EXPECT_TRUE(ack.statusList[0].isAnswer);
    b->Send(AnswerMsg(q, (right + 1) % 4, 0, 0.8f));
    for (const auto& rule : shown.robotAnswerRuleList) {
      a->Send(AnswerMsg(q, (right + 2) % 4, rule.robotUserId, rule.time));
    }
    const auto result = DataOf<QA::Data_AnswerResult>(b->Next(act::AnswerResult));
    EXPECT_EQ(result.questionIndex, q);
    EXPECT_EQ(result.correctIndex, right);
    ASSERT_EQ(result.answerLog.size(), 6u);
    EXPECT_TRUE(result.answerLog[0].isCorrect);
    EXPECT_FALSE(result.answerLog[1].isCorrect);
    EXPECT_EQ(result.answerLog[1].answerIndex, (right + 1) % 4);
    a->Next(act::AnswerResult);
  }

  const auto rank = DataOf<QA::Data_GameRank>(a->Next(act::GameRank));
  ASSERT_EQ(rank.rankList.size(), 6u);
  const QA::RankInfo& winner = rank.rankList[0];
  EXPECT_EQ(winner.rank, 1);
  EXPECT_EQ(winner.userId, first.id);
  EXPECT_EQ(winner.correctCount, 5);
  EXPECT_EQ(winner.totalCount, 5);
  EXPECT_EQ(winner.answerScore, 4 * 10 + 20);  // the fifth counts double
  EXPECT_EQ(winner.sysScore, 60 + 10);         // and the first place's bonus
  EXPECT_FLOAT_EQ(winner.time, 2.5f);
  EXPECT_EQ(winner.score, before + winner.sysScore);
  EXPECT_EQ(rank.rankList.back().answerScore, 0);
  EXPECT_EQ(DataOf<QA::Data_GameRank>(b->Next(act::GameRank)).rankList, rank.rankList);

  // The points reach the account, and a later training save keeps them.
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while ((*store_->FindUser(first.id))->score != before + 70 &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_EQ((*store_->FindUser(first.id))->score, before + 70);
  auto saved = store_->SaveTrainingRecord(first.id, 0, "c", 2, 30, Now());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->score, before + 70 + 20);
}

TEST_F(QuizRoomsTest, APupilWhoDoesNotConfirmInTimeIsDroppedAndTheRoomConfirmsAgain) {
  Start();
  const Pupil first = NewPupil("13800000001"), second = NewPupil("13800000002");
  auto a = Matched(first);
  auto b = Matched(second);
  a->Next(act::RoomQuestions);
  a->Send(QA::SendMsgController::ConfirmMsg(true));

  const auto error = b->Next(act::Error, 5s);
  EXPECT_EQ(error.msg, "确认超时");
  EXPECT_TRUE(DataOf<QA::Data_Error>(error).detail.starts_with("\u3000\u3000"));

  QA::Data_RoomConfirmInfos info;
  do {
    info = DataOf<QA::Data_RoomConfirmInfos>(a->Next(act::RoomConfirmInfos));
  } while (!info.rematch);
  for (;;) {
    const auto left = DataOf<QA::Data_RoomUsers>(a->Next(act::RoomUsers));
    if (left.changeType != 1) continue;
    EXPECT_EQ(left.changeUserId, second.id);
    EXPECT_EQ(left.userList.size(), 5u);
    break;
  }
  // Robots take the empty seat, and the confirmation starts again.
  a->Next(act::RoomQuestions);
  info = DataOf<QA::Data_RoomConfirmInfos>(a->Next(act::RoomConfirmInfos));
  EXPECT_FALSE(info.rematch);
  EXPECT_EQ(info.nowCount, 5);

  // The dropped pupil may match again.
  b->Send(QA::SendMsgController::MathMsg(0));
  EXPECT_EQ(DataOf<QA::Data_RoomUsers>(b->Next(act::RoomUsers)).changeUserId, second.id);
}

TEST_F(QuizRoomsTest, ARefusalSendsTheOthersBackToMatching) {
  Start();
  const Pupil first = NewPupil("13800000001"), second = NewPupil("13800000002");
  auto a = Matched(first);
  auto b = Matched(second);
  b->Next(act::RoomQuestions);
  b->Next(act::RoomConfirmInfos);
  b->Send(QA::SendMsgController::ConfirmMsg(false));
  QA::Data_RoomConfirmInfos info;
  do {
    info = DataOf<QA::Data_RoomConfirmInfos>(a->Next(act::RoomConfirmInfos));
  } while (!info.rematch);
  // The refuser is out of the room: his answers and confirmations are not the room's business.
  b->Send(QA::SendMsgController::ConfirmMsg(true));
  EXPECT_FALSE(b->Gets(act::RoomConfirmInfos, 500ms));
}

TEST_F(QuizRoomsTest, WhenTheMasterLeavesTheNextPupilPlaysTheRobots) {
  Start();
  const Pupil first = NewPupil("13800000001"), second = NewPupil("13800000002");
  auto a = Matched(first);
  auto b = Matched(second);
  RoomOf(*b, 6);
  for (auto* app : {a.get(), b.get()}) app->Send(QA::SendMsgController::ConfirmMsg(true));
  const auto shown = DataOf<QA::Data_ShowQuestion>(b->Next(act::ShowQuestion));
  ASSERT_FALSE(shown.robotAnswerRuleList.empty());
  const int robot = shown.robotAnswerRuleList[0].robotUserId;

  // Not the master: his answer for a robot is skipped.
  b->Send(AnswerMsg(0, 0, robot));
  a->Close();
  QA::Data_RoomUsers left;
  do {
    left = DataOf<QA::Data_RoomUsers>(b->Next(act::RoomUsers));
  } while (left.changeType != 1);
  EXPECT_EQ(left.changeUserId, first.id);
  ASSERT_EQ(left.userList.size(), 5u);
  EXPECT_EQ(left.userList[0].id, second.id);
  EXPECT_TRUE(left.userList[0].is_master);

  b->Send(AnswerMsg(0, 0, robot));
  const auto ack = DataOf<QA::Data_AnswerStatus>(b->Next(act::AnswerStatus));
  ASSERT_EQ(ack.statusList.size(), 5u);
  for (const auto& status : ack.statusList) {
    EXPECT_EQ(status.isAnswer, status.userId == robot) << status.userId;
  }
}

TEST_F(QuizRoomsTest, AnswersOutOfRangeLateOrRepeatedAreSkipped) {
  Start();
  const Pupil first = NewPupil("13800000001"), second = NewPupil("13800000002");
  auto a = Matched(first);
  auto b = Matched(second);
  RoomOf(*a, 6);
  for (auto* app : {a.get(), b.get()}) app->Send(QA::SendMsgController::ConfirmMsg(true));
  const auto shown = DataOf<QA::Data_ShowQuestion>(a->Next(act::ShowQuestion));
  ASSERT_FALSE(shown.robotAnswerRuleList.empty());
  const int robot = shown.robotAnswerRuleList[0].robotUserId;

  const QA::SendMsg skipped[] = {
      AnswerMsg(1, 0),                               // not the open question
      AnswerMsg(-1, 0),                              // no such question
      AnswerMsg(0, 4),                               // no such option
      AnswerMsg(0, -1),                              // no such option
      AnswerMsg(0, 0, static_cast<int>(second.id)),  // a pupil is not the master's to answer for
      AnswerMsg(0, 0, 12345),                        // nobody in the room
      AnswerMsg(0, 0, 2147483647),                   // nobody at all
  };
  for (const auto& msg : skipped) a->Send(msg);
  a->Send(AnswerMsg(0, 1));  // taken
  a->Send(AnswerMsg(0, 2));  // a second answer: skipped
  a->Send(AnswerMsg(0, 1, robot));

  auto ack = DataOf<QA::Data_AnswerStatus>(a->Next(act::AnswerStatus));
  EXPECT_TRUE(ack.statusList[0].isAnswer);
  EXPECT_FALSE(ack.statusList[1].isAnswer);
  ack = DataOf<QA::Data_AnswerStatus>(a->Next(act::AnswerStatus));  // the robot's
  EXPECT_FALSE(a->Gets(act::AnswerStatus, 300ms)) << "a skipped answer was taken";

  const auto result = DataOf<QA::Data_AnswerResult>(a->Next(act::AnswerResult));
  EXPECT_EQ(result.answerLog[0].answerIndex, 1);  // the first answer stands
  EXPECT_EQ(result.answerLog[1].answerIndex, QA::Data_AnswerResult::kNoAnswer);
  // After the result the question is closed: a late answer is skipped too.
  b->Next(act::AnswerStatus);
  b->Next(act::AnswerStatus);
  b->Send(AnswerMsg(0, 0));
  EXPECT_FALSE(b->Gets(act::AnswerStatus, 300ms));
}

TEST_F(QuizRoomsTest, ABadTokenIsRefusedWithoutReachingTheLog) {
  Start();
  const Pupil pupil = NewPupil("13800000001");
  std::string log;
  std::mutex log_mutex;
  Log::Subscription listen([&](Log::Level, std::string_view line) {
    std::lock_guard lock(log_mutex);
    log += std::string(line) + "\n";
  });
  const std::string unknown = RandomToken();
  for (const std::string& token : {unknown, std::string("not-a-token"), std::string()}) {
    QuizPupil app(port_);
    app.Send(QA::SendMsgController::AuthMsg(token));
    const auto refused = app.Next(act::Error);
    EXPECT_EQ(refused.msg, "登录失效");
    EXPECT_TRUE(app.ClosedByServer());
  }
  {  // matching before signing in
    QuizPupil app(port_);
    app.Send(QA::SendMsgController::MathMsg(0));
    EXPECT_EQ(app.Next(act::Error).msg, "未登录");
    EXPECT_TRUE(app.ClosedByServer());
  }
  QuizPupil app(port_);
  EXPECT_EQ(app.SignIn(pupil.token), pupil.id);
  std::lock_guard lock(log_mutex);
  EXPECT_EQ(log.find(unknown), std::string::npos);
  EXPECT_EQ(log.find(pupil.token), std::string::npos);
  EXPECT_NE(log.find("signed in"), std::string::npos);
}

TEST_F(QuizRoomsTest, GarbageClosesOnlyTheConnectionThatSentIt) {
  Start();
  const Pupil pupil = NewPupil("13800000001");
  auto playing = Matched(pupil);
  playing->Next(act::RoomUsers);

  const std::string garbage[] = {
      std::string("\x01\x05\x00hello", 8),         // not JSON
      *QA::EncodeFrame(QA::SocketData("[1, 2]")),  // not an object
      *QA::EncodeFrame(QA::SocketData(R"({"act": 10, "data": {"answerIndex": "x"}})")),  // types
      *QA::EncodeFrame(QA::SocketData(R"({"act": 99, "data": {}})")),  // no such message
      std::string("\x01\xff\xff", 3) + std::string(65535, '{'),        // the largest frame
  };
  for (const std::string& bytes : garbage) {
    QuizPupil bad(port_);
    bad.SendBytes(bytes);
    EXPECT_TRUE(bad.ClosedByServer()) << bytes.substr(0, 40);
  }
  {  // the heart-beat is answered, and a frame may come a byte at a time
    const Pupil other = NewPupil("13800000002");
    QuizPupil beating(port_);
    const std::string frame = *QA::EncodeFrame(QA::SocketData());
    for (char byte : frame) beating.SendBytes(std::string(1, byte));
    const std::string auth =
        *QA::EncodeFrame(QA::SocketData(QA::ToText(QA::SendMsgController::AuthMsg(other.token))));
    for (char byte : auth) beating.SendBytes(std::string(1, byte));
    EXPECT_EQ(DataOf<QA::Data_UserInfo>(beating.Next(act::UserInfo)).user.id, other.id);
    EXPECT_EQ(beating.pongs(), 1);
  }
  // The pupil in his room never noticed: robots still come to fill it.
  EXPECT_EQ(RoomOf(*playing, 6).userList.size(), 6u);
}

// Heart-beats answered into a connection that is never read pile up on the server; past 1 MiB
// it lets that pupil go, and the others play on.
TEST_F(QuizRoomsTest, APupilWhoNeverReadsIsLetGo) {
  Start();
  auto playing = Matched(NewPupil("13800000001"));
  QuizPupil deaf(port_);
  const std::string beat = *QA::EncodeFrame(QA::SocketData());
  std::string beats;
  for (int i = 0; i < 1 << 20; ++i) beats += beat;
  for (int i = 0; i < 8 && !deaf.ClosedByServer(std::chrono::milliseconds(0)); ++i) {
    deaf.SendBytes(beats);  // 3 MiB a time; stops early once the server has hung up
  }
  EXPECT_TRUE(deaf.ClosedByServer(30s));
  EXPECT_EQ(RoomOf(*playing, 6).userList.size(), 6u);
}

}  // namespace
}  // namespace geo::testing
