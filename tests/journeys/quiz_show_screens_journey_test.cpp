// Every state of the quiz show in the real app, at 16:9, 4:3 and 20:9, played from the quiz
// server's own texts handed to the conductor: the start, matching, the confirm box, the opening
// flight, a question with its countdown, the answered lamps, the result, the podium, the ranking
// and the dialog of a drop.
#include <string>
#include <vector>

#include "foundation/core/global.h"
#include "journey.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "quiz/net/receive_msg.h"
#include "quiz/net/receive_msg_controller.h"
#include "quiz/show/game_manager.h"
#include "quiz/show/question_panel.h"

namespace geo {
namespace {

using namespace QA;

// Id of the pupil at this app. The others in the room follow on from it, up to 1006 in a room of
// six.
constexpr int kPupil = 1001;

// Takes a count of at most six, the number of names. Entry 0 is the app's own pupil and the
// master, the rest are robots. A smaller room is the start of a larger one, so ids and looks stay
// the same while the room fills.
std::vector<UserInfo> Room(int count) {
  const char* names[] = {"小明", "星空少年", "吴俊熙", "王子涵", "赵天宇", "李思远"};
  std::vector<UserInfo> users;
  for (int i = 0; i < count; ++i) {
    users.push_back({.id = kPupil + i,
                     .nickname = names[i],
                     .avatar_face = i % 2 ? "#F2C9A0FF" : "#FFFFFFFF",
                     .avatar_clothes = "00" + std::to_string(12 + i),
                     .is_robot = i > 0,
                     .is_master = i == 0});
  }
  return users;
}

// Only the id and the text depend on the index; the right option is the first in each case.
QuestionInfo Question(int index) {
  return {.id = 100 + index,
          .content = index == 0 ? "世界上面积最大的大洋是哪一个？" : "我国陆上邻国有几个？",
          .index_time = 0.5f,
          .audio_time = 1,
          .answer_time = 10,
          .option = {{1, "太平洋"}, {2, "大西洋"}, {3, "印度洋"}, {4, "北冰洋"}},
          .correct_index = 0};
}

class QuizShowScreens : public Journey, public ::testing::WithParamInterface<const char*> {
 protected:
  // Hands a text to the receiver as if it had come from the server, so the app's own message
  // handling runs without a connection.
  void Say(const std::string& text) {
    ASSERT_NE(GameManager::instance.get(), nullptr);
    ASSERT_NE(GameManager::instance->receiver(), nullptr);
    GameManager::instance->receiver()->GetMsgInfo(text);
  }
};

// The messages follow the order of a real game, and the waits between them let each state settle
// before its picture. The size ends every picture's name, which keeps the three runs apart.
TEST_P(QuizShowScreens, EveryStateOfTheShowLooksFinished) {
  const std::string size = GetParam();
  Open(size);
  Do("load Zorbix");
  Do("until btn_Math");
  Do("wait 1.5");
  Shot("show-start-" + size);

  GameManager& game = *GameManager::instance;
  // This message, not a tap on the start button, puts the show into Matching.
  Say(ReceiveText(Data_UserInfo{.user = Room(1)[0]}));
  Do("wait 1");
  ASSERT_EQ(game.gameState, GameState::Matching);
  Say(ReceiveText(Data_RoomUsers{.userList = Room(3)}));
  Do("wait 1");
  Shot("show-matching-" + size);

  Say(ReceiveText(Data_RoomUsers{.userList = Room(6)}));
  Say(ReceiveText(Data_RoomQuestions{.roomId = "r1", .questionList = {Question(0), Question(1)}}));
  // One confirmation is still out, which keeps the box up for its picture; the later message with
  // enterGame starts the game.
  Say(ReceiveText(Data_RoomConfirmInfos{.totalCount = 6, .nowCount = 5}));
  Do("wait 2.5");
  Shot("show-confirm-" + size);
  EXPECT_TRUE(game.IsMaster());

  Say(ReceiveText(Data_RoomConfirmInfos{.totalCount = 6, .nowCount = 6, .enterGame = true}));
  Do("wait 3.5");
  Shot("show-opening-" + size);
  EXPECT_EQ(game.gameState, GameState::Gaming);
  Do("wait 6");

  Say(ReceiveText(Data_ShowQuestion{
      .questionIndex = 0, .robotAnswerRuleList = {{kPupil + 1, 100, 1.5f}, {kPupil + 2, 0, 3}}}));
  Do("until QuestionPanel/optionsPanel/option0");
  Do("wait 2.5");
  Shot("show-question-" + size);
  // Option 1 is wrong, as the right index is 0, and the answer log below says the same of this
  // pupil.
  Do("tap QuestionPanel/optionsPanel/option1");
  // Three of the six have answered, so the picture holds both kinds of lamp.
  Say(ReceiveText(Data_AnswerStatus{
      .questionIndex = 0, .statusList = {{kPupil, true}, {kPupil + 1, true}, {kPupil + 3, true}}}));
  Do("wait 0.6");
  Shot("show-answered-" + size);

  // Two right answers, two wrong ones and two pupils without any, so the result shows each case.
  Say(ReceiveText(Data_AnswerResult{.questionIndex = 0,
                                    .correctIndex = 0,
                                    .showTime = 1,
                                    .audioId = 2,
                                    .answerLog = {{kPupil, 1, false},
                                                  {kPupil + 1, 0, true},
                                                  {kPupil + 2, 2, false},
                                                  {kPupil + 3, 0, true}}}));
  Do("wait 1.6");
  Shot("show-result-" + size);
  Do("wait 4");
  ASSERT_TRUE(game.questionPanelController);
  EXPECT_FALSE(game.questionPanelController->object().activeSelf());

  std::vector<RankInfo> rows;
  const auto room = Room(6);
  // Indices into the room by place: robot 1 wins and the app's pupil, index 0, comes third. His
  // row gets rank 3, time 14.5, answerScore 40 and sysScore 20.
  const int order[] = {1, 3, 0, 2, 4, 5};
  for (int place = 0; place < 6; ++place) {
    const UserInfo& user = room[order[place]];
    rows.push_back({.rank = place + 1,
                    .userId = user.id,
                    .userName = user.nickname,
                    .time = 12.5f + place,
                    .answerScore = 60 - 10 * place,
                    .sysScore = 30 - 5 * place});
  }
  Say(ReceiveText(Data_GameRank{.rankList = rows}));
  // State and winner are set as soon as the message is handled, long before the podium and the
  // ranking are seen.
  EXPECT_EQ(game.gameState, GameState::End);
  EXPECT_EQ(game.winUserId_1, kPupil + 1);
  Do("wait 16");
  Shot("show-podium-" + size);
  Do("wait 7");
  Do("until RoomRankPanel/card/btn_Restart");
  Do("wait 1.5");
  Shot("show-ranking-" + size);

  // A drop while matching: the dialog, and OK brings the start panel back.
  Do("tap btn_Quit");
  Do("until btn_Math");
  Say(ReceiveText(Data_UserInfo{.user = Room(1)[0]}));
  Do("wait 1");
  // The test starts no server that it could stop, so the drop is called for directly.
  GameManager::instance->DisConnected();
  Do("until \"与服务器断开连接！\"");
  Do("wait 0.5");
  Shot("show-dialog-" + size);
  Do("tap BtnOK");
  Do("until btn_Math");
  EXPECT_EQ(GameManager::instance->gameState, GameState::DisConnected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, QuizShowScreens,
                         ::testing::Values("1920x1080", "1440x1080", "2400x1080"),
                         [](const auto& info) {
                           // The name function turns 1920x1080 into 1920_1080; test names may hold
                           // only letters, digits and underscores.
                           std::string name = info.param;
                           return name.replace(name.find('x'), 1, "_");
                         });

}  // namespace
}  // namespace geo
