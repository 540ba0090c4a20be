#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "../net/net_harness.h"
#include "foundation/core/build_settings.h"
#include "foundation/core/global.h"
#include "foundation/shell/shell_templates.h"
#include "foundation/shell/tips_canvas.h"
#include "platform/net/tcp.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "quiz/net/frame_reader.h"
#include "quiz/net/receive_msg.h"
#include "quiz/net/receive_msg_controller.h"
#include "quiz/net/send_msg.h"
#include "quiz/net/socket_data.h"
#include "quiz/show/game_manager.h"
#include "quiz/show/match_panel.h"
#include "quiz/show/question_panel.h"
#include "quiz/show/rank_panel.h"
#include "quiz/show/robot_ai.h"
#include "quiz/show/show_scene.h"
#include "quiz/show/stage/show_stage.h"

namespace geo::QA {
namespace {

using testing::NetHarness;

constexpr int kPupil = 7;

std::vector<UserInfo> Room(bool master) {
  return {{.id = kPupil, .nickname = "小明", .is_master = master},
          {.id = 8, .nickname = "星空少年", .is_robot = true},
          {.id = 9, .nickname = "吴俊熙", .is_robot = true},
          {.id = 10, .nickname = "小红", .is_master = !master}};
}

QuestionInfo Question(int index, int right) {
  return {.id = index,
          .content = "问题" + std::to_string(index),
          .index_time = 0.5f,
          .audio_time = 1,
          .answer_time = 3,
          .option = {{1, "甲"}, {2, "乙"}, {3, "丙"}},
          .correct_index = right};
}

// The real scene "Zorbix" against a quiz server on loopback that the test plays.
class Conductor : public ::testing::Test {
 protected:
  Conductor() {
    auto bound = server.Listen("127.0.0.1", 0);
    EXPECT_TRUE(bound);
    Settings().quiz_host = "127.0.0.1";
    Settings().quiz_port = bound ? bound->port : 0;
    World& world = *harness.world;
    world.SetScreenSize({1920, 1080});
    RegisterShellTemplates(world);
    RegisterZorbixScene(world);
    RegisterShowStageTemplates(world);
    world.LoadScene("Zorbix");
    harness.Run(0.2f);
  }
  ~Conductor() override {
    Settings() = BuildSettings{};
    GlobalInfo::currentUserId = GlobalInfo::currentQuestionIndex = 0;
  }

  GameManager& Game() { return *GameManager::instance; }
  // The messages that the server has received, in order.
  std::vector<SendMsg> Sent() {
    FrameReader reader(FrameFormat::Quiz);
    std::vector<SendMsg> messages;
    for (const auto& frame : reader.Feed(received)) {
      if (auto msg = ParseSendMsg(frame.body)) messages.push_back(*msg);
    }
    return messages;
  }
  std::vector<SendMsg> SentOf(int act) {
    std::vector<SendMsg> found;
    for (const SendMsg& msg : Sent()) {
      if (msg.act == act) found.push_back(msg);
    }
    return found;
  }
  template <class T>
  void Say(const T& data, std::string msg = {}) {
    ASSERT_FALSE(talkers.empty());
    ASSERT_TRUE(server.Send(quiz_peer, *EncodeFrame(SocketData(ReceiveText(data, msg)))));
  }
  // Frames of 1/60 s: the show's timed steps run while it waits.
  bool WaitFor(const std::function<bool()>& done) { return harness.StepUntil(done, 1 / 60.f); }

  // Connected, authenticated and matched into the room.
  void Match(bool master) {
    Game().StartMatch("t0k3n");
    ASSERT_TRUE(WaitFor([&] { return !SentOf(SendAct::Auth).empty(); }));
    EXPECT_EQ(std::get<AuthData>(SentOf(SendAct::Auth)[0].data).token, "t0k3n");
    Say(Data_UserInfo{.user = {.id = kPupil}});
    ASSERT_TRUE(WaitFor([&] { return !SentOf(SendAct::Match).empty(); }));
    EXPECT_EQ(Game().gameState, GameState::Matching);
    EXPECT_EQ(GlobalInfo::currentUserId, kPupil);
    Say(Data_RoomUsers{.userList = Room(master)});
    ASSERT_TRUE(WaitFor([&] { return Game().list_currentUsers.size() == 4; }));
  }

