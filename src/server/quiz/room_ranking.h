#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/quiz/quiz_player.h"

// A game's points and standings. A right answer is worth kPointsRight, the last question's
// twice that; the first three places add a bonus, and those points go to the pupil's account.
namespace geo::quiz {

constexpr int kPointsRight = 10;
constexpr int kPlaceBonus[] = {10, 6, 3};  // 1st, 2nd, 3rd, for a player with a right answer

// One player's answer to one question; `given` false when he gave none.
struct AnswerRecord {
  bool given = false;
  int choice = -1;
  bool right = false;
  double seconds = 0;  // from the options opening
};

struct Standing {
  QuizPlayer player;
  std::vector<AnswerRecord> answers;  // one a question asked, in order
};

struct RankRow {
  int rank = 0;  // from 1
  std::int64_t user_id = 0;
  std::string name;
  int correct = 0, total = 0;
  double time = 0;       // seconds over all questions; a question left open counts in full
  int answer_score = 0;  // the answers' points
  int sys_score = 0;     // added to the account: the answers' points and the place's bonus
  int score = 0;         // the account's score after the game
};

int QuestionPoints(int index, int count);

// Best first: more points, then less time, then seat order.
std::vector<RankRow> RankRoom(const std::vector<Standing>& standings, int question_count,
                              int answer_time);

// The rank list's rows as the message carries them.
std::vector<QA::RankInfo> RankList(const std::vector<RankRow>& rows);

}  // namespace geo::quiz
