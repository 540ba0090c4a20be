/*
 * Plays one whole quiz game by handing message texts straight to the conductor's receiver, and
 * times frames at chosen moments in between. The order matters: later messages build on the room,
 * question and game set up by earlier ones, and untimed frames carry the show to the screen to be
 * measured. Timed frames move the show on just as untimed ones do, so changing any frame count
 * shifts every later moment. Each row is a median set against the one `reference` passed in.
 */
#include "bench/quiz_show_bench.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/scene/world.h"
#include "quiz/net/receive_msg.h"
#include "quiz/net/receive_msg_controller.h"
#include "quiz/show/game_manager.h"

namespace geo {
namespace {

using namespace QA;

// Six users with ids 1 to 6; the first is the master and the only one who is not a robot. Each
// message that needs users calls this again, so ids and nicknames agree from one to the next.
std::vector<UserInfo> Room() {
  const char* names[] = {"小明", "星空少年", "吴俊熙", "王子涵", "赵天宇", "李思远"};
  std::vector<UserInfo> users;
  for (int i = 0; i < 6; ++i) {
    users.push_back({.id = 1 + i,
                     .nickname = names[i],
                     .avatar_clothes = "00" + std::to_string(12 + i),
                     .is_robot = i > 0,
                     .is_master = i == 0});
  }
  return users;
}

// index_time and audio_time add up to 1.5 s, which the frame counts after the question is shown
// rely on.
QuestionInfo Question() {
  return {.content = "世界上面积最大的大洋是哪一个？",
          .index_time = 0.5f,
          .audio_time = 1,
          .answer_time = 10,
          .option = {{1, "太平洋"}, {2, "大西洋"}, {3, "印度洋"}, {4, "北冰洋"}}};
}

}  // namespace

void BenchQuizShow(World& world, double reference, const std::function<double()>& frame,
                   const std::function<double(const std::string&)>& open) {
  // The target is only printed, not checked. With a reference of 4 ms, a median of 3 ms prints as
  // 0.75x.
  const auto row = [reference](const char* what, double ms) {
    std::printf("  %-38s %8.2f ms  %5.2fx  (target <= 1x)\n", what, ms, ms / reference);
  };
  // `frames` must be above zero, since the middle element is read without a check. For 60 frames
  // it is element 30 of the sorted times, so one slow frame hardly moves the row.
  const auto median = [&](int frames) {
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) times.push_back(frame());
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
  };
  const double opened = open("Zorbix");
  std::printf("  %-38s %8.2f ms  %5.2fx  (target <= 55x)\n", "open the quiz show", opened,
              opened / reference);
  // Read after the scene is opened. Without a conductor or its receiver there is nobody to take
  // the messages, so only the opening row is printed.
  GameManager* game = GameManager::instance.get();
  if (!game || !game->receiver()) {
    std::printf("  quiz show: no conductor in the scene\n");
    return;
  }
  const auto say = [game](const std::string& text) { game->receiver()->GetMsgInfo(text); };
  row("quiz show: matching room (median)", median(60));

  say(ReceiveText(Data_UserInfo{.user = Room()[0]}));
  for (int i = 0; i < 60; ++i) frame();  // the match request waits 0.8 s
  say(ReceiveText(Data_RoomUsers{.userList = Room()}));
  say(ReceiveText(Data_RoomQuestions{.roomId = "bench", .questionList = {Question()}}));
  // Three of six confirmed and enterGame not set, so the box is still up while its frames are
  // timed.
  say(ReceiveText(Data_RoomConfirmInfos{.totalCount = 6, .nowCount = 3}));
  row("quiz show: confirm box counting (median)", median(90));

  say(ReceiveText(Data_RoomConfirmInfos{.totalCount = 6, .nowCount = 6, .enterGame = true}));
  for (int i = 0; i < 70; ++i) frame();  // the curtain comes down over the stage
  row("quiz show: opening flight (median)", median(120));
  // With the 70 and 120 frames before, this makes 430 frames, about 7.2 s at 60 a second, between
  // entering the game and the question.
  for (int i = 0; i < 240; ++i) frame();

  say(ReceiveText(Data_ShowQuestion{.questionIndex = 0}));
  // 150 frames are 2.5 s, past the 1.5 s of index and audio time. The 90 timed frames take another
  // 1.5 s, well inside the 10 s answer time.
  for (int i = 0; i < 150; ++i) frame();  // the spoken question, then the options
  row("quiz show: question counting (median)", median(90));

  // Only ids 1 to 4 have an entry; users 5 and 6 are left without one. The showTime of 0.2 s is 12
  // frames, so the 15 untimed frames below outlast it.
  say(ReceiveText(
      Data_AnswerResult{.questionIndex = 0,
                        .showTime = 0.2f,
                        .answerLog = {{1, 0, true}, {2, 1, false}, {3, 0, true}, {4, 2, false}}}));
  for (int i = 0; i < 15; ++i) frame();
  row("quiz show: result on the seats (median)", median(60));

  std::vector<RankInfo> rows;
  for (const UserInfo& user : Room()) {
    rows.push_back({.rank = user.id, .userId = user.id, .userName = user.nickname});
  }
  say(ReceiveText(Data_GameRank{.rankList = rows}));
  // 840 frames are 14 s, half a second past the podium's start.
  for (int i = 0; i < 60 * 14; ++i) frame();  // 13.5 s to the podium
  row("quiz show: podium (median)", median(90));
  // 14 s, 1.5 s of timed frames and these 8 s make 23.5 s, 2 s past the start of the ranking.
  for (int i = 0; i < 60 * 8; ++i) frame();  // 21.5 s to the ranking
  row("quiz show: ranking rows coming in", median(60));
  (void)world;
}

}  // namespace geo