  std::string SlotName(int slot) {
    auto& panel = *Game().matchPanelController;
    return panel.userList->child(slot).Get<UserItem>()->userName->text;
  }
  bool DialogShows(const std::string& title) {
    auto& dialog = MessagesPanel::Instance();
    return dialog.isShowing() && dialog.title && dialog.title->text == title;
  }

  NetHarness harness;
  // Every connection, and those that spoke: the latency label's pings connect and say nothing.
  std::vector<PeerId> peers;
  std::set<PeerId> talkers;
  PeerId quiz_peer = 0;
  std::string received;
  TcpServer server{harness.Poster(),
                   {.onAccept = [this](PeerId peer, Endpoint) { peers.push_back(peer); },
                    .onData =
                        [this](PeerId peer, std::string bytes) {
                          talkers.insert(peer);
                          quiz_peer = peer;
                          received += bytes;
                        }}};
};

// The master's app answers for the robots, right when their rate says certain, at their times
// after the options open; another pupil's app leaves them alone.
TEST_F(Conductor, TheMasterAloneAnswersForTheRobots) {
  for (const bool master : {true, false}) {
    SCOPED_TRACE(master ? "master" : "not master");
    received.clear();
    talkers.clear();
    harness.world->LoadScene("Zorbix");
    harness.Run(0.2f);
    ASSERT_NO_FATAL_FAILURE(Match(master));
    EXPECT_EQ(Game().IsMaster(), master);
    EXPECT_EQ(SlotName(0), "小明");
    EXPECT_EQ(SlotName(3), "小红");
    EXPECT_EQ(SlotName(4), "");

    // A record sent twice is one question, and the app says it is ready.
    Say(Data_RoomQuestions{.roomId = "r",
                           .questionList = {Question(0, 2), Question(0, 2), Question(1, 1)}});
    ASSERT_TRUE(WaitFor([&] { return !SentOf(SendAct::Ready).empty(); }));
    EXPECT_EQ(Game().list_questions.size(), 2u);

    Say(Data_ShowQuestion{.questionIndex = 1,
                          .robotAnswerRuleList = {{8, 100, 1.5f}, {9, 100, 3}, {10, 100, 3}}});
    QuestionPanelController& panel = *Game().questionPanelController;
    ASSERT_TRUE(WaitFor([&] { return panel.optionsPanel->activeSelf(); }));
    EXPECT_TRUE(panel.lastScore->activeSelf());                  // the room's last question
    EXPECT_FALSE(panel.optionsItems[3]->object().activeSelf());  // three options, four buttons
    harness.Run(3.3f);
    if (!master) {
      EXPECT_TRUE(SentOf(SendAct::AnswerQuestion).empty());
      continue;
    }
    // The answers cross a real socket: under load they reach the server after the frames.
    ASSERT_TRUE(WaitFor([&] { return SentOf(SendAct::AnswerQuestion).size() >= 3; }));
    const auto answers = SentOf(SendAct::AnswerQuestion);
    ASSERT_EQ(answers.size(), 3u);
    std::map<int, AnswerQuestionData> by_robot;
    for (const auto& msg : answers) {
      const auto& answer = std::get<AnswerQuestionData>(msg.data);
      by_robot[answer.robotUserId] = answer;
    }
    EXPECT_EQ(by_robot[8].answerIndex, 1);
    EXPECT_FLOAT_EQ(by_robot[8].time, 1.5f);
    EXPECT_FLOAT_EQ(by_robot[9].time, 3);
    EXPECT_EQ(by_robot[9].questionIndex, 1);
  }
}

// The pupil's own answer carries the button's position, then the options close; the countdown
// closes them too when it reaches 0; the result marks the right one and the pupil's wrong one.
TEST_F(Conductor, AnAnswerAndTheResultOnTheQuestionPanel) {
  ASSERT_NO_FATAL_FAILURE(Match(false));
  Say(Data_RoomQuestions{.roomId = "r", .questionList = {Question(0, 2)}});
  Say(Data_ShowQuestion{.questionIndex = 0});
  QuestionPanelController& panel = *Game().questionPanelController;
  ASSERT_TRUE(WaitFor([&] { return panel.optionsPanel->activeSelf(); }));
  EXPECT_EQ(panel.timer->text_Time->text, "3");
  EXPECT_EQ(panel.text_Index->text, "第 1 题");

  panel.optionsItems[1]->btn_Answer->Press();
  ASSERT_TRUE(WaitFor([&] { return !SentOf(SendAct::AnswerQuestion).empty(); }));
  const auto answer = std::get<AnswerQuestionData>(SentOf(SendAct::AnswerQuestion)[0].data);
  EXPECT_EQ(answer.answerIndex, 1);
  EXPECT_EQ(answer.robotUserId, 0);
  for (auto& item : panel.optionsItems) EXPECT_FALSE(item->btn_Answer->IsInteractable());

  Say(Data_AnswerResult{.questionIndex = 0,
                        .correctIndex = 2,
                        .showTime = 0.5f,
                        .answerLog = {{kPupil, 1, false}, {8, 2, true}}});
  ASSERT_TRUE(WaitFor([&] { return panel.optionsItems[2]->correctTag->activeSelf(); }));
  EXPECT_FALSE(panel.optionsItems[1]->correctTag->activeSelf());
  EXPECT_EQ(panel.optionsItems[1]->img->color.r, panel.optionsItems[1]->wrongState.face.r);
  EXPECT_EQ(panel.optionsItems[0]->img->color.r, panel.optionsItems[0]->defaultState.face.r);
  harness.Run(3.8f);
  EXPECT_FALSE(panel.object().activeSelf());

  // With nobody answering, the countdown shows 3, 2, 1, 0 and then closes the options.
  Say(Data_ShowQuestion{.questionIndex = 0});
  ASSERT_TRUE(WaitFor([&] { return panel.optionsPanel->activeInHierarchy(); }));
  std::vector<std::string> shown{panel.timer->text_Time->text};
  for (int second = 0; second < 4; ++second) {
    harness.Run(1);
    shown.push_back(panel.timer->text_Time->text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0", "0"}));
  EXPECT_FALSE(panel.optionsItems[0]->btn_Answer->IsInteractable());
}

// Confirming opens the box once, however many counts follow; the game then starts; a leaver's
// toast names him; the ranking gives 0 for a missing third place.
TEST_F(Conductor, ConfirmStartAndRanking) {
  ASSERT_NO_FATAL_FAILURE(Match(true));
  MatchPanelController& match = *Game().matchPanelController;
  Say(Data_RoomConfirmInfos{.totalCount = 4, .nowCount = 1});
  ASSERT_TRUE(WaitFor([&] { return match.confirmPanel->activeSelf(); }));
  harness.Run(1);
  EXPECT_TRUE(match.isCountdown);
  Say(Data_RoomConfirmInfos{.totalCount = 4, .nowCount = 3});
  ASSERT_TRUE(WaitFor([&] { return match.text_confirm->text == "已确认 3/4"; }));
  EXPECT_FLOAT_EQ(match.confirmPanelInfos->transform().localScale().x, 1);

  match.btn_Confirm->Press();
  ASSERT_TRUE(WaitFor([&] { return !SentOf(SendAct::Confirm).empty(); }));
  EXPECT_TRUE(std::get<ConfirmData>(SentOf(SendAct::Confirm)[0].data).agree);
  EXPECT_FALSE(match.btn_Refuse->IsInteractable());

  Say(Data_RoomConfirmInfos{.totalCount = 4, .nowCount = 4, .enterGame = true});
  ASSERT_TRUE(WaitFor([&] { return Game().gameState == GameState::Gaming; }));
  EXPECT_FALSE(match.object().activeSelf());

  Say(Data_RoomUsers{.userList = {Room(true)[0], Room(true)[1], Room(true)[2]},
                     .changeType = 1,
                     .changeUserId = 10});
  ASSERT_TRUE(WaitFor([&] { return !Game().dic_users.contains(10); }));
  EXPECT_EQ(Messages::Instance().text->text, "小红 退出房间");
  EXPECT_EQ(Game().list_currentUsers.size(), 4u);  // the seat order stays while playing

  Say(Data_GameRank{.rankList = {{.rank = 1, .userId = 9, .userName = "吴俊熙"},
                                 {.rank = 2, .userId = kPupil, .userName = "小明"}}});
  ASSERT_TRUE(WaitFor([&] { return Game().gameState == GameState::End; }));
  EXPECT_EQ(Game().winUserId_1, 9);
  EXPECT_EQ(Game().winUserId_2, kPupil);
  EXPECT_EQ(Game().winUserId_3, 0);
  // No dialog for the end's own disconnect, nor for an error after it.
  Game().receiver()->GetMsgInfo(ReceiveText(Data_Error{.detail = "晚到的错误"}, "错误"));
  harness.Run(1);
  EXPECT_FALSE(MessagesPanel::Instance().isShowing());
  harness.Run(21);
  RoomRankPanelController& rank = *Game().roomRankPanelController;
  ASSERT_TRUE(rank.object().activeSelf());
  ASSERT_TRUE(WaitFor([&] { return rank.rankListRoot->childCount() == 2 && rank.currentItem; }));
  ASSERT_TRUE(rank.currentItem);
  EXPECT_EQ(rank.currentItem->text_UserName->text, "小明");
  EXPECT_EQ(rank.currentItem->text_Score->text, "+0");
}

// An error or a drop while matching opens its dialog; OK starts the scene again.
TEST_F(Conductor, AnErrorOrADropOpensTheDialogAndOkStartsAgain) {
  ASSERT_NO_FATAL_FAILURE(Match(true));
  Say(Data_Error{.code = 3, .detail = "房间已解散"}, "匹配失败");
  ASSERT_TRUE(WaitFor([&] { return DialogShows("匹配失败"); }));
  EXPECT_EQ(MessagesPanel::Instance().content->text, "房间已解散");
  MessagesPanel::Instance().BtnOK->Press();
  harness.Run(0.3f);
  EXPECT_EQ(Game().gameState, GameState::DisConnected);
  EXPECT_TRUE(Game().list_currentUsers.empty());

  received.clear();
  talkers.clear();
  ASSERT_NO_FATAL_FAILURE(Match(true));
  server.Disconnect(quiz_peer);
  ASSERT_TRUE(WaitFor([&] { return DialogShows("网络连接失败"); }));
}

// A second tap while the first connect is pending sends one authentication over one connection.
TEST_F(Conductor, ASecondTapWhileConnectingMakesNoSecondConnection) {
  Game().StartMatch("t0k3n");
  Game().StartMatch("t0k3n");
  ASSERT_TRUE(WaitFor([&] { return !SentOf(SendAct::Auth).empty(); }));
  harness.Run(0.5f);
  EXPECT_EQ(talkers.size(), 1u);
  EXPECT_EQ(SentOf(SendAct::Auth).size(), 1u);
}

// A robot's pick: certain from a rate of 99 up, about once in a hundred at 0, and a wrong pick
// is one of the positions 0 to 2 other than the right one.
TEST_F(Conductor, RobotsPickByTheirRate) {
  RobotAIManager& robots = *RobotAIManager::instance;
  struct Case {
    int rate, right, expected_right_min, expected_right_max;
  };
  for (const Case& c : {Case{100, 1, 1000, 1000}, Case{99, 0, 1000, 1000}, Case{0, 1, 0, 40},
                        Case{50, 2, 400, 620}}) {
    int right = 0;
    for (int draw = 0; draw < 1000; ++draw) {
      const int answer = robots.GetAnswer(c.rate, c.right);
      if (answer == c.right) {
        ++right;
      } else {
        EXPECT_TRUE(answer >= 0 && answer <= 2) << answer;
      }
    }
    EXPECT_GE(right, c.expected_right_min) << c.rate;
    EXPECT_LE(right, c.expected_right_max) << c.rate;
  }
}

}  // namespace
}  // namespace geo::QA
