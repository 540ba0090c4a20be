/*
 * Checks the JSON messages in both directions: what the client sends, as exact text and read back
 * by the server's parser, and what it receives, sorted by a ReceiveMsgController into one slot per
 * kind. The dispatcher remembers the room's users and questions from earlier messages and checks
 * later ones against them, so the fixture feeds these first. Refused messages leave a log line and
 * reach no slot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/log.h"
#include "quiz/net/receive_msg_controller.h"
#include "quiz/net/send_msg.h"

namespace geo::QA {
namespace {

// lines is declared before subscription, so it exists before the first log line arrives and
// outlives the last. The callback holds this, so an object must not be copied or moved. There is
// no lock: logging has to happen on the test's thread.
struct LogLines {
  std::vector<std::string> lines;
  Log::Subscription subscription{
      [this](Log::Level, std::string_view line) { lines.emplace_back(line); }};
};

TEST(SendMsg, MatchIsOneObjectWithKeysInOrder) {
  EXPECT_EQ(ToText(MatchMsg(0, 1767000000)), R"({"act":8,"time":1767000000,"data":{"level":0}})");
  EXPECT_EQ(ToText(ReadyMsg(5)), R"({"act":9,"time":5,"data":{"ready":true}})");
  EXPECT_EQ(
      ToText(AnswerQuestionMsg({2, 1, 3.25f, 0}, 5)),
      R"({"act":10,"time":5,"data":{"questionIndex":2,"answerIndex":1,"time":3.25,"robotUserId":0}})");
}

TEST(SendMsg, ServerReadsEveryKindBack) {
  for (const SendMsg& msg :
       {SendMsg(MatchMsg(0, 1)), SendMsg(ReadyMsg(2)),
        SendMsg(AnswerQuestionMsg({1, 3, 2.5f, 77}, 3)), SendMsg(SendEmojiMsg(4, 4)),
        SendMsg(AuthMsg("secret", 5)), SendMsg(ConfirmMsg(true, 6))}) {
    // Equality covers the time and the data as well as the kind, so a field lost on the way out or
    // back would show.
    auto back = ParseSendMsg(ToText(msg));
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(*back, msg);
  }
}

TEST(SendMsg, ServerRefusesBadTexts) {
  // In turn: no text, no object, a kind given as text, an unknown kind, two data fields of the
  // wrong type, a fractional time, a cut-off object, and a level too large for 32 bits.
  for (std::string_view text :
       {"", "[]", "{\"act\":\"8\"}", "{\"act\":7,\"data\":{}}",
        "{\"act\":8,\"data\":{\"level\":\"x\"}}", "{\"act\":12,\"data\":{\"token\":5}}",
        "{\"act\":8,\"time\":1.5}", "{\"act\":10", "{\"act\":8,\"data\":{\"level\":99999999999}}"})
    EXPECT_FALSE(ParseSendMsg(text)) << text;
  // A missing field is no error and takes its default, here false; only a field that is present
  // with a wrong type is refused.
  auto missing = ParseSendMsg(R"({"act":13})");
  ASSERT_TRUE(missing);
  EXPECT_EQ(std::get<ConfirmData>(missing->data).agree, false);
}

TEST(SendMsg, AnswerSeconds) {
  LogLines log;
  // The record holds the question index and its start in milliseconds: (4250 - 1000) / 1000 = 3.25
  // s.
  EXPECT_FLOAT_EQ(AnswerSeconds(3, {3, 1000}, 4250), 3.25f);
  EXPECT_TRUE(log.lines.empty());
  // The record is for question 3, not 4, so its start time says nothing about this answer. The
  // result is then 10 s, with a log line.
  EXPECT_FLOAT_EQ(AnswerSeconds(4, {3, 1000}, 4250), 10.f);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0], "答题时间与上次记录答题序号不一致");
}

// A room of two players and two questions of three options, as the dispatcher learns it.
class Dispatch : public ::testing::Test {
 protected:
  void SetUp() override {
    QuestionInfo question{.id = 1,
                          .content = "长江注入哪个海？",
                          .option = {{1, "东海"}, {2, "黄海"}, {3, "南海"}},
                          .correct_index = 0};
    QuestionInfo other = question;
    other.id = 2;
    Data_RoomUsers room{.userList = {{.id = 7, .nickname = "小明"}, {.id = 9, .is_robot = true}}};
    // Users 7 and 9 and the questions are what the later checks go by. The first question is sent
    // twice but kept once, which leaves question indices 0 and 1, each with options 0 to 2.
    controller.GetMsgInfo(ReceiveText(room));
    controller.GetMsgInfo(ReceiveText(Data_RoomQuestions{"r1", {question, question, other}}));
  }
  ReceiveMsgController controller;
};

TEST_F(Dispatch, EveryKindReachesItsSlotWhole) {
  std::vector<std::string> seen;
  // The text starts with two full-width spaces, which must come through untrimmed.
  Data_Error error{3, "　　房间已满"};
  Data_UserInfo auth{{.id = 7, .nickname = "小明"}};
  Data_RoomConfirmInfos confirm{4, 2, true, false, 3};
  Data_ShowQuestion show{1, {{9, 80, 2.5f}}};
  Data_AnswerStatus status{1, {{7, true}, {9, false}}};
  // Question 1 and option 2 are the last valid indices of the room. kNoAnswer is no option index,
  // yet it has to pass for a player who did not answer.
  Data_AnswerResult result{1, 2, 1.5f, 4, {{7, 2, true}, {9, Data_AnswerResult::kNoAnswer, false}}};
  Data_GameRank rank{{{.rank = 1, .userId = 9, .userName = "机器人", .time = 12.5f}}};
  // This slot also gets the message's own msg text beside the data, unlike the other slots here.
  controller.ErrorAction.Add([&](const std::string& msg, const Data_Error& d) {
    EXPECT_EQ(msg, "满了");
    EXPECT_EQ(d, error);
    seen.push_back("error");
  });
  controller.AuthAction.Add([&](auto& d) {
    EXPECT_EQ(d, auth);
    seen.push_back("auth");
  });
  controller.RoomConfirmInfosAction.Add([&](auto& d) {
    EXPECT_EQ(d, confirm);
    seen.push_back("confirm");
  });
  controller.ShowQuestionAction.Add([&](auto& d) {
    EXPECT_EQ(d, show);
    seen.push_back("show");
  });
  controller.AnswerStatusAction.Add([&](auto& d) {
    EXPECT_EQ(d, status);
    seen.push_back("status");
  });
  controller.AnswerResultAction.Add([&](auto& d) {
    EXPECT_EQ(d, result);
    seen.push_back("result");
  });
  controller.GameRankAction.Add([&](auto& d) {
    EXPECT_EQ(d, rank);
    seen.push_back("rank");
  });
  controller.GetMsgInfo(ReceiveText(error, "满了"));
  controller.GetMsgInfo(ReceiveText(auth));
  controller.GetMsgInfo(ReceiveText(confirm));
  controller.GetMsgInfo(ReceiveText(show));
  controller.GetMsgInfo(ReceiveText(status));
  controller.GetMsgInfo(ReceiveText(result));
  controller.GetMsgInfo(ReceiveText(rank));
  // Nothing is stepped or awaited before this check, so the slots must run inside GetMsgInfo.
  // Equal lists also mean that no slot ran twice.
  EXPECT_EQ(seen, (std::vector<std::string>{"error", "auth", "confirm", "show", "status", "result",
                                            "rank"}));
}

TEST_F(Dispatch, RepeatedQuestionIsKeptOnce) {
  EXPECT_EQ(controller.questions().size(), 2u);
  int rooms = 0;
  controller.RoomUsersAction.Add([&](const Data_RoomUsers& d) {
    EXPECT_TRUE(d.userList.empty());
    ++rooms;
  });
  // An empty user list is handed on as it is, even though the changed user 5 is not in it.
  controller.GetMsgInfo(
      R"({"act":1,"msg":"","data":{"userList":[],"changeType":1,"changeUserId":5}})");
  EXPECT_EQ(rooms, 1);
}

// Each of these would index past the room's lists: logged, never handed on.
TEST_F(Dispatch, OutOfRangeIsLoggedAndSkipped) {
  int handed = 0;
  controller.ShowQuestionAction.Add([&](auto&) { ++handed; });
  controller.AnswerStatusAction.Add([&](auto&) { ++handed; });
  controller.AnswerResultAction.Add([&](auto&) { ++handed; });
  controller.GameRankAction.Add([&](auto&) { ++handed; });
  controller.RoomQuestionsAction.Add([&](auto&) { ++handed; });
  // Several values lie just past the end: question 2 of two, option 3 of three, and correct index
  // 1 for a question with a single option. User 55 is not in the room. The other values are valid,
  // so each text is refused for one reason.
  const std::vector<std::string> bad{
      ReceiveText(Data_ShowQuestion{2, {}}),
      ReceiveText(Data_ShowQuestion{-1, {}}),
      ReceiveText(Data_ShowQuestion{0, {{.robotUserId = 55}}}),
      ReceiveText(Data_AnswerStatus{5, {}}),
      ReceiveText(Data_AnswerStatus{0, {{.userId = 55}}}),
      ReceiveText(Data_AnswerResult{.questionIndex = 0, .correctIndex = 3}),
      ReceiveText(Data_AnswerResult{.questionIndex = 0, .correctIndex = -1}),
      ReceiveText(Data_AnswerResult{.questionIndex = 0, .answerLog = {{7, 3, false}}}),
      ReceiveText(Data_AnswerResult{.questionIndex = 0, .answerLog = {{55, 0, false}}}),
      ReceiveText(Data_GameRank{{{.userId = 55}}}),
      ReceiveText(Data_RoomQuestions{"r2", {{.option = {{1, "a"}}, .correct_index = 1}}}),
  };
  LogLines log;
  for (const auto& text : bad) controller.GetMsgInfo(text);
  EXPECT_EQ(handed, 0);
  // One line per refused text: none is dropped silently and none is reported twice.
  EXPECT_EQ(log.lines.size(), bad.size());
  EXPECT_EQ(controller.questions().size(), 2u);  // the refused list did not replace the room's
}

TEST_F(Dispatch, BadTextsAreLoggedAndLaterOnesStillHandled) {
  int handed = 0;
  controller.ShowQuestionAction.Add([&](auto&) { ++handed; });
  LogLines log;
  // "pong" counts as bad here because the dispatcher expects JSON objects only. The last text
  // carries a token beside a field of the wrong type, to see whether the error report quotes its
  // input.
  for (std::string_view text : {"", "pong", "[1]", "{\"act\":\"4\"}", "{\"act\":4,\"data\":[]}",
                                "{\"act\":4,\"data\":{\"questionIndex\":\"0\"}}",
                                "{\"act\":4,\"data\":{\"questionIndex\":0.5}}",
                                "{\"act\":11,\"data\":{\"from\":{\"token\":\"t0k3n\",\"id\":[]}}}"})
    controller.GetMsgInfo(text);
  EXPECT_EQ(log.lines.size(), 8u);
  for (const auto& line : log.lines) EXPECT_EQ(line.find("t0k3n"), std::string::npos);
  // The room's state must have survived the bad texts, or question 0 would be refused too.
  controller.GetMsgInfo(ReceiveText(Data_ShowQuestion{0, {}}));
  EXPECT_EQ(handed, 1);
}

TEST_F(Dispatch, KindsWithoutSlotOrOnlyLogged) {
  LogLines log;
  // Kinds 9 and 14 are passed over without a log line, as is a valid message whose slot has no
  // listener.
  controller.GetMsgInfo(R"({"act":9,"data":{"ready":true}})");
  controller.GetMsgInfo(R"({"act":14,"data":{}})");
  controller.GetMsgInfo(ReceiveText(Data_Error{1, "x"}));  // no slot registered
  EXPECT_TRUE(log.lines.empty());
  controller.GetMsgInfo(ReceiveText(Data_Emoji{3, {.id = 7, .token = "t0k3n"}}));
  controller.GetMsgInfo(ReceiveText(Data_ConfirmEnter{4}));
  // The emoji line names the user by id and leaves the token out.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"用户：7发表情：3", "房间最大人数：4"}));
}

}  // namespace
}  // namespace geo::QA
